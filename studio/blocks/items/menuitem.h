/*
 * Declares a menu entry that paints nothing itself: child items carry its look, and its own
 * handlers deal with hover and clicks. It keeps a plain pointer to its menu, reading colours from
 * it and reporting picks to it.
 */
#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QString>

class Menu;
class QGraphicsLabel;
class QGraphicsPolygonItem;

// One entry of a scene menu: a label with room for a check mark.
class MenuItem : public QGraphicsObject
{
    Q_OBJECT
public:
    MenuItem(Menu *p_menu, const QString &p_text, const QString &p_key, bool p_enabled,
             QGraphicsItem *p_parent = nullptr);

    void setSize(int p_width, int p_minHeight);
    void setHighlighted(bool p_on);
    void setChecked(bool p_on);
    void paintBackground(const QColor &p_color);

    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    const QString &key() const { return m_key; }
    // May exceed the menu's entry height when the label is taller, so Menu stacks entries by this
    // value.
    int itemHeight() const { return m_height; }
    QGraphicsPolygonItem *background() const { return m_background; }

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *p_event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *p_event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *p_event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event) override;

private:
    // Leaves room for the check mark, which starts at x = 6 and is 12.5 wide, ending at 18.5.
    int m_leftPadding = 22;
    int m_rightPadding = 10;
    QColor m_checkColor{240, 240, 240};
    // Not owned, and must outlive the entry; the menu deletes its entries.
    Menu *m_menu;
    QGraphicsLabel *m_label = nullptr;
    QGraphicsPolygonItem *m_checkMark = nullptr;
    QString m_key;
    QGraphicsPolygonItem *m_background = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_enabled = true;
};
