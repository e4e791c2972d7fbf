/*
 * Moves keyboard focus between the editable slots of a canvas by flattening its scripts into one
 * list and stepping through that list in a circle. Every move rebuilds m_chain first, so the order
 * follows the current program; between moves the list is not updated.
 */
#include "focusmanager.h"

#include "blockargbase.h"
#include "scriptspane.h"
#include "zvblockbase.h"

#include <QSet>
#include <QtDebug>

namespace {

const QSet<QString> &focusKinds()
{
    static const QSet<QString> kinds = {QStringLiteral("n"), QStringLiteral("s")};
    return kinds;
}

} // namespace

FocusManager *FocusManager::instance()
{
    static FocusManager *manager = new FocusManager();
    return manager;
}

void FocusManager::rebuild(ScriptsPane *p_canvas)
{
    m_chain.clear();
    if (!p_canvas)
        return;
    for (ZVBlockBase *top : p_canvas->scripts())
        collectStack(top);
}

void FocusManager::collectStack(ZVBlockBase *p_top)
{
    // A block's own slots come first, then its mouths, then the next block. A null start ends the
    // loop at once, so empty mouths need no check.
    for (ZVBlockBase *block = p_top; block; block = block->nextBlock()) {
        collectSlots(block);
        collectStack(block->subStack1());
        collectStack(block->subStack2());
    }
}

void FocusManager::collectSlots(ZVBlockBase *p_block)
{
    for (QGraphicsItem *item : p_block->args()) {
        // A reporter sitting in a slot contributes its own slots at that position.
        if (auto *reporter = dynamic_cast<ZVBlockBase *>(item))
            collectSlots(reporter);
        else if (auto *slot = dynamic_cast<BlockArgBase *>(item))
            if (focusKinds().contains(slot->kind()))
                m_chain << slot;
    }
}

void FocusManager::nextFocusN(ScriptsPane *p_canvas, QGraphicsItem *p_item)
{
    moveFocus(p_canvas, p_item, 1);
}

void FocusManager::prevFocusN(ScriptsPane *p_canvas, QGraphicsItem *p_item)
{
    moveFocus(p_canvas, p_item, -1);
}

void FocusManager::moveFocus(ScriptsPane *p_canvas, QGraphicsItem *p_item, int p_step)
{
    rebuild(p_canvas);
    if (m_chain.isEmpty())
        return;
    BlockArgBase *slot = nullptr;
    for (QGraphicsItem *item = p_item; item; item = item->parentItem()) {
        // Reaching a block before any slot means the item belongs to no slot, so focus stays put.
        if (dynamic_cast<ZVBlockBase *>(item))
            return;
        if ((slot = dynamic_cast<BlockArgBase *>(item)))
            break;
    }
    if (!slot)
        return;
    // A slot not in the chain leads to the first entry in either direction. With three slots,
    // forward from 2 wraps to 0 and back from 0 wraps to 2.
    const int at = m_chain.indexOf(slot);
    int next = 0;
    if (at >= 0) {
        next = at + p_step;
        if (next >= m_chain.size())
            next = 0;
        else if (next < 0)
            next = m_chain.size() - 1;
    }
    BlockArgBase *target = m_chain.at(next);
    target->startEditing(-1);
    target->postFocusEvent();
    qDebug() << "end " << target;
}
