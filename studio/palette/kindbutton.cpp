/*
 * Lays an SVG picture over a coloured push button and refits both whenever the tab changes size.
 * The category id is kept as a dynamic property, not a field.
 */
#include "kindbutton.h"

#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>

KindButton::KindButton(int p_categoryId, const QColor &p_color, const QString &p_icon, QWidget *p_parent)
    : QWidget(p_parent), m_button(new QPushButton(this)), m_icon(new QSvgWidget(p_icon, this))
{
    setProperty("k_propertyName_kind", p_categoryId);
    m_button->setStyleSheet(
        QStringLiteral("QPushButton{background: %1;border-top-left-radius:10px; border-top-right-radius: 10px;}")
            .arg(QStringLiteral("rgb(%1,%2,%3)").arg(p_color.red()).arg(p_color.green()).arg(p_color.blue())));
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
}

int KindButton::categoryId() const
{
    return property("k_propertyName_kind").toInt();
}

void KindButton::resizeEvent(QResizeEvent *p_event)
{
    QWidget::resizeEvent(p_event);
    m_button->resize(size());
    const QRectF box = m_icon->renderer()->viewBoxF();
    // A picture without a usable view box would lead to a division by zero below.
    if (box.width() <= 0 || box.height() <= 0)
        return;
    const qreal side = qMin(width(), height());
    // The picture keeps its proportions within the shorter side less 20. In a 70 by 50 tab, a 120
    // by 60 view box gets scale min(30/60, 30/120) = 0.25, so it is 30 by 15 and sits at (20, 17).
    const qreal scale = qMin((side - 20) / box.height(), (side - 20) / box.width());
    const QSize fitted(int(box.width() * scale), int(box.height() * scale));
    m_icon->resize(fitted);
    m_icon->move((width() - fitted.width()) / 2, (height() - fitted.height()) / 2);
}
