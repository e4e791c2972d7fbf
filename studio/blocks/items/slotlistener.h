#pragma once

#include <QString>

class BlockArgBase;
class ZVBlockBase;

// The block that made a slot and hears of its edits, undo and redo keys directly rather
// than through connections (a file opens thousands of slots). No block: nobody listens.
struct SlotListener
{
    ZVBlockBase *block = nullptr;
    // The block also pushes the slot's text edits as undo commands.
    bool pushesEdits = false;

    // Tells the block, then every other listener, that p_slot's text changed.
    void textChanged(BlockArgBase *p_slot) const;
    // A typed change of p_slot's text, for the block's undo stack when it keeps one.
    void edited(BlockArgBase *p_slot, const QString &p_originValue, int p_oldPos, const QString &p_newValue,
                int p_newPos) const;
    // The undo and redo keys of p_slot's text field.
    void undoKey(BlockArgBase *p_slot) const;
    void redoKey(BlockArgBase *p_slot) const;
};
