/*
 * Sizes a one-line label to its text, places it above a point and hides it again through a
 * single-shot timer.
 */
#include "zvtooltipbox.h"

#include <QFontMetrics>
#include <QTimer>

zvToolTipBox::zvToolTipBox(QWidget *p_parent)
    : QLabel(p_parent), m_hideTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("toolTip"));
    setStyleSheet(QStringLiteral("QLabel#toolTip{background-color:rgb(255,255,255); border: 1px solid ; "
                                 "border-color:rgb(118,118,118); color:rgb(118,118,118);}"));
    setAlignment(Qt::AlignCenter);
    setMargin(5);
    m_hideTimer->setSingleShot(true);
    connect(m_hideTimer, &QTimer::timeout, this, &zvToolTipBox::onToolTipTimeout);
}

void zvToolTipBox::showText(const QPoint &p_pos, const QString &p_text)
{
    const QSize textSize = QFontMetrics(font()).size(Qt::TextSingleLine, p_text);
    const QSize size(textSize.width() + 2 * margin(), textSize.height() + 2 * margin());
    resize(size);
    // Centred over p_pos with the bottom edge on it: a 60 by 20 box for (100, 50) moves to (70,
    // 30).
    move(p_pos.x() + int(-size.width() / 2.0), p_pos.y() - size.height());
    setText(p_text);
    show();
    // start() restarts a running timer, so a new text gets its full time.
    if (m_autoHide)
        m_hideTimer->start(3000);
}

void zvToolTipBox::onToolTipTimeout()
{
    hide();
}
