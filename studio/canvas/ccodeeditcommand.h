/*
 * Declares the undo step for typing in a code block; TextEditMerge keeps the texts and cursors.
 */
#pragma once

#include "texteditmerge.h"

class CCodeEditCommand : public TextEditMerge
{
public:
    /* Qt offers commands for merging only when their ids are equal. */
    static constexpr int kMergeId = 17;

    CCodeEditCommand(ScriptsPane *p_canvas, const QString &p_blockId, const QString &p_oldText, int p_oldCursor,
                     const QString &p_newText, int p_newCursor, QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(const QString &p_text, int p_cursor) const;
};
