#pragma once

#include <QMap>

class QGraphicsItem;
class ZVBlockBase;

// The slots of a block that are out of sight while another item (a reporter block or
// a replacement slot) stands in their place, by argument index. Hidden slots are out
// of the item tree and the scene; the block deletes them with itself.
class HiddenSlots
{
public:
    QGraphicsItem *value(int p_argIndex) const { return m_slots.value(p_argIndex, nullptr); }
    bool isEmpty() const { return m_slots.isEmpty(); }
    const QMap<int, QGraphicsItem *> &items() const { return m_slots; }

    // Takes p_slot out of the item tree and the scene and keeps it for p_argIndex.
    void hide(int p_argIndex, QGraphicsItem *p_slot);
    // Forgets the slot hidden at an argument index and hands it to the caller.
    QGraphicsItem *take(int p_argIndex) { return m_slots.take(p_argIndex); }
    // Forgets p_item wherever it is kept (it is about to stand in a place again).
    void forget(const QGraphicsItem *p_item);
    void deleteAll();
    // At the owner's end: deletes the slots still hidden; one placed elsewhere by now
    // outlives the block and reports to it no more.
    void release(const ZVBlockBase *p_owner);

private:
    QMap<int, QGraphicsItem *> m_slots;
};
