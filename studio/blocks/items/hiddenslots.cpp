/*
 * Parks slots outside the item tree and the scene, keyed by argument index, until they stand in a
 * place again or their block ends. A parked item has no parent to delete it, so this map must:
 * release deletes the ones still without a parent and only cuts the listener link of the others.
 */
#include "hiddenslots.h"

#include "blockargbase.h"
#include "scenehelpers.h"

#include <QGraphicsScene>

void HiddenSlots::hide(int p_argIndex, QGraphicsItem *p_slot)
{
    hangItem(p_slot, nullptr);
    if (p_slot->scene())
        p_slot->scene()->removeItem(p_slot);
    p_slot->hide();
    m_slots.insert(p_argIndex, p_slot);
}

void HiddenSlots::forget(const QGraphicsItem *p_item)
{
    // One item may be kept under several indexes, so the scan goes on after a match; erase returns
    // the next valid iterator.
    for (auto it = m_slots.begin(); it != m_slots.end();) {
        if (it.value() == p_item)
            it = m_slots.erase(it);
        else
            ++it;
    }
}

void HiddenSlots::deleteAll()
{
    for (QGraphicsItem *slot : qAsConst(m_slots))
        delete slot;
    m_slots.clear();
}

void HiddenSlots::release(const ZVBlockBase *p_owner)
{
    for (QGraphicsItem *slot : qAsConst(m_slots)) {
        if (!slot->parentItem())
            delete slot;
        else if (slot->type() == BlockArgBase::Type) {
            SlotListener &listener = static_cast<BlockArgBase *>(slot)->m_listener;
            if (listener.block == p_owner)
                listener.block = nullptr;
        }
    }
    m_slots.clear();
}
