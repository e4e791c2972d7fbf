#pragma once

#include "baseundocommand.h"

class VarCreateCommand : public BaseUndoCommand
{
public:
    explicit VarCreateCommand(const QString &p_name, QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;
    void fromJson(const QJsonObject &) override {}
    void toJson(QJsonObject &) const override {}

private:
    QString m_name;
};
