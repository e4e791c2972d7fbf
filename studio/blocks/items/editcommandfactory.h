/*
 * Declares the abstract maker of undo commands, with a call for each sort of edit. Targets are
 * named by id, and slots by block id and index, so no item pointers are passed in. Old and new
 * state are both handed over.
 */
#pragma once

#include <QSizeF>
#include <QString>
#include <QVariant>

class QUndoCommand;

// Makes the editing commands that items record on the canvas undo stack. The
// editing-command module implements it; each canvas hands the items its own.
class EditCommandFactory
{
public:
    virtual ~EditCommandFactory() = default;

    virtual QUndoCommand *argTextEdit(const QString &p_blockId, int p_index, const QString &p_newValue,
                                      int p_newPos, const QString &p_oldValue, int p_oldPos) = 0;
    virtual QUndoCommand *argBoolEdit(const QString &p_blockId, int p_index, bool p_newValue,
                                      bool p_oldValue) = 0;
    virtual QUndoCommand *argEdit(const QString &p_blockId, int p_index, const QString &p_newValue,
                                  const QString &p_oldValue) = 0;
    // The old state comes first from here on, while the argument calls above take the new one
    // first. The types match, so swapped values still compile.
    virtual QUndoCommand *codeEdit(const QString &p_blockId, const QString &p_oldText, int p_oldPos,
                                   const QString &p_newText, int p_newPos) = 0;
    virtual QUndoCommand *codeResize(const QString &p_blockId, const QSizeF &p_oldSize,
                                     const QSizeF &p_newSize) = 0;
    virtual QUndoCommand *commentEdit(const QString &p_commentId, const QString &p_oldText, int p_oldPos,
                                      const QString &p_newText, int p_newPos) = 0;
};
