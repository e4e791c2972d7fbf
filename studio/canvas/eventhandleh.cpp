/*
 * Supplies the layout-dependent parts of a drag for chains that run left to right: where a block
 * may join, which join is closest and where the marker goes. collectTargets fills m_candidates
 * with scene points, nearestTarget picks one from the list it is given, and placeIndicator reads
 * m_target, which has to be set before it runs. For stack blocks the kind number links these
 * steps: 0 is the right end of a block, 1 the front of a stack, 2 and 3 the first and second
 * mouth, 4 an empty C block closing around a stack.
 */
#include "eventhandleh.h"

#include "blockargbase.h"
#include "blockargh.h"
#include "blockjson.h"
#include "booleditor.h"
#include "dropdown.h"
#include "numbereditor.h"
#include "scriptspane.h"
#include "slotclicktable.h"
#include "tesseracomment.h"
#include "zvblockh.h"
#include "zvblockshapeh.h"

#include <cmath>

namespace eventhandle {

namespace {

const QColor kIndicatorColor(208, 0, 0);
const QColor kPopupColor(128, 102, 249);
constexpr int kChainHeight = 72;

// The cast drops fractions, so a height of 71.9 counts as 71.
int heightOf(const QGraphicsItem *p_item)
{
    return int(p_item->boundingRect().height());
}

int widthOf(const QGraphicsItem *p_item)
{
    return int(p_item->boundingRect().width());
}

bool isCShape(const ZVBlockBase *p_block)
{
    return p_block->outline() && p_block->outline()->isCShape();
}

}  // namespace

EventHandleH::EventHandleH(ScriptsPane *p_canvas) : EventHandleBase(p_canvas) {}

// The indicator is built once and kept; later calls only shrink it to 10 by 10, hide it and attach
// it again.
void EventHandleH::createIndicator()
{
    if (!m_indicator) {
        m_indicator = ZVBlockH::create(QString(), QStringLiteral(" "), kIndicatorColor, QString(), {}, nullptr);
        m_indicator->setZValue(1);
    }
    if (m_indicator->outline())
        m_indicator->outline()->setSize(10, 10);
    hideIndicator();
    attachToCanvas(m_indicator);
}

// Each point is where the dragged block's bottom left corner would land, because nearestTarget
// measures from that corner. A block 100 wide gets x = -95 in front of a stack, an overlap of 5.
void EventHandleH::collectTargets(ZVBlockBase *p_block)
{
    m_candidates.clear();
    // Nothing can follow a cap, so a dragged stack ending in one gets no front joins and, unless
    // it is an empty C block, only unoccupied ends and mouths.
    const bool capEnd = p_block->bottomBlock()->isCap();
    const bool emptyC = isCShape(p_block) && !p_block->subStack1();
    const int draggedWidth = widthOf(p_block);
    const int draggedMouth = p_block->outline() ? p_block->outline()->mouthTop() : 0;
    for (ZVBlockBase *c : m_view->topLevelBlocks()) {
        if (c == p_block || c == m_indicator)
            continue;
        if (p_block->isReporter()) {
            if (canAttach(p_block, c))
                collectAttachPoints(c);
            continue;
        }
        if (c->isReporter())
            continue;
        if (!capEnd && !c->isHat())
            m_candidates << AttachTarget{1, c, c->mapToScene(QPointF(-(draggedWidth - 5), heightOf(c)))};
        // Shifts the corner left by the mouth's offset so that the mouth meets the stack: an
        // offset of 40 gives x = -35.
        if (emptyC && !c->isHat())
            m_candidates << AttachTarget{4, c, c->mapToScene(QPointF(5 - draggedMouth, heightOf(c)))};
        if (!p_block->isHat())
            collectStackAttachPoints(p_block, c, capEnd && !emptyC);
    }
}

// Walks the chain and recurses into both mouths, so nested joins are offered too. With p_onlyFree
// set, a join that already holds a block is skipped, but the blocks inside it are still visited.
void EventHandleH::collectStackAttachPoints(ZVBlockBase *p_dragged, ZVBlockBase *p_first, bool p_onlyFree)
{
    for (ZVBlockBase *p = p_first; p; p = p->nextBlock()) {
        ZVBlockShapeBase *outline = p->outline();
        if (!outline)
            continue;
        const int h = heightOf(p);
        if (!p->isCap() && (!p_onlyFree || !p->nextBlock()))
            m_candidates << AttachTarget{0, p, p->mapToScene(QPointF(outline->nextBlockY() - 3, h))};
        if (outline->isCShape() && (!p_onlyFree || !p->subStack1()))
            m_candidates << AttachTarget{2, p, p->mapToScene(QPointF(outline->mouthTop(), h))};
        if (outline->isIfElseShape() && (!p_onlyFree || !p->subStack2()))
            m_candidates << AttachTarget{3, p, p->mapToScene(QPointF(outline->elseMouthTop(), h))};
        if (p->subStack1())
            collectStackAttachPoints(p_dragged, p->subStack1(), p_onlyFree);
        if (p->subStack2())
            collectStackAttachPoints(p_dragged, p->subStack2(), p_onlyFree);
    }
}

AttachTarget EventHandleH::nearestTarget(ZVBlockBase *p_block, const QList<AttachTarget> &p_candidates)
{
    const int threshold = p_block->isReporter() ? 15 : 30;
    int best = 100000;
    AttachTarget chosen;
    const QPointF r = p_block->scenePos();
    const qreal bottom = r.y() + p_block->boundingRect().height();
    for (const AttachTarget &point : p_candidates) {
        // Sideways distance counts half. A point 40 across and 5 down scores 25, which is within
        // reach for a stack block (30) but not for a reporter (15). On a tie the earlier candidate
        // stays, and with none in reach a default AttachTarget is returned.
        const float dist = float(std::fabs((r.x() - point.point.x()) * 0.5) + std::fabs(bottom - point.point.y()));
        if (best > dist && threshold > dist && argAcceptsReporter(p_block, point.item, point.kind)) {
            best = int(dist);
            chosen = point;
        }
    }
    return chosen;
}

void EventHandleH::placeIndicator(ZVBlockBase *p_block)
{
    if (!m_indicator || !m_indicator->outline())
        return;
    m_indicator->show();
    ZVBlockShapeBase *outline = m_indicator->outline();
    const QPointF p = m_target.point;
    if (p_block->isReporter()) {
        m_indicator->setPos(p);
        if (dynamic_cast<ZVBlockBase *>(m_target.item) || dynamic_cast<BlockArgBase *>(m_target.item))
            outline->copyShapeFrom(m_target.item, true, false, QSize());
        return;
    }
    // Points lie at the bottom edge of the target, so each case subtracts a height to get the
    // indicator's top. For kind 4, a target 72 high with its bottom at 300 gives 300 - 87 = 213,
    // 15 above the target.
    const int k = m_target.kind;
    switch (k) {
    case 0: m_indicator->setPos(p.x() + 5, p.y() - kChainHeight); break;
    case 1: m_indicator->setPos(p.x() - 5, p.y() - heightOf(p_block)); break;
    case 4: m_indicator->setPos(p.x() - 5, p.y() - (heightOf(m_target.item) + 15)); break;
    default: m_indicator->setPos(p.x() - 5, p.y() - kChainHeight); break;
    }
    // Only kind 4 passes a size, taken from the target, so m_target.item must be set for it.
    const QSize size = k == 4 ? QSize(widthOf(m_target.item), heightOf(m_target.item)) : QSize();
    outline->copyShapeFrom(p_block, false, k != 1 && k != 4, size);
}

QGraphicsItem *EventHandleH::pickItem(const MouseEvent &p_event)
{
    // A hit is often a child such as a slot, so each listed item is followed up to its nearest
    // block or comment; the first one found in list order wins.
    for (QGraphicsItem *listed : p_event.items)
        for (QGraphicsItem *item = listed; item; item = item->parentItem())
            if (dynamic_cast<ZVBlockBase *>(item) || dynamic_cast<TesseraComment *>(item))
                return item;
    return nullptr;
}

void EventHandleH::clickArgument(BlockArgBase *p_arg)
{
    const QString &kind = p_arg->kind();
    if (kind == QLatin1String("b")) {
        m_boolEditor = BoolEditor::popup(p_arg, p_arg->menuName(), kPopupColor, m_view->scriptRoot());
        return;
    }
    if (kind == QLatin1String("n")) {
        if (m_numberEditor)
            m_numberEditor->showForArg(p_arg);
        return;
    }
    if (kind == QLatin1String("idd") || kind == QLatin1String("tdd")) {
        const QString &menu = p_arg->menuName();
        if (menu == QLatin1String("null"))
            return;
        int columns = 0;
        // Columns stay 0 for other slot classes and when the key is missing.
        if (auto *slot = dynamic_cast<BlockArgH *>(p_arg))
            columns = argSpecInt(slot->description(), QStringLiteral("columns"));
        // The cache is keyed by menu name alone, so the slot that first opens a menu decides the
        // dropdown's class and the columns passed to create.
        Dropdown *dropdown = Dropdown::cached(menu);
        if (!dropdown) {
            if (kind == QLatin1String("idd"))
                dropdown = ImageDropdown::create(p_arg, menu, kPopupColor, columns, m_view->scriptRoot());
            else
                dropdown = TextDropdown::create(p_arg, menu, kPopupColor, columns, m_view->scriptRoot());
            dropdown->loadMenu(menu);
            Dropdown::cache(menu, dropdown);
        }
        dropdown->showForArg(p_arg);
        m_dropdown = dropdown;
        return;
    }
    // Menus, colour and LED slots open as on stacked blocks; colour and LED
    // slots outside a block (in the palette) ignore clicks.
    if ((kind == QLatin1String("c") || kind == QLatin1String("l")) && !p_arg->block())
        return;
    SlotClickTable::open(p_arg);
}

} // namespace eventhandle
