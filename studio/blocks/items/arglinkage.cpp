/*
 * Makes a block react when one of its arguments changes, by swapping an icon or an editor.
 * initRegistry() fills a registry of links by opcode and argument index, and create() looks a
 * slot's links up through a hash over it. The resulting object runs the set-up handlers in apply()
 * and the change handlers in notify(). For the crosswalk block the set-up has to come first, since
 * it stores the two editors that the change handler swaps. The registry must stay unchanged once
 * filled, because both the hash and the created objects point into it.
 */
#include "arglinkage.h"

#include "blockarg.h"
#include "blockcatalog.h"
#include "blockids.h"
#include "opcodeindex.h"
#include "svgitem.h"
#include "zvblockbase.h"
#include "zvblockshapebase.h"

#include <QVariant>

namespace {

ArgLinkage::Registry &mutableRegistry()
{
    static ArgLinkage::Registry registry;
    return registry;
}

// The registry's links by opcode, for the lookup every slot makes; indexed when the
// registry is filled.
OpcodeIndex<QMap<int, QList<ArgLink>>> &byOpcode()
{
    static OpcodeIndex<QMap<int, QList<ArgLink>>> index;
    return index;
}

// Dynamic property names under which the set-up leaves both editors on the block for
// crosswalkSwitch().
const char kNumberEditor[] = "crosswalk_number_editor";
const char kNullEditor[] = "crosswalk_null_editor";

// The icon part of a horizontal icon block shows the picture of the chosen entry.
void iconFromValue(const ArgLink &p_link, BlockArgBase *p_slot, ZVBlockBase *p_block)
{
    if (!p_block || !p_block->inherits("ZVBlockH"))
        return;
    // The link index counts parts here, whereas the crosswalk handlers use it as an argument
    // index.
    if (p_link.index < 0 || p_link.index >= p_block->parts().size())
        return;
    if (auto *icon = dynamic_cast<SvgItem *>(p_block->parts()[p_link.index]))
        icon->setSvg(BlockIconTable::path(p_slot->value().toString()));
}

void crosswalkSetUp(const ArgLink &p_link, BlockArgBase *, int p_stage, ZVBlockBase *p_block)
{
    // Other stages are ignored, so that the placeholder is not made again for them.
    if (p_stage != 1 || !p_block)
        return;
    // A missing argument, or one that is not a BlockArgBase, ends up as a null property, and
    // crosswalkSwitch() then does nothing.
    QGraphicsItem *numberEditor = p_block->args().value(p_link.index);
    p_block->setProperty(kNumberEditor, QVariant::fromValue(static_cast<QObject *>(
                                            dynamic_cast<BlockArgBase *>(numberEditor))));
    const QColor color = p_block->outline() ? p_block->outline()->baseColor() : QColor();
    auto *placeholder = new BlockArg(QStringLiteral("m"), color, false, QLatin1String(BlockCatalog::kNullMenu),
                                     p_block);
    // Stays hidden as long as the number editor is the one in use.
    placeholder->hide();
    p_block->setProperty(kNullEditor, QVariant::fromValue(static_cast<QObject *>(placeholder)));
}

void crosswalkSwitch(const ArgLink &p_link, BlockArgBase *p_slot, ZVBlockBase *p_block)
{
    if (!p_block)
        return;
    auto *numberEditor = qobject_cast<BlockArgBase *>(p_block->property(kNumberEditor).value<QObject *>());
    auto *nullEditor = qobject_cast<BlockArgBase *>(p_block->property(kNullEditor).value<QObject *>());
    if (!numberEditor || !nullEditor)
        return;
    // The choice k_crosswalk_1 takes no number, so the empty placeholder fills the position; other
    // values bring the number editor back.
    BlockArgBase *selected =
        p_slot->value().toString() == QLatin1String("k_crosswalk_1") ? nullEditor : numberEditor;
    p_block->replaceArgItem(p_link.index, selected);
    p_block->fixArgLayout();
}

} // namespace

void ArgLinkage::initRegistry()
{
    Registry &registry = mutableRegistry();
    // A second call must not append the links again, or each handler would run twice per change.
    if (!registry.isEmpty())
        return;
    struct Row
    {
        int blockId;
        int argIndex;
        int linkIndex;
        bool crosswalk;
    };
    static const Row rows[] = {
        {2311, 0, 0, false},
        {2333, 0, 0, false},
        {2334, 0, 0, false},
        {2335, 0, 0, false},
        {2337, 1, 0, false},
        {2347, 1, 0, false},
        {2357, 1, 0, false},
        {2503, 0, 2, true},
    };
    // For example, row {2503, 0, 2, true} lets a change of argument 0 swap the editor at argument
    // 2.
    for (const Row &row : rows) {
        ArgLink link;
        link.index = row.linkIndex;
        if (row.crosswalk) {
            link.onChange = crosswalkSwitch;
            link.onSetUp = crosswalkSetUp;
        } else {
            link.onChange = iconFromValue;
        }
        registry[blockOpcode(row.blockId)][row.argIndex] << link;
    }
    // Done after the last insertion, as the hash stores the addresses of the registry's values.
    byOpcode().index(registry);
}

const ArgLinkage::Registry &ArgLinkage::registry()
{
    return mutableRegistry();
}

ArgLinkage *ArgLinkage::create(const QString &p_opcode, int p_index)
{
    const QMap<int, QList<ArgLink>> *opcode = byOpcode().find(p_opcode);
    if (!opcode)
        return nullptr;
    const auto links = opcode->constFind(p_index);
    if (links == opcode->constEnd())
        return nullptr;
    // Passes a reference into the registry, not a copy; the caller receives a new object without a
    // parent.
    return new ArgLinkage(*links);
}

ArgLinkage::ArgLinkage(const QList<ArgLink> &p_links)
    : m_links(p_links)
{
}

void ArgLinkage::apply(BlockArgBase *p_slot, int p_stage, ZVBlockBase *p_block)
{
    for (const ArgLink &link : m_links)
        if (link.onSetUp)
            link.onSetUp(link, p_slot, p_stage, p_block);
}

void ArgLinkage::notify(BlockArgBase *p_slot, ZVBlockBase *p_block)
{
    // onChange is called untested, unlike onSetUp, so every link in the registry must have one.
    for (const ArgLink &link : m_links)
        link.onChange(link, p_slot, p_block);
}
