/*
 * Shows a phone picture sliding towards a controller picture, over and over. A resize lays out
 * both labels from the widget's size and restarts the slide with matching end points; when a run
 * ends, the phone jumps back to the right edge and a short timer starts the next run. The
 * controller's picture comes from setControllerType(), not from the constructor.
 */
#include "animatewidget.h"

#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>

AnimateWidget::AnimateWidget(QWidget *p_parent) : QWidget(p_parent)
{
    m_phone = new QLabel(this);
    m_phone->setScaledContents(true);
    m_phone->setStyleSheet(QStringLiteral("border-image:url(:/bt_phone.png);"));
    m_controller = new QLabel(this);
    m_animation = new QPropertyAnimation(m_phone, "pos");
    connect(m_animation, &QPropertyAnimation::finished, this, &AnimateWidget::onFinished);
}

AnimateWidget::~AnimateWidget()
{
    // The animation was created without a parent, so no QObject parent frees it. It goes before
    // the base class destroys the label it moves.
    delete m_animation;
}

void AnimateWidget::setControllerType(int p_type)
{
    QString sheet;
    switch (p_type) {
    case 7: sheet = QStringLiteral("border-image:url(:/bt_control_d4.png);"); break;
    case 13: sheet = QStringLiteral("border-image:url(:/bt_control_tn4.png); "); break;
    case 15: sheet = QStringLiteral("border-image:url(:/bt_control_tn7.png); "); break;
    case 21: sheet = QStringLiteral("border-image:url(:/bt_control_pf5.png); "); break;
    case 10:
    case 11:
    case 12: sheet = QStringLiteral("border-image:url(:/bt_control_zippa.png);"); break;
    default: sheet = QStringLiteral("border-image:url(:/bt_control.png);"); break;
    }
    m_controller->setStyleSheet(sheet);
    m_controller->update();
}

void AnimateWidget::resizeEvent(QResizeEvent *p_event)
{
    QWidget::resizeEvent(p_event);
    const int w = width();
    const int h = height();
    const int side = h * 8 / 10;
    m_controller->setGeometry((w - side) / 2, (h - side) / 2, side, side);
    // At a height of 300 the phone is 100 high and 100 * 170 / 97 = 175 wide.
    const int a = h / 3;
    const int b = a * 170 / 97;
    m_phone->setGeometry(w - b - 10, (h - a) / 2, b, a);
    m_animation->stop();
    m_animation->setDuration(2000);
    // The start is read back from the label, so the phone must already stand in its new place.
    m_animation->setStartValue(m_phone->pos());
    m_animation->setEndValue(QPoint(w / 2, (h - a) / 2));
    m_animation->start();
}

void AnimateWidget::onFinished()
{
    m_phone->move(width() - m_phone->width() - 10, m_phone->y());
    QPointer<AnimateWidget> self(this);
    QTimer::singleShot(100, this, [self] {
        if (self)
            self->m_animation->start();
    });
}
