/*
 * Combines a servo picture, a needle dial and a number badge. The dial is a child that holds the
 * value, and its changes are passed on as duojiValueChanged; picture and badge are painted here,
 * in colours set by the highlight flag.
 */
#include "duojiwidget.h"

#include "duojidial.h"
#include "humanoidresources.h"

#include <QPainter>
#include <QStaticText>

namespace {
constexpr int kPictureWidth = 48;
}

duojiWidget::duojiWidget(QWidget *p_parent)
    : QWidget(p_parent), m_dial(new duojiDial(this)),
      m_background(humanoidPicture(QStringLiteral(":/action/duoji.png")))
{
    m_dial->setGeometry(0, 0, 48, 48);
    connect(m_dial, &QDial::valueChanged, this, &duojiWidget::duojiValueChanged);
}

// Highlights even when the value stays the same, but the change signal comes only with a new
// value.
void duojiWidget::setDialValue(int p_value)
{
    m_highlighted = true;
    if (m_dial->value() != p_value)
        m_dial->setValue(p_value);
    update();
}

int duojiWidget::dialValue() const
{
    return m_dial->value();
}

void duojiWidget::setServoNumber(int p_number)
{
    m_badgeNumber = p_number;
    update();
}

void duojiWidget::setHighlighted(bool p_on)
{
    m_highlighted = p_on;
    update();
}

void duojiWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
    // Without a picture the badge is still laid out, 33 pixels wide.
    const int width = m_background.isNull() ? kPictureWidth : m_background.width();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_highlighted ? QColor(253, 117, 65) : QColor(153, 153, 153, 180));
    painter.drawRoundedRect(QRectF(8, 70, width - 15, 20), 6, 4, Qt::AbsoluteSize);
    const QStaticText text(QString::number(m_badgeNumber));
    painter.setPen(m_highlighted ? QColor(Qt::white) : QColor(238, 238, 238));
    // The number is centred on the picture's width.
    painter.drawStaticText(QPointF((width - text.size().width()) / 2, 69), text);
}
