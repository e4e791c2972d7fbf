#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class MenuItem;
class QGraphicsPolygonItem;
class QGraphicsView;
class RoundedRectItem;

// A context or argument menu drawn as an item of the view's scene; a view shows
// at most one. Selecting an entry runs the callback with its key and closes the
// view's menus.
class Menu : public QGraphicsObject
{
    Q_OBJECT
public:
    Menu(std::function<void(const QString &)> p_onSelect, const QString &p_menuName, const QColor &p_color,
         int p_itemHeight, QGraphicsItem *p_parent = nullptr);
    ~Menu() override;

    MenuItem *addItem(const QString &p_text, const QString &p_key, bool p_enabled, bool p_checked);
    void setColor(const QColor &p_color);
    void showAt(QGraphicsView *p_view, int p_x, int p_y);
    static void closeAll(QGraphicsView *p_view);
    static QList<Menu *> openMenus(QGraphicsView *p_view);

    // The block or slot the callback acts on. When it is destroyed while the menu
    // is open (a keyboard undo), the menu closes and the callback never runs.
    void watch(QObject *p_target);

    void selectKey(const QString &p_key);
    void layoutItems(QGraphicsView *p_view);
    void scrollBy(int p_delta);
    bool isLastItemShown() const;
    void setItemHeight(int p_height) { m_itemHeight = p_height; }

    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    int itemHeight() const { return m_itemHeight; }
    QColor color() const { return m_color; }
    const QList<MenuItem *> &items() const { return m_items; }
    // Scrolling: the first entry shown, the most height the entries may take, and
    // the arrows shown while entries lie above or below.
    int firstVisible() const { return m_firstVisible; }
    int maxVisibleHeight() const { return m_maxVisibleHeight; }
    QGraphicsPolygonItem *upArrow() const { return m_upArrow; }
    QGraphicsPolygonItem *downArrow() const { return m_downArrow; }

protected:
    void wheelEvent(QGraphicsSceneWheelEvent *p_event) override;

private:
    std::function<void(const QString &)> m_onSelect;
    int m_itemHeight;
    QColor m_color;
    QList<MenuItem *> m_items;
    int m_firstVisible = 0;
    int m_maxVisibleHeight = 0;
    int m_contentHeight = 0;
    int m_width = 0;
    QGraphicsPolygonItem *m_upArrow = nullptr;
    QGraphicsPolygonItem *m_downArrow = nullptr;
    RoundedRectItem *m_background = nullptr;
    QGraphicsView *m_view = nullptr;

    static QGraphicsPolygonItem *makeArrow(const QPolygonF &p_points);
    void closeForLostTarget();

    bool m_watching = false;
    QPointer<QObject> m_watched;
};
