#pragma once

#include <QSizeF>
#include <QString>
#include <QVariant>

#include <functional>

class QUndoCommand;

// Makes the editing commands that items record on the canvas undo stack. The
// editing-command module implements it and registers it at start-up; without a
// factory or a canvas the items change nothing.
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
    virtual QUndoCommand *codeEdit(const QString &p_blockId, const QString &p_oldText, int p_oldPos,
                                   const QString &p_newText, int p_newPos) = 0;
    virtual QUndoCommand *codeResize(const QString &p_blockId, const QSizeF &p_oldSize,
                                     const QSizeF &p_newSize) = 0;
    virtual QUndoCommand *commentEdit(const QString &p_commentId, const QString &p_oldText, int p_oldPos,
                                      const QString &p_newText, int p_newPos) = 0;

    static void setInstance(EditCommandFactory *p_factory);
    static EditCommandFactory *instance();

    // Builds a command with the factory and pushes it onto the current canvas's
    // undo stack; false when either is missing.
    static bool push(const std::function<QUndoCommand *(EditCommandFactory &)> &p_make);
};
