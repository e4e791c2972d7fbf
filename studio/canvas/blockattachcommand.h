#pragma once

#include "baseundocommand.h"

#include <QPointF>

// What joining and inserting share: attach a block to a target (or a reporter
// into a slot) and take it off again, giving displaced blocks back their place.
class BlockAttachCommand : public BaseUndoCommand
{
public:
    BlockAttachCommand(const QString &p_type, const QString &p_blockId, const QString &p_targetId,
                       const QString &p_reporterTargetId, int p_argIndex, const QString &p_displacedNextId,
                       const QString &p_displacedReporterId, int p_insertKind, QUndoCommand *p_parent);

    void redo() override;

protected:
    // Frees a wrapped or joined target stack at its scene position; false when it is gone.
    bool freeTarget() const;
    // Gives displaced blocks and reporters their places back; false at the first one missing.
    bool restoreDisplaced() const;

    QString m_blockId;
    QString m_targetId;
    QString m_reporterTargetId;
    int m_argIndex;
    QString m_displacedNextId;
    QString m_displacedReporterId;
    int m_insertKind;
    // Where a joined or wrapped target stood before the attach: the layout of the
    // joined stack may shift it, and undo puts it back exactly there.
    QPointF m_targetScenePos;
    bool m_hasTargetScenePos = false;
};
