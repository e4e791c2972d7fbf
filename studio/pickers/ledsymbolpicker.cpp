/*
 * Builds the symbol pop-up, keeps track of it and turns a release over a symbol into an argument
 * edit. open() prepares the picker and records it in a shared list, which the static close
 * functions work on; putting it into a scene is left to the caller. Mouse releases and
 * activateItem() both end in onItemClicked(), which sends the symbol's id through the PickTarget.
 */
#include "ledsymbolpicker.h"

#include "blockargbase.h"
#include "ledsymbolitem.h"
#include "ledtables.h"
#include "openpickerlist.h"
#include "scenehelpers.h"
#include "scriptcanvashooks.h"
#include "zvblockbase.h"

#include <QGraphicsSceneMouseEvent>

namespace {

// Created on first use and shared by all the static functions below.
OpenPickerList<LedSymbolPicker> &openList()
{
    static OpenPickerList<LedSymbolPicker> list;
    return list;
}

} // namespace

LedSymbolPicker::LedSymbolPicker(ZVBlockBase *p_block, BlockArgBase *p_argument)
    : BasePicker(QColor(255, 221, 199)), m_target(p_block, p_argument)
{
    m_visibleRows = 4;
    m_columns = 4;
    m_pickerSize = QSize(343, 403);
}

LedSymbolPicker *LedSymbolPicker::open(ZVBlockBase *p_block, BlockArgBase *p_argument)
{
    if (!p_block || !p_argument)
        return nullptr;
    if (LedSymbolPicker *existing = openList().first()) {
        existing->setPos(p_argument->scenePos().x(), p_argument->scenePos().y() + p_block->boundingRect().height());
        // Null rather than the existing picker, so that openSymbolPicker() does not add it to the
        // scene and connect its signal a second time.
        return nullptr;
    }
    // buildItems() reads this table, so it is filled first if it is still empty.
    if (ledSymbols().isEmpty())
        initLedSymbols();
    auto *picker = new LedSymbolPicker(p_block, p_argument);
    picker->build(tr("符号选择"), p_argument->scenePos(), p_argument->boundingRect().width(),
                  p_block->boundingRect().height(), ScriptCanvasHooks::viewOf(p_argument));
    openList().append(picker);
    return picker;
}

void LedSymbolPicker::closeAll()
{
    openList().closeAll();
}

bool LedSymbolPicker::closeIfOutside(const QPointF &p_scenePos)
{
    return openList().closeIfOutside(p_scenePos);
}

QList<QPointer<LedSymbolPicker>> &LedSymbolPicker::openPickers()
{
    return openList().entries();
}

void LedSymbolPicker::buildItems()
{
    const QColor color = scaleLightness(m_background, 1.3);
    const QList<LedSymbolEntry> &table = ledSymbols();
    for (int i = 0; i < table.size(); ++i) {
        auto *item = new LedSymbolItem(color, color, m_content);
        item->setEntry(table[i]);
        placeItem(item, i, item->boundingRect().size());
        connect(item, &LedSymbolItem::itemClicked, this, &LedSymbolPicker::onItemClicked);
        m_items.append(item);
    }
}

void LedSymbolPicker::activateItem(QObject *p_item)
{
    if (auto *item = qobject_cast<LedSymbolItem *>(p_item))
        onItemClicked(item);
}

void LedSymbolPicker::onItemClicked(LedSymbolItem *p_item)
{
    if (!m_target.pick(p_item->m_entry.id)) {
        // Closing hides the picker and defers its deletion, so this object still exists while its
        // own handler returns.
        closeAll();
        return;
    }
    emit itemClicked();
}

void LedSymbolPicker::mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event)
{
    for (QGraphicsItem *item : itemsUnderPress(p_event->pos())) {
        // The item hit may be the glyph or the label inside a symbol, so the parents are climbed
        // until a LedSymbolItem turns up. The first match ends the search, which keeps one release
        // from picking twice.
        for (QGraphicsItem *up = item; up; up = up->parentItem()) {
            if (auto *symbol = dynamic_cast<LedSymbolItem *>(up)) {
                onItemClicked(symbol);
                return;
            }
        }
    }
}
