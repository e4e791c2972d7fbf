#pragma once

#include "baseundocommand.h"

class ProgramDocument;

// Takes a variable out of the document's list; undo appends it again. The blocks
// that use it go in a command pushed before this one in the same group.
class VarDeleteCommand : public BaseUndoCommand
{
public:
    VarDeleteCommand(ProgramDocument *p_document, const QString &p_name, QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;
    void fromJson(const QJsonObject &) override {}
    void toJson(QJsonObject &) const override {}

private:
    ProgramDocument *m_document;
    QString m_name;
};
