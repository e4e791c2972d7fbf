#pragma once

#include "picktarget.h"

#include <QColor>
#include <QGraphicsObject>
#include <QPointer>
#include <QRectF>

class BlockArgBase;
class ColorWidget;
class ZVBlockBase;

namespace color_picker {

// The palette pop-up of a "9color" argument: eight fixed colours in 2 rows of 4.
// A pick lands 100 ms after the click, on a timer owned by the picker.
class Led9ColorPicker : public QGraphicsObject
{
    Q_OBJECT
public:
    Led9ColorPicker(ZVBlockBase *p_block, BlockArgBase *p_argument, QGraphicsItem *p_parent = nullptr);

    virtual ColorWidget *createWidget();
    void setupWidget();

    static void append(Led9ColorPicker *p_picker);
    static bool isAnyOpen();
    static QRectF openRect();
    static void closeAll();
    static QList<QPointer<Led9ColorPicker>> &openPickers();

    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    PickTarget m_target;
    QSizeF m_pickerSize{350, 170};
    QColor m_chosenColor;
    ColorWidget *m_widget = nullptr;

public slots:
    void onSelectedColor(QColor p_color);
};

// Puts a pop-up under its argument: at (argument width, block height) in the
// argument's coordinates, kept inside the canvas view.
void placePopupUnder(QGraphicsItem *p_picker, ZVBlockBase *p_block, BlockArgBase *p_argument);

} // namespace color_picker
