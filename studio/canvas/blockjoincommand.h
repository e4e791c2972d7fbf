/*
 * Adds to the attach command the canvas position the stack had before the drop, so that undo can
 * put it back there.
 */
#pragma once

#include "blockattachcommand.h"

// A top-level stack dropped onto a target.
class BlockJoinCommand : public BlockAttachCommand
{
public:
    BlockJoinCommand(ScriptsPane *p_canvas, const QString &p_blockId, int p_originX, int p_originY,
                     const QString &p_targetId, int p_insertKind, const QString &p_reporterTargetId, int p_argIndex,
                     const QString &p_displacedNextId, const QString &p_displacedReporterId,
                     QUndoCommand *p_parent = nullptr);
    void undo() override;
    void fromJson(const QJsonObject &p_object) override;
    void toJson(QJsonObject &p_object) const override;

private:
    // Whole numbers, as fromJson reads the pair through a QPoint.
    int m_originX, m_originY;
};
