/*
 * Paints a push button from its style option after clearing the focus state.
 */
#include "zvbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

zvButton::zvButton(QWidget *p_parent)
    : QPushButton(p_parent)
{
}

void zvButton::paintEvent(QPaintEvent *p_event)
{
    Q_UNUSED(p_event);
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Cleared only in this copy, so the button can still hold keyboard focus.
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButton, option);
}
