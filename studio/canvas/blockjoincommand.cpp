/*
 * Undoes and stores the drop of a loose stack onto a target. Since the stack came from the canvas
 * and not from another block, undo needs just a position to send it back to, where the insert
 * command needs an origin block. Redo is inherited from the attach command.
 */
#include "blockjoincommand.h"

#include "blockcommandhelpers.h"
#include "zvblockbase.h"

BlockJoinCommand::BlockJoinCommand(ScriptsPane *p_canvas, const QString &p_blockId, int p_originX, int p_originY,
                                   const QString &p_targetId, int p_insertKind, const QString &p_reporterTargetId,
                                   int p_argIndex, const QString &p_displacedNextId,
                                   const QString &p_displacedReporterId, QUndoCommand *p_parent)
    : BlockAttachCommand(QStringLiteral("block_join"), p_blockId, p_targetId, p_reporterTargetId, p_argIndex,
                         p_displacedNextId, p_displacedReporterId, p_insertKind, p_parent),
      m_originX(p_originX), m_originY(p_originY)
{
    m_canvas = p_canvas;
}

void BlockJoinCommand::undo()
{
    if (!freeTarget())
        return;
    ZVBlockBase *block = findBlock(m_blockId);
    if (!block)
        return;
    // The stack leaves the target first, so that its place is free when restoreDisplaced puts the
    // displaced blocks back.
    moveToCanvas(m_canvas, block, QPointF(m_originX, m_originY));
    restoreDisplaced();
}

void BlockJoinCommand::fromJson(const QJsonObject &p_object)
{
    BaseUndoCommand::fromJson(p_object);
    m_blockId = p_object.value(QStringLiteral("blockId")).toString();
    const QPoint origin = pointFromJson(p_object.value(QStringLiteral("origin_pos")));
    m_originX = origin.x();
    m_originY = origin.y();
    m_targetId = p_object.value(QStringLiteral("targetId")).toString();
    // Written as "insertPos", unlike the "insert_pos" of the insert command, so the two formats
    // cannot share this code. A missing key gives 0, the "next" link.
    m_insertKind = p_object.value(QStringLiteral("insertPos")).toInt();
    m_displacedNextId = p_object.value(QStringLiteral("target_nextId")).toString();
}

void BlockJoinCommand::toJson(QJsonObject &p_object) const
{
    BaseUndoCommand::toJson(p_object);
    p_object.insert(QStringLiteral("blockId"), m_blockId);
    p_object.insert(QStringLiteral("origin_pos"), pointJson(m_originX, m_originY));
    p_object.insert(QStringLiteral("targetId"), m_targetId);
    p_object.insert(QStringLiteral("insertPos"), m_insertKind);
    p_object.insert(QStringLiteral("target_nextId"), m_displacedNextId);
}
