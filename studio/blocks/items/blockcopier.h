#pragma once

#include <QList>

class QGraphicsItem;
class ZVBlockBase;

// Fills in a copy that a block's duplicate made: its parameters, its arguments and its
// copied children.
class BlockCopier
{
public:
    // Parameters, arguments (slots only when bare), the copied children and, unless
    // bare, position and layout.
    static void finish(const ZVBlockBase *p_source, ZVBlockBase *p_copy, bool p_bare, bool p_passOn);
    // The values of the source slots into p_target's slots; copies of the source reporters
    // in place of p_target's items.
    static void cloneValues(ZVBlockBase *p_target, const QList<QGraphicsItem *> &p_source);
    // Bare slots and bare reporter copies for p_target's arguments.
    static void cloneSlots(ZVBlockBase *p_target, const QList<QGraphicsItem *> &p_source);
};
