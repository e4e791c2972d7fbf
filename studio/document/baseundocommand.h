#pragma once

#include <QJsonObject>
#include <QPoint>
#include <QString>
#include <QUndoCommand>

class ScriptsPane;

// The base of every editing command: a type string, a merge id (-1 never
// merges) and a JSON form. A plain "base" command only carries children.
class BaseUndoCommand : public QUndoCommand
{
public:
    BaseUndoCommand(const QString &p_type, int p_mergeId, QUndoCommand *p_parent = nullptr);

    int id() const override { return m_mergeId; }
    virtual void fromJson(const QJsonObject &p_object);
    virtual void toJson(QJsonObject &p_object) const;

    QString type() const { return m_type; }

protected:
    static QJsonObject pointJson(int p_x, int p_y);
    static QPoint pointFromJson(const QJsonValue &p_value);

    QString m_type;
    int m_mergeId;
    // The canvas whose items the command acts on; null for commands on the document alone.
    ScriptsPane *m_canvas = nullptr;
};
