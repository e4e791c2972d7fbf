/*
 * Declares a scene item that leaves size and drawing to a LedMatrixDrawer, which its users
 * configure directly through the public pointer.
 */
#pragma once

#include <QGraphicsObject>

class LedMatrixDrawer;

// Shows one LED image in a scene.
class LedMatrixItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit LedMatrixItem(QGraphicsItem *p_parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    LedMatrixDrawer *m_drawer = nullptr;
};
