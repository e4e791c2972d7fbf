/*
 * Shows a titled panel with a hue and saturation field and writes the pressed colour into the
 * block argument. The open method builds the picker, places it and enters it in the shared list;
 * the constructor reads the argument's present value to set the mark. A press in the field then
 * reaches onColorItemClicked, which writes the colour through m_target and closes the open
 * pickers. Child items do the drawing, so paint is empty.
 */
#include "colorpicker.h"

#include "blockargbase.h"
#include "coloritem.h"
#include "commonhelper.h"
#include "openpickerlist.h"
#include "qgraphicslabel.h"
#include "scenehelpers.h"
#include "zvblockbase.h"
#include "zvblockshapebase.h"

#include <QBrush>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsSceneWheelEvent>
#include <QLinearGradient>
#include <QPen>

namespace {

OpenPickerList<ColorPicker> &openList()
{
    static OpenPickerList<ColorPicker> list;
    return list;
}

// Makes a new effect per call, since an effect belongs to one item, which takes ownership of it.
QGraphicsDropShadowEffect *shadow(const QPointF &p_offset)
{
    auto *effect = new QGraphicsDropShadowEffect();
    effect->setOffset(p_offset);
    effect->setColor(QColor(0, 0, 0, 100));
    effect->setBlurRadius(5);
    return effect;
}

} // namespace

ColorPicker::ColorPicker(ZVBlockBase *p_block, BlockArgBase *p_argument) : m_target(p_block, p_argument)
{
    m_panelColor = p_block->outline() ? p_block->outline()->fillColor() : QColor(Qt::gray);
    const int width = m_pickerSize.width(), height = m_pickerSize.height();

    // Siblings stack in creation order, so the background has to come first and the title after
    // its bar.
    auto *background = new QGraphicsRectItem(0, 0, width, height, this);
    background->setBrush(m_panelColor);
    background->setPen(Qt::NoPen);
    background->setGraphicsEffect(shadow(QPointF(3, 3)));

    auto *titleBar = new QGraphicsRectItem(0, 0, width, 30, this);
    titleBar->setPen(Qt::NoPen);
    QLinearGradient gradient(0, 0, 0, 30);
    gradient.setColorAt(0, scaleLightness(m_panelColor, 0.95));
    gradient.setColorAt(0.4, m_panelColor);
    gradient.setColorAt(1, scaleLightness(m_panelColor, 0.9));
    titleBar->setBrush(gradient);
    titleBar->setGraphicsEffect(shadow(QPointF(0, 2)));

    auto *title = new QGraphicsLabel(tr("颜色选择"));
    title->setParentItem(this);
    title->setBrush(QBrush(Qt::white));
    const QRectF label = title->boundingRect();
    title->setPos(width / 2.0 - label.width() / 2, 15 - label.height() / 2);

    // In the 300 by 300 panel this is a 280 by 250 field at (10, 40), which leaves 10 px at the
    // sides, at the bottom and under the 30 px title bar.
    m_colorField = new ColorItem(QSize(width - 20, height - 50), this);
    m_colorField->setPos(10, 40);
    connect(m_colorField, &ColorItem::itemClicked, this, &ColorPicker::onColorItemClicked);

    // An invalid or grey colour reports hue -1: the mark then sits at hue 0.
    const QColor current = CommonHelper::colorFromHex(p_argument->value().toString());
    m_colorField->mark(current.isValid() ? std::max(0, current.hsvHue()) : 0,
                       current.isValid() ? current.hsvSaturation() : 0);
}

ColorPicker *ColorPicker::open(ZVBlockBase *p_block, BlockArgBase *p_argument)
{
    if (!p_block || !p_argument)
        return nullptr;
    auto *picker = new ColorPicker(p_block, p_argument);
    // The picker has no parent, so this position is in scene coordinates: one block height below
    // the argument's origin.
    picker->setPos(p_argument->scenePos().x(), p_argument->scenePos().y() + p_block->boundingRect().height());
    openList().append(picker);
    return picker;
}

void ColorPicker::closeAll()
{
    openList().closeAll();
}

QList<QPointer<ColorPicker>> &ColorPicker::openPickers()
{
    return openList().entries();
}

QRectF ColorPicker::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_pickerSize);
}

void ColorPicker::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

void ColorPicker::onColorItemClicked(ColorItem *p_item)
{
    // The value 200 must match the one ColorItem paints with, or the pick would differ from the
    // colour under the pointer.
    const QColor color = QColor::fromHsv(p_item->m_hue, p_item->m_saturation, 200);
    m_target.write(CommonHelper::colorToHex(color));
    closeAll();
}

void ColorPicker::wheelEvent(QGraphicsSceneWheelEvent *p_event)
{
    // Stops the wheel from reaching items beneath or scrolling the view.
    p_event->accept();
}
