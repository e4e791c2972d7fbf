/*
 * Undoes and stores a drop whose block has an origin block to go back to; redo is inherited from
 * the attach command. Undo frees the target, parks the block on the canvas, gives the target back
 * what the drop displaced, and then returns the block to its origin. A step that fails ends the
 * undo there.
 */
#include "blockinsertcommand.h"

#include "blockcommandhelpers.h"
#include "zvblockbase.h"

BlockInsertCommand::BlockInsertCommand(ScriptsPane *p_canvas, const QString &p_blockId, const QString &p_targetId,
                                       const QString &p_reporterTargetId, int p_argIndex,
                                       const QString &p_displacedNextId, const QString &p_displacedReporterId,
                                       int p_insertKind, const QString &p_originTargetId, int p_originArgIndex,
                                       int p_originInsertKind, QUndoCommand *p_parent)
    : BlockAttachCommand(QStringLiteral("block_insert"), p_blockId, p_targetId, p_reporterTargetId, p_argIndex,
                         p_displacedNextId, p_displacedReporterId, p_insertKind, p_parent),
      m_originTargetId(p_originTargetId), m_originArgIndex(p_originArgIndex), m_originInsertKind(p_originInsertKind)
{
    m_canvas = p_canvas;
}

void BlockInsertCommand::undo()
{
    if (!freeTarget())
        return;
    ZVBlockBase *block = findBlock(m_blockId);
    if (!block)
        return;
    // The block is parked at its present scene position, so it does not jump. It has to leave the
    // target before restoreDisplaced can use the place.
    moveToCanvas(m_canvas, block, block->scenePos());
    if (!restoreDisplaced())
        return;
    ZVBlockBase *origin = findBlock(m_originTargetId);
    // With no origin block to be found, the block stays on the canvas where it was parked.
    if (!origin)
        return;
    reattachToOrigin(m_canvas, block, origin, m_originArgIndex, m_originInsertKind);
}

void BlockInsertCommand::fromJson(const QJsonObject &p_object)
{
    BaseUndoCommand::fromJson(p_object);
    m_blockId = p_object.value(QStringLiteral("blockId")).toString();
    m_targetId = p_object.value(QStringLiteral("targetId")).toString();
    m_displacedNextId = p_object.value(QStringLiteral("target_nextId")).toString();
    // The key is "insert_pos" here but "insertPos" in the join command; each class reads only its
    // own spelling.
    m_insertKind = p_object.value(QStringLiteral("insert_pos")).toInt();
    m_originTargetId = p_object.value(QStringLiteral("origin_targetId")).toString();
    m_originInsertKind = p_object.value(QStringLiteral("origin_insert_pos")).toInt();
}

void BlockInsertCommand::toJson(QJsonObject &p_object) const
{
    BaseUndoCommand::toJson(p_object);
    p_object.insert(QStringLiteral("blockId"), m_blockId);
    p_object.insert(QStringLiteral("targetId"), m_targetId);
    p_object.insert(QStringLiteral("target_nextId"), m_displacedNextId);
    p_object.insert(QStringLiteral("insert_pos"), m_insertKind);
    p_object.insert(QStringLiteral("origin_targetId"), m_originTargetId);
    p_object.insert(QStringLiteral("origin_insert_pos"), m_originInsertKind);
}
