/*
 * Declares the undo step that carries a comment from its origin placement to a new one.
 */
#pragma once

#include "baseundocommand.h"

class TesseraComment;

class CommentMoveCommand : public BaseUndoCommand
{
public:
    CommentMoveCommand(ScriptsPane *p_canvas, TesseraComment *p_comment, int p_newX, int p_newY,
                       QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;
    void fromJson(const QJsonObject &) override {}
    void toJson(QJsonObject &) const override {}

private:
    void apply(const QString &p_ownerId, int p_x, int p_y) const;

    QString m_commentId;
    QString m_originOwnerId;
    int m_originX, m_originY;
    /* Empty if the comment had no block when the command was made. */
    QString m_newOwnerId;
    int m_newX, m_newY;
};
