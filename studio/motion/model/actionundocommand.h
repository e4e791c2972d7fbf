#pragma once

#include "actionedittarget.h"

#include <QString>
#include <QUndoCommand>

namespace actions {

// The base of the motion editor's commands: the editor they call back, a type string
// and a merge id (-1 never merges), as the canvas's commands carry them.
class ActionUndoCommand : public QUndoCommand
{
public:
    ActionUndoCommand(ActionEditTarget *p_editor, const QString &p_type, int p_mergeId,
                      QUndoCommand *p_parent = nullptr)
        : QUndoCommand(p_parent), m_editor(p_editor), m_type(p_type), m_mergeId(p_mergeId)
    {
    }

    int id() const override { return m_mergeId; }
    QString type() const { return m_type; }

protected:
    ActionEditTarget *m_editor;

private:
    QString m_type;
    int m_mergeId;
};

}  // namespace actions
