#pragma once

#include <QString>

class BlockArgBase;
class ZVBlockBase;

// The argument a picker edits, held by block id and argument position so that a
// picker never reaches a block or slot that was deleted while it was open.
class PickTarget
{
public:
    PickTarget() = default;
    PickTarget(ZVBlockBase *p_block, BlockArgBase *p_argument);

    // The argument if its block still exists and still has it; else null.
    BlockArgBase *argument() const;
    // Records p_value as one undoable argument edit; false when the target is gone.
    bool pick(const QString &p_value) const;
    // Writes p_value (and so the outline colour of a colour slot) straight into the
    // argument, without an undo entry, and tells the canvas; false when the target is gone.
    bool write(const QString &p_value) const;

    QString m_blockId;
    int m_argIndex = -1;
};
