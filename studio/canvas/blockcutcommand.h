#pragma once

#include "baseundocommand.h"

// A stack taken out of a block and left on the empty canvas.
class BlockCutCommand : public BaseUndoCommand
{
public:
    BlockCutCommand(ScriptsPane *p_canvas, const QString &p_blockId, int p_newX, int p_newY,
                    const QString &p_originTargetId, int p_originArgIndex, int p_originInsertKind,
                    QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;
    void fromJson(const QJsonObject &p_object) override;
    void toJson(QJsonObject &p_object) const override;

private:
    QString m_blockId;
    int m_newX, m_newY;
    QString m_originTargetId;
    int m_originArgIndex;
    int m_originInsertKind;
};
