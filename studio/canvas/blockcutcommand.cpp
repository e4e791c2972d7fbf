/*
 * Moves a stack from the block that held it to a free place on the canvas, and back. The stack and
 * its former holder are remembered by id and looked up each time, so the command keeps no pointers
 * to blocks that other commands may delete and rebuild.
 */
#include "blockcutcommand.h"

#include "blockcommandhelpers.h"
#include "zvblockbase.h"

BlockCutCommand::BlockCutCommand(ScriptsPane *p_canvas, const QString &p_blockId, int p_newX, int p_newY,
                                 const QString &p_originTargetId, int p_originArgIndex, int p_originInsertKind,
                                 QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("block_cut"), -1, p_parent), m_blockId(p_blockId), m_newX(p_newX), m_newY(p_newY),
      m_originTargetId(p_originTargetId), m_originArgIndex(p_originArgIndex), m_originInsertKind(p_originInsertKind)
{
    m_canvas = p_canvas;
}

void BlockCutCommand::redo()
{
    ZVBlockBase *block = findBlock(m_blockId);
    if (!block)
        return;
    moveToCanvas(m_canvas, block, QPointF(m_newX, m_newY));
}

void BlockCutCommand::undo()
{
    ZVBlockBase *block = findBlock(m_blockId);
    if (!block)
        return;
    detachBlock(block);
    ZVBlockBase *origin = findBlock(m_originTargetId);
    if (!origin)
        return;
    // The argument index serves a reporter and the insert kind any other block, so the command
    // carries both.
    reattachToOrigin(m_canvas, block, origin, m_originArgIndex, m_originInsertKind);
}

void BlockCutCommand::fromJson(const QJsonObject &p_object)
{
    BaseUndoCommand::fromJson(p_object);
    m_blockId = p_object.value(QStringLiteral("blockId")).toString();
    const QPoint now = pointFromJson(p_object.value(QStringLiteral("new_pos")));
    m_newX = now.x();
    m_newY = now.y();
    m_originTargetId = p_object.value(QStringLiteral("origin_targetId")).toString();
    // A missing key reads as 0, which is the "next" link, not "no link". The keys here must match
    // those in toJson.
    m_originInsertKind = p_object.value(QStringLiteral("origin_insert_pos")).toInt();
}

void BlockCutCommand::toJson(QJsonObject &p_object) const
{
    BaseUndoCommand::toJson(p_object);
    p_object.insert(QStringLiteral("blockId"), m_blockId);
    p_object.insert(QStringLiteral("new_pos"), pointJson(m_newX, m_newY));
    p_object.insert(QStringLiteral("origin_targetId"), m_originTargetId);
    p_object.insert(QStringLiteral("origin_insert_pos"), m_originInsertKind);
}
