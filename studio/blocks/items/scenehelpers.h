#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QPointF>
#include <QString>
#include <QVariant>

#include <QList>

class QGraphicsScene;
class QGraphicsView;
class QPainterPath;

// HSL lightness times p_factor, capped at 1; the result is always opaque.
QColor scaleLightness(const QColor &p_color, double p_factor);

// Whether p_text is the short ASCII word p_letters ("r", "cf"), as p_text ==
// QLatin1String(p_letters) says, without a call: blocks and slots compare their type
// and kind letters many times each while a program is built.
inline bool isLetters(const QString &p_text, const char *p_letters)
{
    int i = 0;
    for (; p_letters[i]; ++i)
        if (i >= p_text.size() || p_text.at(i) != QLatin1Char(p_letters[i]))
            return false;
    return i == p_text.size();
}

// Keeps an item inside the visible part of a view: 5 px from its left and top
// edges, the given margins from its right and bottom edges. A null view means
// the view of the script canvas the item lies on.
void clampIntoView(QGraphicsItem *p_item, int p_rightMargin, int p_bottomMargin, QGraphicsView *p_view);

// The items of the scene that have no parent, in no set order. Read from the
// scene's own list: asking the scene for its items walks every one of them.
QList<QGraphicsItem *> sceneTopLevelItems(QGraphicsScene *p_scene);

// An item's answer to a change, for items that adjust none: the value itself, the
// new scene as a QObject pointer, or nothing where Qt does not read the answer. The
// base item answers every change with a copy of the value, and copying a variant
// that holds an item or scene pointer takes the type registry's lock: building a
// program paid for it several times per item.
QVariant itemChangeAnswer(QGraphicsItem::GraphicsItemChange p_change, const QVariant &p_value);

// p_child->setParentItem(p_parent) for blocks and slots, whose item changes only
// answer (itemChangeAnswer): Qt then tells no item of the change. Each of its notices
// carries an item pointer in a variant, created, copied and dropped through the type
// registry's lock: most of what hanging a slot or a block costs. Any other item, as
// the child, its parent or the parent it leaves, is hung through setParentItem.
void hangItem(QGraphicsItem *p_child, QGraphicsItem *p_parent);

// Whether the item's scene is shown by the script canvas.
bool isInScriptsPane(const QGraphicsItem *p_item);

// Quadratic curve from the path's current point (x1, y1) to (x2, y2), its control
// point pushed sideways by k times the chord; k 0.42 over 3 px rounds a corner.
void bentQuadTo(QPainterPath &p_path, qreal p_x1, qreal p_y1, qreal p_x2, qreal p_y2, qreal p_k);
void bentQuadTo(QPainterPath &p_path, const QPointF &p_to, qreal p_k);

// p_point moved p_length along p_direction.
QPointF offsetAlong(const QPointF &p_direction, const QPointF &p_point, qreal p_length);

// Scene position of a pop-up under a slot, kept inside the canvas view.
QPointF popupPosition(const QGraphicsItem *p_slot, const QGraphicsItem *p_popup);
