/*
 * Shows a text strip and hides it through a single-shot timer. showTip picks a place along the
 * bottom of the parent and passes it to showTipAt, which does the showing.
 */
#include "tipsbar.h"

#include <QTimer>

TipsBar::TipsBar(QWidget *p_parent)
    : QLabel(p_parent), m_hideTimer(new QTimer(this))
{
    hide();
    setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setPixelSize(18);
    setFont(f);
    setStyleSheet(QStringLiteral("QLabel{background-color:rgb(0, 175, 204);  border-width: 10px; "
                                 "border-color:rgb(0, 155, 184) ;border-radius: 5px;}"));
    m_hideTimer->setSingleShot(true);
    connect(m_hideTimer, &QTimer::timeout, this, &TipsBar::onTipsHide);
}

void TipsBar::showTip(const QString &p_text)
{
    const QWidget *parent = parentWidget();
    const int width = parent ? parent->width() : this->width();
    const int height = parent ? parent->height() : 40;
    // A parent 600 px high puts the strip at y 560; without a parent it sits at 0.
    showTipAt(p_text, QRect(0, height - 40, width, 40));
}

void TipsBar::showTipAt(const QString &p_text, const QRect &p_geometry)
{
    setText(p_text);
    setGeometry(p_geometry);
    show();
    // Starting a running QTimer restarts it, so a tip that replaces another gets its full time.
    m_hideTimer->start(2000);
}

void TipsBar::onTipsHide()
{
    hide();
}
