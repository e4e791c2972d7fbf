/*
 * Builds a menu entry from a background, a check mark and a label as child items, and turns a
 * mouse release into a pick. The menu supplies the colour and the least height, and later calls
 * setSize so that its entries share one width. Hovering only recolours the children. A release on
 * an enabled entry hands the key to the menu, which closes and deletes the entry with it.
 */
#include "menuitem.h"

#include "menu.h"
#include "qgraphicslabel.h"
#include "scenehelpers.h"
#include "scriptcanvashooks.h"

#include <QBrush>
#include <QGraphicsPolygonItem>
#include <QGraphicsSceneMouseEvent>
#include <QPen>

// The text stands in for an empty key, so the callback still learns which entry was picked. p_menu
// must not be null, as its height and colour are read here.
MenuItem::MenuItem(Menu *p_menu, const QString &p_text, const QString &p_key, bool p_enabled,
                   QGraphicsItem *p_parent)
    : QGraphicsObject(p_parent), m_menu(p_menu), m_key(p_key.isEmpty() ? p_text : p_key), m_enabled(p_enabled)
{
    setAcceptHoverEvents(true);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    m_background = new QGraphicsPolygonItem(this);

    m_checkMark = new QGraphicsPolygonItem(QPolygonF({QPointF(0, 6), QPointF(5, 12), QPointF(12.5, 0.5),
                                                      QPointF(12, 0), QPointF(5, 9), QPointF(0, 5.5)}),
                                           this);
    m_checkMark->setBrush(m_checkColor);
    m_checkMark->setPen(QPen(m_checkColor));
    m_checkMark->setPos(6, 8);

    m_label = new QGraphicsLabel(p_text);
    m_label->setParentItem(this);
    m_label->setPos(m_leftPadding, 0);
    // The natural width, from which the menu finds its widest entry: a label 60 wide gives 22 + 60
    // + 10 = 92.
    m_width = int(m_leftPadding + m_label->boundingRect().width() + m_rightPadding);
    m_height = qMax(int(m_label->boundingRect().height()), p_menu->itemHeight());
    paintBackground(p_menu->color());
}

void MenuItem::paintBackground(const QColor &p_color)
{
    m_background->setBrush(p_color);
    m_background->setPen(QPen(p_color));
    m_background->setPolygon(QPolygonF(QRectF(0, 0, m_width, m_height)));
}

void MenuItem::setSize(int p_width, int p_minHeight)
{
    // boundingRect follows the background polygon, which paintBackground replaces below, so the
    // scene must be told first.
    prepareGeometryChange();
    m_width = p_width;
    const int labelHeight = int(m_label->boundingRect().height());
    m_height = qMax(labelHeight, p_minHeight);
    // Centres the label: a height of 30 and a label of 20 give y = 5.
    const int y = (m_height - labelHeight) / 2;
    m_label->setPos(m_leftPadding, y < 1 ? 0 : y);
    paintBackground(m_menu->color());
}

void MenuItem::setHighlighted(bool p_on)
{
    // Disabled entries keep their plain colours under the mouse.
    if (!m_enabled)
        return;
    const QColor color = m_menu->color();
    if (p_on) {
        paintBackground(scaleLightness(color, 1.25));
        m_label->setBrush(scaleLightness(color, 0.3));
        if (m_checkMark->isVisible()) {
            m_checkMark->setBrush(scaleLightness(color, 0.5));
            m_checkMark->setPen(QPen(scaleLightness(color, 0.5)));
        }
    } else {
        paintBackground(color);
        m_label->setBrush(QColor(255, 255, 255));
        if (m_checkMark->isVisible()) {
            m_checkMark->setBrush(m_checkColor);
            m_checkMark->setPen(QPen(m_checkColor));
        }
    }
}

void MenuItem::setChecked(bool p_on)
{
    m_checkMark->setVisible(p_on);
}

QRectF MenuItem::boundingRect() const
{
    // The polygon's rectangle includes its outline, so it can be a little larger than m_width by
    // m_height. Menu::layoutItems measures entries by it.
    return m_background->boundingRect();
}

void MenuItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}

void MenuItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    setHighlighted(true);
}

void MenuItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    setHighlighted(false);
}

void MenuItem::mousePressEvent(QGraphicsSceneMouseEvent *p_event)
{
    // Accepting the press makes this item the mouse grabber, which brings it the release. An
    // ignored press goes on to the items beneath.
    if (m_enabled)
        p_event->accept();
    else
        p_event->ignore();
}

void MenuItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event)
{
    if (!m_enabled)
        return;
    QGraphicsObject::mouseReleaseEvent(p_event);
    // Has to come before selectKey, because the canvas is looked up through this item.
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(this))
        canvas->markGestureConsumed();
    // Deletes this item with its menu: nothing may touch it afterwards.
    m_menu->selectKey(m_key);
}
