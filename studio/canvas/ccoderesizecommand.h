/*
 * Declares the undo step for resizing a code block, holding complete sizes instead of a
 * difference.
 */
#pragma once

#include "baseundocommand.h"

#include <QSizeF>

class CCodeResizeCommand : public BaseUndoCommand
{
public:
    CCodeResizeCommand(ScriptsPane *p_canvas, const QString &p_blockId, const QSizeF &p_oldSize,
                       const QSizeF &p_newSize, QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(const QSizeF &p_size) const;

    /* An id stays usable when the block object is deleted and built again under it. */
    QString m_blockId;
    QSizeF m_oldSize;
    QSizeF m_newSize;
};
