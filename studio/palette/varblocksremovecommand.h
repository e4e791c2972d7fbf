#pragma once

#include "baseundocommand.h"

#include <QList>
#include <QPointF>

// Removes the blocks that use a variable and, on undo, puts each back where it
// was. Pushed in the variable-delete group before the variable itself goes, so
// that undoing the group brings the blocks back with the name.
class VarBlocksRemoveCommand : public BaseUndoCommand
{
public:
    VarBlocksRemoveCommand(ScriptsPane *p_canvas, const QString &p_name, QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;
    void fromJson(const QJsonObject &) override {}
    void toJson(QJsonObject &) const override {}

private:
    struct Removed
    {
        QString json;    // the block with its reporters, without the blocks below it
        QString blockId;
        QString parentId; // empty for the top of a script
        int kind = -1;    // insert kind under the parent; -1 for a reporter
        int argIndex = -1;
        QString nextId;   // the block that closed the gap
        QPointF pos;      // position under the script root, for a script top
    };

    QString m_name;
    QList<Removed> m_removed;
};
