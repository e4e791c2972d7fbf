#pragma once

#include "baseundocommand.h"

class ProgramDocument;

// Adds a variable to the document's list; undo takes it out again.
class VarCreateCommand : public BaseUndoCommand
{
public:
    VarCreateCommand(ProgramDocument *p_document, const QString &p_name, QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;
    void fromJson(const QJsonObject &) override {}
    void toJson(QJsonObject &) const override {}

private:
    ProgramDocument *m_document;
    QString m_name;
};
