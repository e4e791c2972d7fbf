/*
 * Shows a grid of fixed colours in the canvas and writes the clicked one into a block argument.
 * The setupWidget method embeds the grid through a proxy item and connects it; a click then
 * arrives in onSelectedColor, and a timer writes the colour and closes the open pickers. The
 * static methods work on one list that d4ColorPicker shares by inheritance, so closeAll covers
 * appended pickers of both kinds.
 */
#include "led9colorpicker.h"

#include "blockargbase.h"
#include "colorpalettes.h"
#include "colorwidget.h"
#include "commonhelper.h"
#include "openpickerlist.h"
#include "scenehelpers.h"
#include "scriptcanvashooks.h"
#include "zvblockbase.h"

#include <QGraphicsProxyWidget>
#include <QTimer>

namespace color_picker {

namespace {

OpenPickerList<Led9ColorPicker> &openList()
{
    static OpenPickerList<Led9ColorPicker> list;
    return list;
}

} // namespace

Led9ColorPicker::Led9ColorPicker(ZVBlockBase *p_block, BlockArgBase *p_argument, QGraphicsItem *p_parent)
    : QGraphicsObject(p_parent), m_target(p_block, p_argument)
{
}

ColorWidget *Led9ColorPicker::createWidget()
{
    const ColorPalette &palette = led9Palette();
    return new ColorWidget(palette.colors, palette.rows, palette.columns);
}

// Call once, after construction: createWidget is virtual, and inside the base constructor it would
// make the base palette for a d4ColorPicker too.
void Led9ColorPicker::setupWidget()
{
    m_widget = createWidget();
    // Each cell takes 90 px, less 10 at the end: 4 columns by 2 rows give 350 by 170, and 3 by 3
    // give 260 by 260.
    m_pickerSize = QSizeF(m_widget->m_columns * 90 - 10, m_widget->m_rows * 90 - 10);
    m_widget->setGeometry(0, 0, int(m_pickerSize.width()), int(m_pickerSize.height()));
    connect(m_widget, &ColorWidget::selectedColor, this, &Led9ColorPicker::onSelectedColor);
    auto *proxy = new QGraphicsProxyWidget(this);
    // The proxy takes ownership; the widget must have no parent when it is embedded.
    proxy->setWidget(m_widget);
}

void Led9ColorPicker::append(Led9ColorPicker *p_picker)
{
    openList().append(p_picker);
}

bool Led9ColorPicker::isAnyOpen()
{
    return openList().first() != nullptr;
}

QRectF Led9ColorPicker::openRect()
{
    return openList().openRect();
}

void Led9ColorPicker::closeAll()
{
    openList().closeAll();
}

QList<QPointer<Led9ColorPicker>> &Led9ColorPicker::openPickers()
{
    return openList().entries();
}

QRectF Led9ColorPicker::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_pickerSize);
}

void Led9ColorPicker::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

void Led9ColorPicker::onSelectedColor(QColor p_color)
{
    // A second click before the timer fires replaces the colour, so the first timer already writes
    // the later choice.
    m_chosenColor = p_color;
    // Bound to the picker: if it is closed or the canvas cleared first, the pick never lands.
    QTimer::singleShot(100, this, [this] {
        if (m_chosenColor.isValid())
            m_target.write(CommonHelper::colorToHex(m_chosenColor));
        closeAll();
    });
}

void placePopupUnder(QGraphicsItem *p_picker, ZVBlockBase *p_block, BlockArgBase *p_argument)
{
    if (!p_picker || !p_block || !p_argument)
        return;
    // Mapping through the argument also applies its scale, which adding to its scenePos would not.
    p_picker->setPos(p_argument->mapToScene(QPointF(p_argument->boundingRect().width(),
                                                    p_block->boundingRect().height())));
    // Not in the canvas scene yet: the view is the argument's.
    if (QGraphicsView *canvas = ScriptCanvasHooks::viewOf(p_argument))
        clampIntoView(p_picker, 10, 10, canvas);
}

} // namespace color_picker
