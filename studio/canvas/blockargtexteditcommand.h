#pragma once

#include "texteditmerge.h"

// Typed text of a slot; a run of keystrokes in one slot merges into one step.
class BlockArgTextEditCommand : public TextEditMerge
{
public:
    static constexpr int kMergeId = 8;

    BlockArgTextEditCommand(ScriptsPane *p_canvas, const QString &p_blockId, int p_argIndex, const QString &p_newText,
                            int p_newCursor, const QString &p_oldText, int p_oldCursor,
                            QUndoCommand *p_parent = nullptr);
    void redo() override;
    void undo() override;
    bool mergeWith(const QUndoCommand *p_other) override;

private:
    void apply(const QString &p_text, int p_cursor) const;

    int m_argIndex;
};
