/*
 * Declares the undo step that deletes a comment and keeps its JSON, id, owner block and position
 * for bringing it back.
 */
#pragma once

#include "baseundocommand.h"

class TesseraComment;

class CommentDeleteCommand : public BaseUndoCommand
{
public:
    CommentDeleteCommand(ScriptsPane *p_canvas, TesseraComment *p_comment, QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;
    void fromJson(const QJsonObject &) override {}
    void toJson(QJsonObject &) const override {}

private:
    QString m_commentId;
    QString m_ownerId;
    int m_x, m_y;
    QString m_json;
};
