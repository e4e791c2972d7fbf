/*
 * Decides how a value is stored in a slot and what the slot shows for it. apply() branches on the
 * slot's kind letter and hands the slot the value with a display text: looked up in TRText for
 * menus, LED rows for symbols, empty otherwise. Variable names and LED rows come from the source
 * that sourceOf() finds.
 */
#include "slotvaluewriter.h"

#include "blockargbase.h"
#include "blockcatalog.h"
#include "commonhelper.h"
#include "scenehelpers.h"
#include "scriptcanvashooks.h"
#include "slotvaluesource.h"
#include "trtext.h"
#include "zvblockbase.h"
#include "zvblockshapebase.h"

namespace {

QString uiText(const QString &p_key)
{
    return TRText::instance()->text(p_key);
}

} // namespace

void SlotValueWriter::apply(ZVBlockBase *p_block, BlockArgBase *p_slot, const QVariant &p_value)
{
    const QString &kind = p_slot->m_kind;
    const QString text = p_value.toString();
    if (isLetters(kind, "m")) {
        const auto linked = ZVBlockBase::linkedMenuRegistry().constFind(p_slot->m_menuName);
        // For a linked menu the slot takes its own value first; then the block gets the chosen
        // value and the registry entry, so that the linked menu can follow.
        if (linked != ZVBlockBase::linkedMenuRegistry().constEnd()) {
            p_slot->setValue(p_value, uiText(text));
            p_block->setArgMenu(text, linked.value());
            return;
        }
        QVariant value = p_value;
        // An empty variable slot takes the first name, "a" from a list of "a" and "b"; with no
        // variables it stays empty.
        if (p_slot->m_menuName == QLatin1String("var") && text.isEmpty()) {
            const QStringList variables = sourceOf(p_block).variableNames();
            if (!variables.isEmpty())
                value = variables.first();
        }
        p_slot->setValue(value, uiText(value.toString()));
        return;
    }
    if (isLetters(kind, "c")) {
        // An empty value leaves the outline's present colour alone but is still stored below.
        if (!p_value.isNull() && !text.isEmpty() && p_slot->m_outline) {
            const QColor color = p_slot->m_menuName == QLatin1String("led_color")
                                     ? LedColorTable::color(text)
                                     : CommonHelper::colorFromHex(text);
            p_slot->m_outline->setColor(color);
        }
        p_slot->setValue(p_value, QString());
        return;
    }
    if (isLetters(kind, "l") && p_slot->m_menuName == QLatin1String(BlockCatalog::kLedSymbol)) {
        p_slot->setValue(p_value, sourceOf(p_block).ledSymbolRows(text));
        return;
    }
    p_slot->setValue(p_value, QString());
}

// Writes the first option straight to the slot and not through apply(), so linked menus are not
// followed here. A menu that is not in the table, or has no entries, leaves the old value in
// place.
void SlotValueWriter::setMenu(BlockArgBase *p_slot, const QString &p_menu)
{
    p_slot->m_menuName = p_menu;
    if (BlockMenuTable::has(p_menu)) {
        const QStringList keys = BlockMenuTable::entries(p_menu);
        if (!keys.isEmpty())
            p_slot->setValue(keys.first(), uiText(keys.first()));
    }
}

const SlotValueSource &SlotValueWriter::sourceOf(const ZVBlockBase *p_block)
{
    // The walk starts at the block itself, so the nearest given source wins. The type check has to
    // come before the cast, since a parent may be another kind of item. A null block skips the
    // walk and ends at the built-in source.
    for (const QGraphicsItem *item = p_block; item; item = item->parentItem())
        if (item->type() == ZVBlockBase::Type)
            if (const SlotValueSource *source = static_cast<const ZVBlockBase *>(item)->givenSlotValues())
                return *source;
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(p_block))
        return canvas->slotValues();
    return SlotValueSource::builtIn();
}
