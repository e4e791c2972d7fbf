/*
 * Helpers shared by the canvas items: shading colours, placing items and popups within the visible
 * view, drawing bent path segments, and working on Qt's item tree directly. The placing functions
 * turn the view's edges into scene coordinates, so scrolling and zoom are accounted for.
 * sceneTopLevelItems and hangItem use Qt's private classes and are tied to their layout.
 * scaleLightness keeps its answers in static storage shared by its callers, so it belongs on one
 * thread.
 */
#include "scenehelpers.h"

#include "blockargbase.h"
#include "scriptcanvashooks.h"
#include "zvblockbase.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineF>
#include <QPainterPath>
#include <private/qgraphicsitem_p.h>
#include <private/qgraphicsscene_p.h>

#include <algorithm>
#include <cmath>

namespace {

// Lightness stops at 1: factor 1.2 takes 0.9 to 1, which is white. Alpha is read but not passed
// on, so the shade is opaque.
QColor computeScaledLightness(const QColor &p_color, double p_factor)
{
    qreal h = 0, s = 0, l = 0, a = 0;
    p_color.getHslF(&h, &s, &l, &a);
    l = std::min(1.0, p_factor * l);
    return QColor::fromHslF(h, s, l, 1.0);
}

// Whether the two colours hold the same components in the same spec (QColor's
// equality lets HSL hues differ a little): RGB and HSL colours only.
bool sameComponents(const QColor &p_a, const QColor &p_b)
{
    if (p_a.spec() != p_b.spec())
        return false;
    if (p_a.spec() == QColor::Rgb)
        return p_a.rgba64() == p_b.rgba64();
    if (p_a.spec() != QColor::Hsl)
        return false;
    qreal a[4];
    qreal b[4];
    p_a.getHslF(&a[0], &a[1], &a[2], &a[3]);
    p_b.getHslF(&b[0], &b[1], &b[2], &b[3]);
    return std::equal(a, a + 4, b);
}

} // namespace

QColor scaleLightness(const QColor &p_color, double p_factor)
{
    // Every block and slot shades its colour so, from a few colours: the last answers
    // are kept by the colour as it is held (its spec and components) and the factor.
    struct Answer
    {
        QColor color;
        double factor = 0;
        QColor shade;
    };
    constexpr int kKept = 16;
    // Unfilled places hold an invalid colour, whose spec sameComponents turns down, so even factor
    // 0 finds no answer in them.
    static Answer answers[kKept];
    static int next = 0;
    // sameComponents could not find these specs again, and storing them would only push out useful
    // answers.
    if (p_color.spec() != QColor::Rgb && p_color.spec() != QColor::Hsl)
        return computeScaledLightness(p_color, p_factor);
    for (const Answer &answer : answers)
        if (answer.factor == p_factor && sameComponents(answer.color, p_color))
            return answer.shade;
    // The places are refilled in turn, so the seventeenth new answer replaces the first.
    Answer &answer = answers[next];
    next = (next + 1) % kKept;
    answer = {p_color, p_factor, computeScaledLightness(p_color, p_factor)};
    return answer.shade;
}

// The list is returned by value, so a caller may add or remove scene items while going through it.
QList<QGraphicsItem *> sceneTopLevelItems(QGraphicsScene *p_scene)
{
    if (!p_scene)
        return {};
    return static_cast<QGraphicsScenePrivate *>(QObjectPrivate::get(p_scene))->topLevelItems;
}

void clampIntoView(QGraphicsItem *p_item, int p_rightMargin, int p_bottomMargin, QGraphicsView *p_view)
{
    QGraphicsView *view = p_view ? p_view : ScriptCanvasHooks::viewOf(p_item);
    if (!p_item || !view)
        return;
    const QPointF topLeft = view->mapToScene(QPoint(5, 5));
    const QPointF bottomRight =
        view->mapToScene(QPoint(view->width() - p_rightMargin, view->height() - p_bottomMargin));
    const QRectF bounds = p_item->boundingRect();
    // The maximum is taken last, so the left edge wins when the item is too wide. With 5 to 300
    // visible, an item at 250 moves to 200 if 100 wide and to 5 if 400 wide.
    const qreal x = std::max(topLeft.x(), std::min(p_item->x(), bottomRight.x() - bounds.width()));
    const qreal y = std::max(topLeft.y(), std::min(p_item->y(), bottomRight.y() - bounds.height()));
    p_item->setPos(x, y);
}

bool isInScriptsPane(const QGraphicsItem *p_item)
{
    if (!p_item || !p_item->scene())
        return false;
    QGraphicsView *canvas = ScriptCanvasHooks::viewOf(p_item);
    return canvas && p_item->scene()->views().contains(canvas);
}

// The control point is the middle of the segment moved sideways by k times its length: from (0, 0)
// to (10, 0) with k 0.42 it is (5, -4.2). The path must already stand at the first point, as
// quadTo starts from its current position.
void bentQuadTo(QPainterPath &p_path, qreal p_x1, qreal p_y1, qreal p_x2, qreal p_y2, qreal p_k)
{
    const float x1 = float(p_x1), y1 = float(p_y1), x2 = float(p_x2), y2 = float(p_y2), k = float(p_k);
    const float cx = (x1 + x2) / 2 + (y2 - y1) * k;
    const float cy = (y1 + y2) / 2 - (x2 - x1) * k;
    p_path.quadTo(cx, cy, x2, y2);
}

void bentQuadTo(QPainterPath &p_path, const QPointF &p_to, qreal p_k)
{
    const QPointF from = p_path.currentPosition();
    bentQuadTo(p_path, from.x(), from.y(), p_to.x(), p_to.y(), p_k);
}

// Direction (3, 4), point (10, 10) and length 5 give (13, 14). A direction of no length returns
// the point as it is, which avoids dividing by zero.
QPointF offsetAlong(const QPointF &p_direction, const QPointF &p_point, qreal p_length)
{
    const float len = float(std::hypot(p_direction.x(), p_direction.y()));
    if (len <= 0)
        return p_point;
    return QPointF(float(p_point.x()) + float(p_direction.x()) / len * float(p_length),
                   float(p_point.y()) + float(p_direction.y()) / len * float(p_length));
}

QPointF popupPosition(const QGraphicsItem *p_slot, const QGraphicsItem *p_popup)
{
    const QPointF p = p_slot->mapToScene(QPointF(0, 0));
    const QRectF slotRect = p_slot->boundingRect();
    const qreal w = slotRect.width(), h = slotRect.height();
    const QRectF popupRect = p_popup->boundingRect();
    const qreal popupW = popupRect.width(), popupH = popupRect.height();
    const qreal x0 = std::trunc(p.x() + w / 2 - popupW / 2);
    const qreal y0 = p.y() + h + 10;

    // Without a view these bounds are wide enough that the popup stays centred below the slot.
    QPointF topLeft(-1e9, -1e9), bottomRight(1e9, 1e9);
    if (QGraphicsView *view = ScriptCanvasHooks::viewOf(p_slot)) {
        topLeft = view->mapToScene(QPoint(5, 5));
        bottomRight = view->mapToScene(QPoint(view->width() - 18, view->height() - 28));
    }
    qreal x;
    // Below the slot is preferred, then its left side if the popup and a gap of 10 fit there, then
    // its right. For a slot at x 100, 40 wide, a popup 60 wide gets 90 below, 30 on the left or
    // 150 on the right.
    if (y0 <= bottomRight.y() - popupH)
        x = std::max(topLeft.x(), std::min(x0, bottomRight.x() - popupW));
    else if (popupW + topLeft.x() + 10 <= p.x())
        x = p.x() - popupW - 10;
    else
        x = p.x() + w + 10;
    const qreal y = std::max(topLeft.y(), std::min(y0, bottomRight.y() - popupH));
    return QPointF(std::trunc(x), y);
}

void hangItem(QGraphicsItem *p_child, QGraphicsItem *p_parent)
{
    const auto onlyAnswers = [](const QGraphicsItem *p_item) {
        return !p_item || p_item->type() == ZVBlockBase::Type || p_item->type() == BlockArgBase::Type;
    };
    if (p_child == p_parent || p_child->parentItem() == p_parent)
        return;
    // The child and both its old and new parent must be blocks, arguments or null; an item of
    // another type may act on the notices, so setParentItem sends them. A block or argument that
    // starts to act on them no longer fits onlyAnswers.
    if (!onlyAnswers(p_child) || !onlyAnswers(p_parent) || !onlyAnswers(p_child->parentItem())) {
        p_child->setParentItem(p_parent);
        return;
    }
    // As Qt hangs an item it deletes: the same work, without the notices.
    QGraphicsItemPrivate::get(p_child)->setParentItemHelper(p_parent, nullptr, nullptr);
}

QVariant itemChangeAnswer(QGraphicsItem::GraphicsItemChange p_change, const QVariant &p_value)
{
    switch (p_change) {
    case QGraphicsItem::ItemChildAddedChange:
    case QGraphicsItem::ItemChildRemovedChange:
    case QGraphicsItem::ItemParentHasChanged:
    case QGraphicsItem::ItemSceneHasChanged:
        // These tell of something already done and Qt ignores the answer, so copying the value is
        // spared.
        return QVariant();
    case QGraphicsItem::ItemSceneChange:
        // The scene reads its answer with qvariant_cast, which takes any QObject pointer
        // of its type: one of the built-in type is copied, read and dropped without the
        // registry.
        if (p_value.userType() == qMetaTypeId<QGraphicsScene *>())
            return QVariant::fromValue<QObject *>(*static_cast<QGraphicsScene *const *>(p_value.constData()));
        return p_value;
    // For changes still to come, such as a new position, Qt takes the answer as the value to use,
    // so it must be handed back.
    default:
        return p_value;
    }
}
