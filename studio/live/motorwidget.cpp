/*
 * Stacks a centred title above a number box and passes the box's value changes on as its own
 * signal.
 */
#include "motorwidget.h"

#include "zvcombobox.h"

#include <QLabel>
#include <QVBoxLayout>

MotorWidget::MotorWidget(QWidget *p_parent)
    : QWidget(p_parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_titleLabel->font();
    font.setPixelSize(16);
    m_titleLabel->setFont(font);
    layout->addWidget(m_titleLabel, 1);
    m_numberBox = new ZvComboBox(this);
    m_numberBox->setMinimumHeight(30);
    layout->addWidget(m_numberBox, 1);
    // Signal to signal, so a receiver sees this widget as sender() and can read motorId() from it.
    connect(m_numberBox, &ZvComboBox::valueChanged, this, &MotorWidget::valueChanged);
}
