/*
 * Joins a block to a target, or a reporter to a slot, and offers the pieces for taking that back.
 * Redo detaches the block and attaches it anew; freeTarget and restoreDisplaced serve the undo of
 * derived commands. Blocks are found by id on every run.
 */
#include "blockattachcommand.h"

#include "blockcommandhelpers.h"
#include "zvblockbase.h"

BlockAttachCommand::BlockAttachCommand(const QString &p_type, const QString &p_blockId, const QString &p_targetId,
                                       const QString &p_reporterTargetId, int p_argIndex,
                                       const QString &p_displacedNextId, const QString &p_displacedReporterId,
                                       int p_insertKind, QUndoCommand *p_parent)
    : BaseUndoCommand(p_type, -1, p_parent), m_blockId(p_blockId), m_targetId(p_targetId),
      m_reporterTargetId(p_reporterTargetId), m_argIndex(p_argIndex), m_displacedNextId(p_displacedNextId),
      m_displacedReporterId(p_displacedReporterId), m_insertKind(p_insertKind)
{
}

void BlockAttachCommand::redo()
{
    ZVBlockBase *block = findBlock(m_blockId);
    if (!block)
        return;
    detachBlock(block);
    if (block->isReporter()) {
        if (ZVBlockBase *holder = findBlock(m_reporterTargetId))
            putReporterInSlot(m_canvas, block, holder, m_argIndex);
    } else if (ZVBlockBase *target = findBlock(m_targetId)) {
        // Kinds 1 and 4 put the block above or around the target, which can move it, so its scene
        // position is recorded before the attach.
        if (m_insertKind == 1 || m_insertKind == 4) {
            m_targetScenePos = target->scenePos();
            m_hasTargetScenePos = true;
        }
        attachByInsertKind(m_canvas, block, target, m_insertKind);
    }
}

bool BlockAttachCommand::freeTarget() const
{
    // With the other kinds the target stayed where it was, so there is nothing to free and the
    // result is true.
    if (m_insertKind != 1 && m_insertKind != 4)
        return true;
    ZVBlockBase *target = findBlock(m_targetId);
    if (!target)
        return false;
    const QPointF scenePos = m_hasTargetScenePos ? m_targetScenePos : target->scenePos();
    moveToCanvas(m_canvas, target, scenePos);
    return true;
}

// If X was inserted with kind 0 between A and B, B is the displaced block and becomes A's next
// block again through the same kind. A false result for the reporter can come after the next block
// is already back in place.
bool BlockAttachCommand::restoreDisplaced() const
{
    if (!m_displacedNextId.isEmpty() && !m_targetId.isEmpty()) {
        ZVBlockBase *displaced = findBlock(m_displacedNextId);
        ZVBlockBase *target = findBlock(m_targetId);
        if (!displaced || !target)
            return false;
        detachBlock(displaced);
        attachByInsertKind(m_canvas, displaced, target, m_insertKind);
    }
    if (!m_displacedReporterId.isEmpty() && !m_reporterTargetId.isEmpty()) {
        ZVBlockBase *reporter = findBlock(m_displacedReporterId);
        ZVBlockBase *holder = findBlock(m_reporterTargetId);
        if (!reporter || !holder)
            return false;
        putReporterInSlot(m_canvas, reporter, holder, m_argIndex);
    }
    return true;
}
