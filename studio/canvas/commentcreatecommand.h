/*
 * Declares the undo step that adds a comment, first from a live object and after an undo from
 * saved JSON.
 */
#pragma once

#include "baseundocommand.h"

class TesseraComment;

class CommentCreateCommand : public BaseUndoCommand
{
public:
    CommentCreateCommand(ScriptsPane *p_canvas, TesseraComment *p_comment, int p_x, int p_y,
                         QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;
    void fromJson(const QJsonObject &) override {}
    void toJson(QJsonObject &) const override {}

private:
    QString m_commentId;
    QString m_ownerId;
    int m_x, m_y;
    QString m_json;
    /* Null once undo() has run. */
    TesseraComment *m_comment;
};
