#pragma once

#include "baseundocommand.h"

// A menu choice that also switches the menu and value of a linked argument.
class SoundEditCommand : public BaseUndoCommand
{
public:
    SoundEditCommand(ScriptsPane *p_canvas, const QString &p_blockId, const QString &p_oldValue,
                     const QString &p_oldLinkedValue, const QString &p_oldLinkedMenu, const QString &p_newValue,
                     const QString &p_newLinkedValue, const QString &p_newLinkedMenu, int p_argIndex,
                     QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;
    void fromJson(const QJsonObject &p_object) override;
    void toJson(QJsonObject &p_object) const override;

    // Menu name -> index of the argument that depends on it; 0 when none.
    static int linkedArgIndex(const QString &p_menuName);

private:
    void apply(const QString &p_value, const QString &p_linkedMenu, const QString &p_linkedValue) const;

    QString m_blockId;
    QString m_oldValue;
    QString m_oldLinkedValue;
    QString m_oldLinkedMenu;
    int m_argIndex;
    QString m_newValue;
    QString m_newLinkedValue;
    QString m_newLinkedMenu;
};
