#pragma once

class BlockArgBase;
class QString;
class QVariant;
class SlotValueSource;
class ZVBlockBase;

// Puts a value into a slot of a block as the slot's kind and menu ask: the shown text of
// a menu value, the colour of a colour slot, the rows of an LED symbol, the menu that a
// linked menu switches.
class SlotValueWriter
{
public:
    static void apply(ZVBlockBase *p_block, BlockArgBase *p_slot, const QVariant &p_value);
    // p_slot takes the menu and, when the menu table has it, its first option.
    static void setMenu(BlockArgBase *p_slot, const QString &p_menu);
    // Where the slots of p_block look up variables and LED pictures: the source this block
    // or a block around it was given, else that of the canvas it lies on, else the built-in one.
    static const SlotValueSource &sourceOf(const ZVBlockBase *p_block);
};
