/*
 * Declares the full-colour pop-up; it is created through open, since the constructor is private,
 * and a pick or closeAll ends it.
 */
#pragma once

#include "picktarget.h"

#include <QColor>
#include <QGraphicsObject>
#include <QPointer>

class BlockArgBase;
class ColorItem;
class ZVBlockBase;

// The full-colour pop-up of a "fullcolor" argument: a press in its field picks at once.
class ColorPicker : public QGraphicsObject
{
    Q_OBJECT
public:
    static ColorPicker *open(ZVBlockBase *p_block, BlockArgBase *p_argument);
    static void closeAll();
    // QPointer entries turn null when their picker is destroyed, so test each before use.
    static QList<QPointer<ColorPicker>> &openPickers();

    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    PickTarget m_target;
    QSize m_pickerSize{300, 300};
    QColor m_panelColor;
    // Child item, deleted along with the picker.
    ColorItem *m_colorField = nullptr;

public slots:
    void onColorItemClicked(ColorItem *p_item);

protected:
    void wheelEvent(QGraphicsSceneWheelEvent *p_event) override;

private:
    ColorPicker(ZVBlockBase *p_block, BlockArgBase *p_argument);
};
