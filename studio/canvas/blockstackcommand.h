#pragma once

#include "baseundocommand.h"

class ZVBlockBase;

// A command that keeps a whole stack as JSON text, to build it again under the same ids.
class BlockStackCommand : public BaseUndoCommand
{
public:
    BlockStackCommand(const QString &p_type, const QString &p_blockId, const QString &p_json,
                      QUndoCommand *p_parent);
    void fromJson(const QJsonObject &p_object) override;
    void toJson(QJsonObject &p_object) const override;

protected:
    // Builds the stored stack, gives its top the stored id and puts it on the canvas.
    ZVBlockBase *rebuild() const;
    static void deleteStack(ZVBlockBase *p_top);

    QString m_blockId;
    QString m_json;
};
