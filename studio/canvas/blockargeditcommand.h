#pragma once

#include "baseundocommand.h"

// A value chosen from a menu, a picker or the LED editor.
class BlockArgEditCommand : public BaseUndoCommand
{
public:
    BlockArgEditCommand(ScriptsPane *p_canvas, const QString &p_blockId, int p_argIndex, const QString &p_newValue,
                        const QString &p_oldValue, QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;
    void fromJson(const QJsonObject &p_object) override;
    void toJson(QJsonObject &p_object) const override;

private:
    void apply(const QString &p_value) const;

    QString m_blockId;
    int m_argIndex;
    QString m_newValue;
    QString m_oldValue;
};
