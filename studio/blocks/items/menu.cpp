/*
 * Shows a popup list of entries in a view's scene, scrolls it by whole entries and reports the
 * chosen key. Entries are added first; showAt then closes the view's other menus, lists this one
 * in a registry by view, sizes the entries and attaches those that fit. Entries scrolled away have
 * neither parent nor scene, so the menu must delete them itself. A pick goes through selectKey,
 * which runs the callback and then deletes the menu by closing what the registry lists for the
 * view.
 */
#include "menu.h"

#include "menuitem.h"
#include "roundedrectitem.h"
#include "scenehelpers.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QMap>
#include <QPainter>
#include <QPropertyAnimation>

namespace {

// Shared by all menus. The guarded pointers turn null when a menu is deleted by someone else, such
// as its scene, so readers check each one.
QMap<QGraphicsView *, QList<QPointer<Menu>>> &menuRegistry()
{
    static QMap<QGraphicsView *, QList<QPointer<Menu>>> registry;
    return registry;
}

QGraphicsDropShadowEffect *shadow(const QPointF &p_offset)
{
    auto *effect = new QGraphicsDropShadowEffect();
    effect->setBlurRadius(16);
    effect->setColor(QColor(0, 0, 0, 70));
    effect->setOffset(p_offset);
    return effect;
}

// Takes an item out of the menu and its scene while it is scrolled away.
void detach(QGraphicsItem *p_item)
{
    // Clearing the parent leaves the item in the scene as a top-level item, so it has to be
    // removed from there as well.
    p_item->setParentItem(nullptr);
    if (p_item->scene())
        p_item->scene()->removeItem(p_item);
    p_item->hide();
}

} // namespace

Menu::Menu(std::function<void(const QString &)> p_onSelect, const QString &, const QColor &p_color,
           int p_itemHeight, QGraphicsItem *p_parent)
    : QGraphicsObject(p_parent), m_onSelect(std::move(p_onSelect)), m_itemHeight(p_itemHeight), m_color(p_color)
{
    setGraphicsEffect(shadow(QPointF(4, 4)));
    m_background = new RoundedRectItem(this);
    m_background->setPos(0, 0);
    m_background->setPen(Qt::NoPen);
    m_background->setGraphicsEffect(shadow(QPointF(-2, -2)));
    m_background->setColor(p_color);
}

Menu::~Menu()
{
    // Takes the menu out of whichever view's list holds it, so no null entry stays behind.
    for (auto &list : menuRegistry())
        list.removeAll(QPointer<Menu>(this));
    // Attached entries are children and go with the base class destructor; only the detached ones
    // are left to delete here, and deleting both kinds through the tree is not possible.
    for (MenuItem *item : qAsConst(m_items))
        if (item->parentItem() != this)
            delete item;
    for (QGraphicsPolygonItem *arrow : {m_upArrow, m_downArrow})
        if (arrow && arrow->parentItem() != this)
            delete arrow;
}

MenuItem *Menu::addItem(const QString &p_text, const QString &p_key, bool p_enabled, bool p_checked)
{
    // Created without a parent: scrollBy attaches it once it falls in the visible range.
    auto *item = new MenuItem(this, p_text, p_key, p_enabled, nullptr);
    item->setChecked(p_checked);
    m_items << item;
    return item;
}

void Menu::setColor(const QColor &p_color)
{
    m_color = p_color;
    m_background->setColor(p_color);
    m_background->update();
}

void Menu::watch(QObject *p_target)
{
    // A null m_watched alone could mean that no target was set or that it is gone; this flag lets
    // selectKey tell the two apart.
    m_watching = true;
    m_watched = p_target;
    if (p_target)
        connect(p_target, &QObject::destroyed, this, &Menu::closeForLostTarget);
}

void Menu::closeForLostTarget()
{
    // Leaves the registry at once, so openMenus no longer reports a menu that is about to go. The
    // deletion itself waits for the event loop, because this runs while the target is being
    // destroyed.
    for (auto &list : menuRegistry())
        list.removeAll(QPointer<Menu>(this));
    hide();
    deleteLater();
}

void Menu::showAt(QGraphicsView *p_view, int p_x, int p_y)
{
    m_view = p_view;
    // Must run before this menu joins the registry, since closeAll deletes every menu listed for
    // the view.
    closeAll(p_view);
    if (m_items.isEmpty())
        return;
    menuRegistry()[p_view] << QPointer<Menu>(this);
    layoutItems(p_view);
    // A delta of 0 attaches the first entries and sets the content height, so the menu has its
    // real size before it is placed.
    scrollBy(0);
    setPos(p_x, p_y);
    clampIntoView(this, 18, 28, p_view);
    auto *slide = new QPropertyAnimation(this, "y", this);
    slide->setDuration(100);
    // The slide starts from the clamped position: a menu placed at y = 40 ends at 50.
    slide->setStartValue(y());
    slide->setEndValue(y() + 10);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    if (p_view && p_view->scene())
        p_view->scene()->addItem(this);
}

void Menu::closeAll(QGraphicsView *p_view)
{
    auto it = menuRegistry().find(p_view);
    if (it == menuRegistry().end())
        return;
    // Each destructor edits the registry, so the loop walks a copy and the stored list is emptied
    // beforehand.
    const QList<QPointer<Menu>> menus = it.value();
    it.value().clear();
    for (const QPointer<Menu> &menu : menus)
        delete menu.data();
}

QList<Menu *> Menu::openMenus(QGraphicsView *p_view)
{
    QList<Menu *> menus;
    for (const QPointer<Menu> &menu : menuRegistry().value(p_view))
        if (menu)
            menus << menu.data();
    return menus;
}

void Menu::selectKey(const QString &p_key)
{
    // Kept in a local so that nothing after the callback reads a member; the callback may have
    // closed this menu already.
    QGraphicsView *view = m_view;
    if (m_watching && !m_watched) {
        closeAll(view);
        return;
    }
    if (m_onSelect)
        m_onSelect(p_key);
    closeAll(view);
}

QGraphicsPolygonItem *Menu::makeArrow(const QPolygonF &p_points)
{
    auto *arrow = new QGraphicsPolygonItem(p_points);
    arrow->setBrush(Qt::white);
    arrow->setPen(QPen(QColor(255, 255, 255)));
    return arrow;
}

void Menu::layoutItems(QGraphicsView *p_view)
{
    m_width = 0;
    // The widest entry must be known before any entry gets its final width, hence two passes.
    for (MenuItem *item : qAsConst(m_items))
        m_width = qMax(m_width, int(item->boundingRect().width()));
    int y = 0;
    for (MenuItem *item : qAsConst(m_items)) {
        item->setSize(m_width, m_itemHeight);
        item->setY(y);
        y += item->itemHeight();
    }
    // Leaves 50 of the view's height free and never exceeds 500: a view 400 high allows 350, one
    // 900 high allows 500.
    m_maxVisibleHeight = qMin(p_view ? p_view->height() - 50 : 500, 500);
    for (QGraphicsPolygonItem *arrow : {m_upArrow, m_downArrow})
        if (arrow && arrow->parentItem() != this)
            delete arrow;
    m_upArrow = makeArrow(QPolygonF({QPointF(0, 5), QPointF(5, 0), QPointF(10, 5)}));
    m_downArrow = makeArrow(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(5, 5)}));
    m_downArrow->setPos(m_width / 2 - 2, 0);
    m_upArrow->setPos(m_width / 2 - 2, 2);
}

void Menu::scrollBy(int p_delta)
{
    m_firstVisible += p_delta;
    // Rebuilds the whole child list on each scroll. childItems returns a copy, so detaching inside
    // the loop does not disturb it.
    for (QGraphicsItem *child : childItems())
        detach(child);
    // Goes back before the entries, because siblings of equal z value stack in the order they were
    // added.
    m_background->setParentItem(this);
    m_background->show();
    int y = 0;
    for (int i = m_firstVisible; i < m_items.size(); ++i) {
        MenuItem *item = m_items[i];
        item->setParentItem(this);
        item->setPos(5, y + 5);
        item->show();
        y += item->itemHeight();
        // Tested after the entry is placed, so the last one may pass the limit: with height 30 and
        // limit 100 the entries end at 30, 60, 90 and 120, and the fourth is still shown.
        if (y > m_maxVisibleHeight)
            break;
    }
    // boundingRect depends on m_contentHeight, so the scene is told before it changes.
    prepareGeometryChange();
    m_contentHeight = y;
    m_background->setRect(boundingRect());
    if (m_firstVisible > 0 && m_upArrow) {
        m_upArrow->setParentItem(this);
        m_upArrow->show();
    }
    if (!isLastItemShown() && m_downArrow) {
        m_downArrow->setY(boundingRect().height() - 5);
        m_downArrow->setParentItem(this);
        m_downArrow->show();
    }
}

// scrollBy leaves only visible entries attached, so the last entry's parent tells whether the end
// is reached. Both the down arrow and the wheel rely on this.
bool Menu::isLastItemShown() const
{
    return !m_items.isEmpty() && m_items.last()->parentItem() == this;
}

void Menu::wheelEvent(QGraphicsSceneWheelEvent *p_event)
{
    // One event moves one entry, however large its delta; scrolling stops at either end.
    if (p_event->delta() <= 0) {
        if (!isLastItemShown())
            scrollBy(1);
    } else if (m_firstVisible > 0) {
        scrollBy(-1);
    }
    // Accepted even when nothing moved, so the event is not passed on.
    p_event->accept();
}

QRectF Menu::boundingRect() const
{
    // Entries start 5 in from the left and the top, and the 10 adds the same room on the far
    // sides.
    return QRectF(0, 0, m_width + 10, m_contentHeight + 10);
}

void Menu::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    p_painter->save();
    p_painter->setPen(QPen(scaleLightness(m_color, 0.95), 1));
    p_painter->setBrush(m_color);
    p_painter->setRenderHint(QPainter::Antialiasing, true);
    p_painter->drawRoundedRect(boundingRect(), 3, 3);
    p_painter->restore();
}
