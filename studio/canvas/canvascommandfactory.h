/*
 * Binds the editing-command interface to one canvas: the pointer given at construction goes into
 * every command made here. Callers pass ids, values and cursor positions through
 * EditCommandFactory and need none of the concrete command classes.
 */
#pragma once

#include "editcommandfactory.h"

class ScriptsPane;

// The editing commands the block items record, made from this folder's command classes.
class CanvasCommandFactory : public EditCommandFactory
{
public:
    explicit CanvasCommandFactory(ScriptsPane *p_canvas) : m_canvas(p_canvas) { }

    QUndoCommand *argTextEdit(const QString &p_blockId, int p_index, const QString &p_newValue, int p_newPos,
                              const QString &p_oldValue, int p_oldPos) override;
    QUndoCommand *argBoolEdit(const QString &p_blockId, int p_index, bool p_newValue, bool p_oldValue) override;
    QUndoCommand *argEdit(const QString &p_blockId, int p_index, const QString &p_newValue,
                          const QString &p_oldValue) override;
    QUndoCommand *codeEdit(const QString &p_blockId, const QString &p_oldText, int p_oldPos,
                           const QString &p_newText, int p_newPos) override;
    QUndoCommand *codeResize(const QString &p_blockId, const QSizeF &p_oldSize, const QSizeF &p_newSize) override;
    QUndoCommand *commentEdit(const QString &p_commentId, const QString &p_oldText, int p_oldPos,
                              const QString &p_newText, int p_newPos) override;

private:
    // Not owned, and handed on unchecked to the commands, so a null pointer reaches them as null.
    ScriptsPane *m_canvas;
};
