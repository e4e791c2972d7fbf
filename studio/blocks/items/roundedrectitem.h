/*
 * A rectangle item painted with rounded corners in one settable colour.
 */
#pragma once

#include <QColor>
#include <QGraphicsRectItem>

// The rounded background of a scene menu.
class RoundedRectItem : public QGraphicsRectItem
{
public:
    explicit RoundedRectItem(QGraphicsItem *p_parent = nullptr);
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;
    void setColor(const QColor &p_color) { m_color = p_color; }

private:
    // The outline shade is worked out from it at each paint.
    QColor m_color;
};
