/*
 * Finds where a dragged block can snap, shows that place and picks what a press has hit.
 * collectTargets() fills m_candidates with scene points, nearestTarget() chooses one for the base
 * class to keep in m_target, and placeIndicator() draws the preview from it. The kind of a target
 * links these steps: for stack blocks 0 is below, 1 above, 2 and 3 the first and second mouth, and
 * 4 wraps the target; reporters go by the item and point of a slot instead.
 */
#include "eventhandle.h"

#include "blockargbase.h"
#include "blockjson.h"
#include "dropdown.h"
#include "slotclicktable.h"
#include "rawcode.h"
#include "scriptspane.h"
#include "tesseracomment.h"
#include "zvblockbase.h"
#include "zvblockshapebase.h"

#include <QGraphicsRectItem>
#include <QMouseEvent>
#include <QSet>

#include <cmath>

namespace eventhandle {

namespace {

const QColor kIndicatorColor(208, 0, 0);
const QColor kLedColorDropdown(128, 102, 249);
constexpr int kNotchOverlap = 5;
constexpr int kMouthInset = 15;

const QSet<int> &cShapeKinds()
{
    static const QSet<int> kinds = {ZVBlockShapeBase::CBlock, ZVBlockShapeBase::CCap, ZVBlockShapeBase::IfElse};
    return kinds;
}

bool isCShape(const ZVBlockBase *p_block)
{
    return p_block->outline() && p_block->outline()->isCShape();
}

} // namespace

EventHandle::EventHandle(ScriptsPane *p_canvas) : EventHandleBase(p_canvas) {}

void EventHandle::createIndicator()
{
    // Made once and then reused: later calls shrink it to 10 by 10, hide it and attach it again.
    // After resetForClear() has nulled the pointer, a new one is made.
    if (!m_indicator) {
        m_indicator = createBlockItem(QString(), QStringLiteral(" "), kIndicatorColor, QString(), {}, nullptr);
        m_indicator->setZValue(1);
    }
    if (m_indicator->outline())
        m_indicator->outline()->setSize(10, 10);
    m_indicator->hide();
    attachToCanvas(m_indicator);
}

void EventHandle::placeIndicator(ZVBlockBase *p_block)
{
    if (!m_indicator || !m_indicator->outline())
        return;
    m_indicator->show();
    const QPointF p = m_target.point;
    ZVBlockShapeBase *outline = m_indicator->outline();
    // A reporter's preview takes the shape of the slot it would fill, not that of the dragged
    // block.
    if (p_block->isReporter()) {
        m_indicator->setPos(p);
        outline->copyShapeFrom(m_target.item, true, false, QSize(-1, -1));
        return;
    }
    switch (m_target.kind) {
    case 0:
        m_indicator->setPos(p + QPointF(0, kNotchOverlap));
        outline->copyShapeFrom(p_block, false, true, QSize(0, 0));
        break;
    case 1:
        m_indicator->setPos(p + QPointF(0, -kNotchOverlap));
        outline->copyShapeFrom(p_block, false, false, QSize(0, 0));
        break;
    case 2:
    case 3:
        m_indicator->setPos(p + QPointF(0, -kNotchOverlap));
        outline->copyShapeFrom(p_block, false, true, QSize(0, 0));
        break;
    case 4: {
        auto *target = dynamic_cast<ZVBlockBase *>(m_target.item);
        // The wrapping preview has to reach around the target, so it is given the target's outline
        // height, or 0 without an outline.
        const int h = target && target->outline() ? int(target->outline()->height()) : 0;
        m_indicator->setPos(p + QPointF(0, -kNotchOverlap));
        outline->copyShapeFrom(p_block, false, false, QSize(0, h));
        break;
    }
    default:
        break;
    }
}

void EventHandle::collectTargets(ZVBlockBase *p_block)
{
    m_candidates.clear();
    // A stack that ends in a cap can have nothing below it, so it gets no place above another
    // block.
    const bool endsWithCap = p_block->bottomBlock()->isCap();
    const bool canWrap = isCShape(p_block) && !p_block->subStack1();
    const int ownHeight = p_block->outline() ? p_block->outline()->height() : 0;
    const int mouthTop = p_block->outline() ? p_block->outline()->mouthTop() : 0;
    ZVBlockBase *hat = m_view->startHat();
    for (ZVBlockBase *target : m_view->topLevelBlocks()) {
        if (target == p_block || target == m_indicator || (target == hat && !hat->isVisible()))
            continue;
        if (p_block->isReporter()) {
            if (canAttach(p_block, target))
                collectAttachPoints(target);
            continue;
        }
        if (target->isReporter())
            continue;
        // The dragged block would sit on top of the target: with a height of 60 the point lies 60
        // - 5 = 55 above the target's origin.
        if (!endsWithCap && !target->isHat())
            m_candidates << AttachTarget{1, target, target->mapToScene(QPointF(0, -(ownHeight - kNotchOverlap)))};
        // Puts the dragged mouth around the target: with mouthTop 30 the point is (-15, 5 - 30) =
        // (-15, -25) from the target's origin.
        if (canWrap && !target->isHat())
            m_candidates << AttachTarget{4, target, target->mapToScene(QPointF(-kMouthInset, 5 - mouthTop))};
        // A hat can only go on top of another stack, so the places below and inside blocks are
        // left out.
        if (p_block->isHat())
            continue;
        // A stack ending in a cap may not push blocks down, so only empty places count, unless its
        // own empty mouth can take the blocks in.
        collectStackPoints(target, endsWithCap && !canWrap);
    }
}

void EventHandle::collectStackPoints(ZVBlockBase *p_block, bool p_freeOnly)
{
    if (p_block)
        collectStackPoints(p_block, p_block->sceneTransform(), p_freeOnly);
}

void EventHandle::collectStackPoints(ZVBlockBase *p_block, QTransform p_toScene, bool p_freeOnly)
{
    // Each block hangs under the one above: its way to the scene is carried down the
    // stack, as asking each block for it would walk up the whole stack every time.
    for (ZVBlockBase *block = p_block; block; ) {
        ZVBlockShapeBase *outline = block->outline();
        if (outline) {
            if (!block->isCap() && (!p_freeOnly || !block->nextBlock()))
                m_candidates << AttachTarget{0, block, p_toScene.map(QPointF(0, outline->nextBlockY() - 3))};
            if (outline->isCShape() && (!p_freeOnly || !block->subStack1()))
                m_candidates << AttachTarget{2, block, p_toScene.map(QPointF(kMouthInset, outline->mouthTop()))};
            if (outline->isIfElseShape() && (!p_freeOnly || !block->subStack2()))
                m_candidates << AttachTarget{3, block, p_toScene.map(QPointF(kMouthInset, outline->elseMouthTop()))};
        }
        // Only the mouths recurse; the blocks below are taken by the loop, so a long stack doesn't
        // deepen the call stack.
        for (ZVBlockBase *sub : {block->subStack1(), block->subStack2()})
            if (sub)
                collectStackPoints(sub, sub->itemTransform(block) * p_toScene, p_freeOnly);
        ZVBlockBase *next = block->nextBlock();
        // Qt applies the left factor first: from the next block to this one, then on to the scene.
        if (next)
            p_toScene = next->itemTransform(block) * p_toScene;
        block = next;
    }
}

AttachTarget EventHandle::nearestTarget(ZVBlockBase *p_block, const QList<AttachTarget> &p_candidates)
{
    const int threshold = p_block->isReporter() ? 15 : 30;
    int best = 100000;
    AttachTarget chosen;
    const QPointF q = p_block->pos();
    for (const AttachTarget &c : p_candidates) {
        // Sideways distance counts half: 20 down and 12 across give 20 + 6 = 26, near enough for a
        // stack block (30) but not for a reporter (15).
        const float d = float(std::fabs(q.y() - c.point.y()) + std::fabs((q.x() - c.point.x()) * 0.5));
        if (d < best && d < threshold && argAcceptsReporter(p_block, c.item, c.kind)) {
            best = int(d);
            chosen = c;
        }
    }
    return best < threshold ? chosen : AttachTarget();
}

QGraphicsItem *EventHandle::pickItem(const MouseEvent &p_event)
{
    const QPointF press = p_event.event ? m_view->mapToScene(p_event.event->pos()) : m_pressScenePos;
    for (QGraphicsItem *listed : p_event.items) {
        for (QGraphicsItem *item = listed; item; item = item->parentItem()) {
            if (auto *block = dynamic_cast<ZVBlockBase *>(item)) {
                ZVBlockShapeBase *outline = block->outline();
                // A press in the open mouth of a C-shaped block lies outside its outline, so the
                // search goes on with the next item under the pointer.
                if (outline && cShapeKinds().contains(outline->kind())
                    && !outline->containsPoint(block->mapFromScene(press) - outline->pos()))
                    break;
                return block;
            }
            if (dynamic_cast<TesseraComment *>(item))
                return item;
            if (auto *code = dynamic_cast<RawCode *>(item))
                if (code->isResizeCursor())
                    return code;
        }
    }
    return nullptr;
}

void EventHandle::clickArgument(BlockArgBase *p_arg)
{
    const QString &kind = p_arg->kind();
    // Colour and LED slots outside a block (in a palette) ignore clicks.
    if ((kind == QLatin1String("c") || kind == QLatin1String("l")) && !p_arg->block())
        return;
    if (SlotClickTable::actionFor(kind, p_arg->menuName()) != SlotClickTable::LedColorDropdown) {
        SlotClickTable::open(p_arg);
        return;
    }
    const QString &menu = p_arg->menuName();
    // One dropdown per menu name is kept and reused, so showForArg() has to be told the argument
    // on each click.
    Dropdown *dropdown = Dropdown::cached(menu);
    if (!dropdown) {
        dropdown = ColorDropdown::create(p_arg, menu, kLedColorDropdown, 4, m_view->scriptRoot());
        dropdown->loadMenu(menu);
        Dropdown::cache(menu, dropdown);
    }
    dropdown->showForArg(p_arg);
    m_dropdown = dropdown;
}

} // namespace eventhandle
