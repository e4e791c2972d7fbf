#pragma once

#include "blockattachcommand.h"

// A block that came out of a block (or from the palette) dropped onto a target.
class BlockInsertCommand : public BlockAttachCommand
{
public:
    BlockInsertCommand(ScriptsPane *p_canvas, const QString &p_blockId, const QString &p_targetId,
                       const QString &p_reporterTargetId, int p_argIndex, const QString &p_displacedNextId,
                       const QString &p_displacedReporterId, int p_insertKind, const QString &p_originTargetId,
                       int p_originArgIndex, int p_originInsertKind, QUndoCommand *p_parent = nullptr);
    void undo() override;
    void fromJson(const QJsonObject &p_object) override;
    void toJson(QJsonObject &p_object) const override;

private:
    QString m_originTargetId;
    int m_originArgIndex;
    int m_originInsertKind;
};
