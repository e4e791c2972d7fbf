/*
 * Shows a message that slides down into its parent and back out. showMessage retires the current
 * toast, builds a new one and starts its slide; the hide timer, the confirm button and a newer
 * toast all end a toast through hideAnimation, which acts once and deletes the widget after the
 * slide. m_timerId is -1 whenever no hide timer runs, and the mouse handlers rely on that to
 * cancel and start it.
 */
#include "notificationwidget.h"


#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimerEvent>
#include <QVBoxLayout>

// A QPointer turns null when its toast is destroyed, for example along with its parent window, so
// current() does not return a dangling pointer.
QPointer<NotificationWidget> NotificationWidget::s_current;

NotificationWidget::NotificationWidget(QWidget *p_parent, int p_mode)
    : QWidget(p_parent), m_mode(p_mode)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("NotificationWidget"));
    setStyleSheet(QStringLiteral(
        "QWidget#NotificationWidget{border-radius:10px;background-color:rgba(255,255,255,0%);}"));
    buildUi();
}

QPointer<QWidget> NotificationWidget::s_defaultParent;

void NotificationWidget::setDefaultParent(QWidget *p_parent)
{
    s_defaultParent = p_parent;
}

QWidget *NotificationWidget::defaultParent()
{
    return s_defaultParent.data();
}

NotificationWidget *NotificationWidget::current()
{
    return s_current.data();
}

NotificationWidget *NotificationWidget::showMessage(const QString &p_title, const QString &p_notice,
                                                    int p_mode, QWidget *p_parent)
{
    // The old toast clears s_current and slides out while the new one is already coming in.
    if (s_current)
        s_current->hideAnimation();
    QWidget *parent = p_parent;
    if (!parent)
        parent = s_defaultParent.data();
    auto *toast = new NotificationWidget(parent, p_mode);
    s_current = toast;
    if (!p_title.isEmpty()) {
        toast->m_titleLabel->setText(p_title);
        toast->m_titleLabel->show();
    }
    if (!p_notice.isEmpty()) {
        toast->m_noticeLabel->setText(p_notice);
        toast->m_noticeLabel->show();
    }

    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // With neither a given nor a default parent the toast is a window of its own, and 800 stands
    // in for the parent's width.
    const int parentWidth = parent ? parent->width() : 800;
    // The height falls as the pixel ratio rises: 160 at ratio 1, 80 at ratio 2. A parent 1000 wide
    // gives a width of 800 at x 100. Starting at y = -h puts the toast just above the visible
    // edge.
    const int h = int(2 / ratio * 80);
    const int w = int(parentWidth * 0.8);
    const int x = int(parentWidth * 0.5 - w * 0.5);
    toast->setGeometry(x, -h, w, h);
    toast->show();
    toast->raise();

    auto *slide = new QPropertyAnimation(toast, "pos", toast);
    slide->setDuration(200);
    slide->setStartValue(QPoint(toast->slideX(), -toast->height()));
    slide->setEndValue(QPoint(toast->slideX(), 10));
    // A timed toast stays its whole second once it is in place.
    if (p_mode == 1) {
        // The second is counted from the end of the slide. The test passes over a toast that is
        // already leaving or whose timer was started by the mouse leaving it.
        QObject::connect(slide, &QPropertyAnimation::finished, toast, [toast] {
            if (!toast->m_hiding && toast->m_timerId == -1)
                toast->startHideTimer(1000);
        });
    }
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    return toast;
}

void NotificationWidget::buildUi()
{
    // Created before the labels, so it is stacked beneath them. It is not in the layout;
    // resizeEvent keeps it as large as the toast.
    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("NotificationWidget_background"));
    m_background->setStyleSheet(QStringLiteral(
        "QWidget#NotificationWidget_background{border-radius:10px;background-color:rgba(255,255,255,70%);}"));

    m_titleLabel = new QLabel(this);
    m_titleLabel->setMinimumHeight(14);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->hide();
    m_titleLabel->setObjectName(QStringLiteral("NotificationWidget_titleLable"));
    m_titleLabel->setStyleSheet(QStringLiteral(
        "QLabel#NotificationWidget_titleLable{font-size:16pt;background-color:rgba(255,255,255,0%);}"));
    m_titleLabel->setAlignment(Qt::AlignCenter);

    m_noticeLabel = new QLabel(this);
    m_noticeLabel->setMinimumHeight(30);
    m_noticeLabel->setWordWrap(true);
    m_noticeLabel->hide();
    m_noticeLabel->setObjectName(QStringLiteral("NotificationWidget_noticeLable"));
    m_noticeLabel->setStyleSheet(QStringLiteral(
        "QLabel#NotificationWidget_noticeLable{font-size:18pt;border-color:rgb(255,255,255);"
        "background-color:rgba(255,255,255,0%);}"));
    m_noticeLabel->setAlignment(Qt::AlignCenter);

    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(3, 3, 3, 3);
    m_layout->addWidget(m_titleLabel);
    m_layout->addWidget(m_noticeLabel);

    // Only this mode has a button, and neither the slide nor leaveEvent starts a timer for it.
    if (m_mode == 2) {
        auto *row = new QWidget(this);
        row->setMaximumHeight(60);
        row->setStyleSheet(QStringLiteral("background-color:rgba(255,255,255,0%);"));
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->addStretch(100);
        auto *ok = new QPushButton(QStringLiteral("确定"), row);
        ok->setObjectName(QStringLiteral("NotificationWidget_okButton"));
        ok->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        ok->setStyleSheet(QStringLiteral(
            "QPushButton {color:white; background-color:rgba(255,0,0, 50%);border: 1px solid rgba(255,0,0, 80%);"
            "border-radius: 4px;}QPushButton:hover {color:white; background-color:rgba(255,100,100, 50%);}"
            "QPushButton:pressed {color:white; background-color:rgba(200,0,0, 50%);}"));
        connect(ok, &QPushButton::released, this, &NotificationWidget::hideAnimation);
        rowLayout->addWidget(ok, 5);
        rowLayout->addSpacing(10);
        m_layout->addWidget(row);
    }
}

int NotificationWidget::slideX() const
{
    // Worked out from the present widths, so a toast leaves along the centre even if its parent
    // was resized meanwhile. Without a parent the result is 0.
    const int parentWidth = parentWidget() ? parentWidget()->width() : width();
    return int(parentWidth * 0.5 - width() * 0.5);
}

void NotificationWidget::startHideTimer(int p_ms)
{
    m_timerId = startTimer(p_ms, Qt::PreciseTimer);
}

void NotificationWidget::hideAnimation()
{
    // The timer, the button and a newer toast can each call this; a second call must not start
    // another slide.
    if (m_hiding)
        return;
    m_hiding = true;
    // A newer toast may already be registered, and an older one must not clear its entry.
    if (s_current == this)
        s_current = nullptr;
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
    auto *slide = new QPropertyAnimation(this, "pos", this);
    slide->setDuration(200);
    // Starts from the present position, so a toast caught halfway down turns back without a jump.
    slide->setStartValue(pos());
    slide->setEndValue(QPoint(slideX(), -height()));
    // The widget deletes itself after the slide, and the animation goes with it as its child.
    // Callers must not keep a plain pointer to a toast.
    connect(slide, &QPropertyAnimation::finished, this, &QObject::deleteLater);
    slide->start();
}

void NotificationWidget::timerEvent(QTimerEvent *p_event)
{
    if (p_event->timerId() == m_timerId) {
        // QObject timers repeat, so this one is stopped at its first shot.
        killTimer(m_timerId);
        m_timerId = -1;
        hideAnimation();
    }
}

void NotificationWidget::enterEvent(QEvent *p_event)
{
    QWidget::enterEvent(p_event);
    // A toast under the mouse stays; leaveEvent starts the countdown again.
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
}

void NotificationWidget::leaveEvent(QEvent *p_event)
{
    QWidget::leaveEvent(p_event);
    // For modes other than 1 and 2 this is the only place that starts a hide timer. The checks
    // prevent a second timer, and one on a toast that is already sliding out.
    if (m_mode != 2 && m_timerId == -1 && !m_hiding)
        startHideTimer(1500);
}

void NotificationWidget::resizeEvent(QResizeEvent *p_event)
{
    QWidget::resizeEvent(p_event);
    if (m_background)
        m_background->resize(size());
}
