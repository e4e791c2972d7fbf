#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QSize>

// The hue and saturation field of the full-colour picker; a press marks and picks a point.
class ColorItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    ColorItem(const QSize &p_size, QGraphicsItem *p_parent = nullptr);

    // Hue 0 to 359 and saturation 0 to 255 of the marked point.
    void mark(int p_hue, int p_saturation);
    QPoint markerPos() const;

    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    bool m_showMarker = true;
    QSize m_fieldSize;
    int m_hue = 0;
    int m_saturation = 0;

signals:
    void itemClicked(ColorItem *p_item);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *p_event) override;
};
