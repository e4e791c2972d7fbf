/*
 * An undoable step that switches one block, named by its id, between two whole-number positions
 * and can be stored as JSON.
 */
#pragma once

#include "baseundocommand.h"

class BlockMoveCommand : public BaseUndoCommand
{
public:
    BlockMoveCommand(const QString &p_blockId, int p_originX, int p_originY, int p_newX, int p_newY,
                     QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;
    void fromJson(const QJsonObject &p_object) override;
    void toJson(QJsonObject &p_object) const override;

private:
    QString m_blockId;
    int m_originX, m_originY;
    int m_newX, m_newY;
};
