/*
 * Paints a pointer, turned by the dial's value, over a fixed face and repaints the widget on each
 * slider change.
 */
#include "zwdial.h"

#include "humanoidresources.h"

#include <QPainter>

ZWDial::ZWDial(QWidget *p_parent)
    : QDial(p_parent), m_face(humanoidPicture(QStringLiteral(":/action/dial_bg_116x116.png"))),
      m_pointer(humanoidPicture(QStringLiteral(":/action/zhizhen_24x76.png")))
{
    setRange(-15000, 15000);
}

void ZWDial::setValue(int p_value)
{
    if (value() != p_value)
        QAbstractSlider::setValue(p_value);
}

void ZWDial::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(8, 8, m_face);
    const int cx = m_face.width() / 2 + 8;
    const int cy = m_face.height() / 2 + 8;
    painter.translate(cx, cy);
    // Turns clockwise about the face centre set just before: a value of 4500 tilts the pointer 45
    // degrees to the right.
    painter.rotate(value() / 100.0);
    painter.translate(-cx, -cy);
    painter.drawPixmap((m_face.width() - m_pointer.width()) / 2 + 8, 2, m_pointer);
}

void ZWDial::sliderChange(SliderChange)
{
    update();
}
