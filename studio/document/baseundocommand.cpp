/*
 * Gives undo commands a JSON form: toJson() writes the type, then nests the objects of the child
 * commands in their order.
 */
#include "baseundocommand.h"

#include <QJsonArray>

BaseUndoCommand::BaseUndoCommand(const QString &p_type, int p_mergeId, QUndoCommand *p_parent)
    : QUndoCommand(p_parent), m_type(p_type), m_mergeId(p_mergeId)
{
}

void BaseUndoCommand::fromJson(const QJsonObject &p_object)
{
    // Children are not rebuilt: nothing reads command JSON back into a history.
    m_type = p_object.value(QStringLiteral("type")).toString();
}

void BaseUndoCommand::toJson(QJsonObject &p_object) const
{
    p_object.insert(QStringLiteral("type"), m_type);
    if (childCount() == 0)
        return;
    QJsonArray children;
    for (int i = 0; i < childCount(); ++i) {
        QJsonObject object;
        // A child of another command class still adds an empty object, so positions in the array
        // match the child indexes.
        if (auto *command = dynamic_cast<const BaseUndoCommand *>(child(i)))
            command->toJson(object);
        children.append(object);
    }
    p_object.insert(QStringLiteral("children"), children);
}

QJsonObject BaseUndoCommand::pointJson(int p_x, int p_y)
{
    return QJsonObject{{QStringLiteral("x"), p_x}, {QStringLiteral("y"), p_y}};
}

QPoint BaseUndoCommand::pointFromJson(const QJsonValue &p_value)
{
    // Anything but an object, and a missing coordinate, reads as 0 without a sign of the error.
    const QJsonObject object = p_value.toObject();
    return QPoint(object.value(QStringLiteral("x")).toInt(), object.value(QStringLiteral("y")).toInt());
}
