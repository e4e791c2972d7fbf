/*
 * Builds a floating panel from a background, a title bar and an empty content widget, and animates
 * it between a point on the screen and its home geometry. Hiding saves the current position and
 * size as home before shrinking, and the next show grows back to them. Both animations share the
 * m_showing and m_hiding flags, so a request made while either runs is dropped, not queued. The
 * close button first posts a notification carrying the dialog, then hides towards m_hidePoint.
 */
#include "zvdialog.h"

#include "notificationcenter.h"
#include "widgetmover.h"
#include "zvbutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QVBoxLayout>
#include <QtMath>

// Before C++17 a static constexpr member bound to a reference, as in the comparisons below, needs
// this definition outside the class.
constexpr QPoint zvDialog::kUnsetPoint;

zvDialog::zvDialog(QWidget *p_parent)
    : QWidget(p_parent)
{
    qRegisterMetaType<zvDialog *>("zvDialog*");
    // Qt::Tool makes the panel a top-level window even when it has a parent, so its position is in
    // screen coordinates.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The #zvDialog selector below matches this name, which keeps the background colour off the
    // child widgets.
    setObjectName(QStringLiteral("zvDialog"));
    // Opaque whatever the window manager: without a compositor a see-through window shows black.
    setStyleSheet(QStringLiteral("QWidget#zvDialog{background-color: rgb(245, 219, 202);}"));
    // The mover is a child of the dialog and is deleted with it.
    new WidgetMover(this);

    // Created before the other children, so it lies beneath them; it is not in the layout, and
    // resizeEvent keeps it at the panel's size.
    m_background = new QWidget(this);
    m_background->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_background->setObjectName(QStringLiteral("zvDialog_bg"));
    m_background->setStyleSheet(QStringLiteral(
        "QWidget#zvDialog_bg{background-color: rgb(245, 219, 202); border-radius: 10px; "
        "border: 1px solid rgb(235, 209, 192);}"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The hide animation shrinks the panel below its layout's minimum.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    // Sets m_titleBar, so it has to run before the bar is added to the layout.
    createTitleBar();
    layout->addWidget(m_titleBar);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("zvDialog_content"));
    m_content->setStyleSheet(QStringLiteral("QWidget#zvDialog_content{background-color: rgba(0, 0, 0, 0%);}"));
    layout->addWidget(m_content);
}

void zvDialog::createTitleBar()
{
    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("zvDialog_titleBar"));
    // Room for the 30 pixel close button plus the 5 pixel margins above and below it: 30 + 5 + 5 =
    // 40.
    m_titleBar->setMaximumHeight(40);
    m_titleBar->setStyleSheet(QStringLiteral(
        "QWidget#zvDialog_titleBar{background-color: rgba(0, 0, 0, 5%);border-top-left-radius:10px; "
        "border-top-right-radius: 10px;}"));
    auto *layout = new QHBoxLayout(m_titleBar);
    layout->setContentsMargins(5, 5, 5, 5);
    m_title = new QLabel(m_titleBar);
    m_title->setObjectName(QStringLiteral("zvDialog_title"));
    m_title->setStyleSheet(QStringLiteral(
        "QLabel#zvDialog_title{color: rgb(51, 51, 51); font-size: 16px; background-color: rgba(0, 0, 0, 0%); "
        "padding-left: 5px;}"));
    // A drag on the words moves the panel like a drag on the rest of the bar.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_title->hide();
    layout->addWidget(m_title);
    // Keeps the close button at the right edge even while the title label is hidden.
    layout->addStretch(10);
    m_closeButton = new zvButton(m_titleBar);
    m_closeButton->setFixedSize(30, 30);
    m_closeButton->setStyleSheet(QStringLiteral(
        "QPushButton {background-color: rgba(0, 0, 0, 0%);border-image:url(:/bt_close_icon_nol.png);}"
        "QPushButton:hover {border-image:url(:/bt_close_icon_nol.png);}"
        "QPushButton:pressed {border-image:url(:/bt_close_icon_pre.png);}"));
    layout->addWidget(m_closeButton);
    connect(m_closeButton, &QPushButton::released, this, &zvDialog::onCloseButtonClicked);
}

// Empty by default: a derived panel without its own version keeps its size when this is called.
void zvDialog::adjustContentSize()
{
}

void zvDialog::setTitle(const QString &p_title)
{
    m_title->setText(p_title);
    // An empty title hides the label, so its padding takes no room in the bar.
    m_title->setVisible(!p_title.isEmpty());
    setWindowTitle(p_title);
}

QString zvDialog::title() const
{
    return m_title->text();
}

// From (0, 0) to (300, 400) is 500 pixels, which gives 100 ms. A 100 pixel path would give 20 ms
// and is raised to 50; a 3000 pixel path would give 600 ms and is cut to 500.
int zvDialog::animationDuration(const QPoint &p_from, const QPoint &p_to)
{
    const float dx = float(p_to.x() - p_from.x());
    const float dy = float(p_to.y() - p_from.y());
    const int ms = int(std::sqrt(dx * dx + dy * dy) / 5);
    return qBound(50, ms, 500);
}

QPoint zvDialog::toParent(const QPoint &p_global) const
{
    // A top-level tool window moves in screen coordinates.
    return (parentWidget() && !isWindow()) ? parentWidget()->mapFromGlobal(p_global) : p_global;
}

// m_hidePoint is read only after the post, so a point that an observer sets with setHidePoint()
// while the post runs is the one used. If none was ever set, the panel shrinks towards (0, 0).
void zvDialog::onCloseButtonClicked()
{
    notification::Event event(notification::sTakeHidePointEventId);
    event.m_params.insert(QStringLiteral("zvDialog"), QVariant::fromValue(this));
    notification::NotificationCenter::instance()->post(event);
    hideAnimated(m_hidePoint);
}

void zvDialog::hideAnimated(const QPoint &p_to)
{
    // A second hide during the shrink would save the half-shrunk geometry as home, and a hide
    // during a show would have two animations driving the same properties.
    if (m_showing || m_hiding)
        return;
    m_hiding = true;
    // Saved before the animation starts, because it changes both values; showAnimated() returns
    // the panel to them.
    m_homePos = pos();
    m_homeSize = size();
    const QPoint target = toParent(p_to);
    const int duration = animationDuration(pos(), target);

    m_hideAnimation = new QParallelAnimationGroup(this);
    auto *move = new QPropertyAnimation(this, "pos");
    move->setDuration(duration);
    move->setStartValue(pos());
    move->setEndValue(target);
    auto *shrink = new QPropertyAnimation(this, "size");
    shrink->setDuration(duration);
    shrink->setStartValue(size());
    // The panel keeps this small size while hidden, and the next show grows from it.
    shrink->setEndValue(QSize(10, 10));
    m_hideAnimation->addAnimation(move);
    m_hideAnimation->addAnimation(shrink);
    // The flag is cleared before the signal goes out, so a slot may call showAnimated() at once.
    // The group is the sender of finished, hence deleteLater() instead of a direct delete; its two
    // child animations go with it.
    connect(m_hideAnimation, &QAbstractAnimation::finished, this, [this] {
        hide();
        m_hiding = false;
        m_hideAnimation->deleteLater();
        m_hideAnimation = nullptr;
        emit animationHideFinished();
    });
    m_hideAnimation->start();
}

void zvDialog::showAnimated(const QPoint &p_from)
{
    if (m_showing || m_hiding)
        return;
    // Set before show(), so code that runs during the show event sees isAnimating() as true and
    // cannot start another animation.
    m_showing = true;
    show();
    // Read after show(), so a move made during the show event, such as the one by WindowPlacement,
    // is taken into account. The unset marker is compared before toParent(), which could map it to
    // some other point.
    const QPoint start = p_from == kUnsetPoint ? pos() : toParent(p_from);
    // With no saved home, the position and size the panel has now serve as home. If p_from is
    // unset too, start and home are equal and the animation lasts the minimum 50 ms without
    // moving.
    const QPoint home = m_homePos == kUnsetPoint ? pos() : m_homePos;
    const QSize homeSize = m_homeSize == QSize(INT_MIN, INT_MIN) ? size() : m_homeSize;
    const int duration = animationDuration(start, home);

    m_showAnimation = new QParallelAnimationGroup(this);
    auto *move = new QPropertyAnimation(this, "pos");
    move->setDuration(duration);
    move->setStartValue(start);
    move->setEndValue(home);
    auto *grow = new QPropertyAnimation(this, "size");
    grow->setDuration(duration);
    // After a hide this is the shrunken size; on a first show with no home set it equals homeSize,
    // so only the position changes.
    grow->setStartValue(size());
    grow->setEndValue(homeSize);
    m_showAnimation->addAnimation(move);
    m_showAnimation->addAnimation(grow);
    // As with hiding, the state is reset before the signal, so a slot may start a hide straight
    // away.
    connect(m_showAnimation, &QAbstractAnimation::finished, this, [this] {
        m_showing = false;
        m_showAnimation->deleteLater();
        m_showAnimation = nullptr;
        emit animationShowFinished();
    });
    m_showAnimation->start();
}

void zvDialog::resizeEvent(QResizeEvent *p_event)
{
    QWidget::resizeEvent(p_event);
    // No layout manages the background, so it has to follow each size change here, including the
    // steps of the animations.
    m_background->resize(size());
}

void zvDialog::showEvent(QShowEvent *p_event)
{
    QWidget::showEvent(p_event);
    // Stays true after the panel is hidden: wasShown() tells whether it has ever been shown, not
    // whether it is visible.
    m_shown = true;
}
