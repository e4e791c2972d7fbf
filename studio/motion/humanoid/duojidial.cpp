/*
 * A dial that paints only a needle picture, turned by its value. Values are hundredths of a
 * degree, so 4500 draws at 45 degrees.
 */
#include "duojidial.h"

#include "humanoidresources.h"

#include <QPainter>

duojiDial::duojiDial(QWidget *p_parent)
    : QDial(p_parent), m_needle(humanoidPicture(QStringLiteral(":/action/zhizhen48x48.png")))
{
    // From -150 to 150 degrees, in single steps of one degree.
    setRange(-15000, 15000);
    setSingleStep(100);
}

void duojiDial::setValue(int p_value)
{
    if (value() != p_value)
        QAbstractSlider::setValue(p_value);
}

void duojiDial::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF half(m_needle.width() / 2.0, m_needle.height() / 2.0);
    // Moving to the picture's centre and back makes the needle turn about its middle and not its
    // corner.
    painter.translate(half.width(), half.height());
    painter.rotate(needleAngle());
    painter.translate(-half.width(), -half.height());
    painter.drawPixmap(0, 0, m_needle);
}

void duojiDial::sliderChange(SliderChange p_change)
{
    QDial::sliderChange(p_change);
    update();
}
