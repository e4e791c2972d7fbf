/*
 * Shows a short text in one reused label, a child of the view, and hides it by a single-shot
 * timer. The label is made at the first show(), so hide() has to cope with none.
 */
#include "canvastooltip.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

CanvasToolTip::CanvasToolTip(QWidget *p_view) : QObject(p_view), m_view(p_view)
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CanvasToolTip::hide);
}

void CanvasToolTip::show(const QPoint &p_viewPos, const QString &p_text)
{
    if (!m_label) {
        m_label = new QLabel(m_view);
        m_label->setObjectName(QStringLiteral("toolTip"));
        m_label->setStyleSheet(
            QStringLiteral("QLabel#toolTip{background-color:rgb(255,255,255); border: 1px solid ; "
                           "border-color:rgb(118,118,118); color:rgb(118,118,118);}"));
        m_label->setAlignment(Qt::AlignCenter);
    }
    // The text is measured on one line and gets 5 of room on each side: 80 by 14 becomes a label
    // of 90 by 24.
    const QSize textSize = QFontMetrics(m_label->font()).size(Qt::TextSingleLine, p_text);
    m_label->resize(textSize + QSize(10, 10));
    m_label->move(p_viewPos.x(), p_viewPos.y() - m_label->height());
    m_label->setText(p_text);
    m_label->show();
    // Starting a running timer begins its 3 s anew, so a new message gets its full time.
    m_timer->start(3000);
}

void CanvasToolTip::hide()
{
    if (m_label)
        m_label->hide();
}
