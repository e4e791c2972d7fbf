/*
 * Runs a vertical strip of icon buttons, each opening and closing one panel. m_panels ties every
 * panel to its button. A zvDialog without a home geometry gets one from panelPosition when its
 * button is released, and an event filter on the top-level window shifts those places when the
 * window moves and lines open panels up again when it is resized. A notification asks where a
 * dialog should hide, and takeHidePoint answers it.
 */
#include "toolbox.h"

#include "commonhelper.h"
#include "notificationcenter.h"
#include "zvbutton.h"
#include "zvdialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMoveEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QSvgWidget>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>

namespace {
// addPanel stores the panel on its button under this key, and onButtonClocked reads it back.
const char kPanelProperty[] = "PropertyName_Tool";
}

ToolBox::ToolBox(QWidget *p_parent)
    : QWidget(p_parent)
{
    setObjectName(QStringLiteral("ToolBox"));
    setStyleSheet(QStringLiteral("QWidget#ToolBox{background-color: rgba(0, 0, 0, 0%);}"));
    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("ToolBox_bg"));
    m_background->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The type is read once here, so a later change of controller does not recolour the strip.
    if (CommonHelper::instance()->controllerType() == 7)
        m_background->setStyleSheet(QStringLiteral(
            "QWidget#ToolBox_bg{background-color: rgba(250,190,0, 20%); border-radius: 15px;}"));
    else
        m_background->setStyleSheet(QStringLiteral(
            "QWidget#ToolBox_bg{background-color: rgb(255, 115, 25); border-radius: 15px;}"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(0);
    resize(30, 60);

    // The callback captures this, so the destructor has to remove the observer.
    m_hidePointObserver = notification::NotificationCenter::instance()->addObserver(
        notification::sTakeHidePointEventId, [this](const notification::Event &p_event) {
            // The dialog is looked for first as a QObject pointer, then as a zvDialog pointer. If
            // both fail, takeHidePoint receives null and does nothing.
            const QVariant value = p_event.m_params.value(QStringLiteral("zvDialog"));
            QObject *object = value.value<QObject *>();
            if (!object)
                object = value.value<zvDialog *>();
            takeHidePoint(qobject_cast<QWidget *>(object));
        });
}

ToolBox::~ToolBox()
{
    if (m_hidePointObserver)
        m_hidePointObserver->remove();
}

void ToolBox::addPanel(QWidget *p_panel, const QString &p_iconPath)
{
    auto *button = new zvButton(this);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setStyleSheet(QStringLiteral(
        "QPushButton {color: rgb(255, 255, 255); background-color: rgba(0, 0, 0, 5%);border-radius: 10px;}"
        "QPushButton:hover {background-color: rgba(255, 255, 255, 10%);}"
        "QPushButton:pressed {background-color: rgba(0, 0, 0, 10%);}"));
    auto *inner = new QHBoxLayout(button);
    inner->setContentsMargins(5, 5, 5, 5);
    auto *icon = new QSvgWidget(p_iconPath, button);
    // The icon covers the button, so it must let the mouse events through for the button to be
    // pressed.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->setStyleSheet(QStringLiteral("QWidget {background-color: rgba(0, 0, 0, 0%);}"));
    inner->addWidget(icon);
    button->setProperty(kPanelProperty, QVariant::fromValue(p_panel));
    connect(button, &QPushButton::released, this, &ToolBox::onButtonClocked);
    m_layout->addWidget(button);
    m_panels.insert(p_panel, Entry{button, p_panel});
    applySizeRule();
}

void ToolBox::removePanel(QWidget *p_panel)
{
    // An unknown panel yields an entry without a button, and nothing changes. Otherwise only the
    // button is deleted; the panel itself stays with its owner.
    const Entry entry = m_panels.take(p_panel);
    if (!entry.button)
        return;
    m_layout->removeWidget(entry.button);
    delete entry.button;
    if (m_debugPanel == p_panel)
        m_debugPanel = nullptr;
    if (m_chartPanel == p_panel)
        m_chartPanel = nullptr;
    applySizeRule();
}

void ToolBox::setDebugPanel(QWidget *p_panel, const QString &p_iconPath)
{
    m_debugPanel = p_panel;
    addPanel(p_panel, p_iconPath);
}

void ToolBox::setChartPanel(QWidget *p_panel, const QString &p_iconPath)
{
    m_chartPanel = p_panel;
    addPanel(p_panel, p_iconPath);
}

void ToolBox::applySizeRule()
{
    // The strip never shrinks below two buttons: one or two panels give a height of 60, three give
    // 90 with the spacing of 0.
    const int n = qMax(2, m_panels.size());
    resize(30, 30 * n + m_layout->spacing() * (n - 1));
}

QWidget *ToolBox::anchorWidget() const
{
    if (m_anchor)
        return m_anchor;
    if (parentWidget()) {
        // Without a set anchor, a sibling is matched by its class name, so this string has to
        // follow any renaming of that class. If none is found, anchorGeometryFor uses the strip
        // itself.
        const QList<QWidget *> children = parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            if (child->inherits("ZoomButtons"))
                return child;
        }
    }
    return nullptr;
}

QRect ToolBox::anchorGeometryFor(QWidget *p_panel) const
{
    QWidget *anchor = anchorWidget();
    const QWidget *from = anchor ? anchor : this;
    // Panels are tool windows placed on the screen; a panel inside a widget is placed in its parent.
    QPoint topLeft = from->mapToGlobal(QPoint(0, 0));
    // move() on a child widget takes parent coordinates, so the screen point is converted for a
    // panel that is not a window.
    if (!p_panel->isWindow() && p_panel->parentWidget())
        topLeft = p_panel->parentWidget()->mapFromGlobal(topLeft);
    return QRect(topLeft, from->size());
}

QPoint ToolBox::panelPosition(QWidget *p_panel)
{
    // The size has to be settled first, because the place is measured from the panel's width.
    p_panel->updateGeometry();
    if (auto *dialog = qobject_cast<zvDialog *>(p_panel))
        dialog->adjustContentSize();
    followWindow();
    const QRect anchor = anchorGeometryFor(p_panel);
    // Panels line up to the left of the anchor with gaps of 20 px. For an anchor at 1000 and a
    // panel 300 wide, x is 680; another visible panel 200 wide pushes it to 460.
    int x = anchor.left() - p_panel->width() - 20;
    for (auto it = m_panels.cbegin(); it != m_panels.cend(); ++it) {
        QWidget *other = it.key();
        if (other != p_panel && other->isVisible())
            x -= other->width() + 20;
    }
    return keptOnScreen(p_panel, QPoint(x, anchor.top()), anchor);
}

QPoint ToolBox::keptOnScreen(QWidget *p_panel, QPoint p_place, const QRect &p_anchor)
{
    if (!p_panel->isWindow())
        return p_place;
    // Kept on the studio's screen, whatever room the window leaves beside the strip.
    QScreen *screen = QGuiApplication::screenAt(p_anchor.center());
    // screenAt gives null when the anchor's centre lies on no screen; the window's own screen is
    // used then.
    if (!screen && window()->windowHandle())
        screen = window()->windowHandle()->screen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        // A panel larger than the screen would put the upper bound below the lower one, so qMax
        // lifts it and the panel starts at the left edge. On a screen from 0 to 1919, a panel 300
        // wide can go no further right than 1620.
        p_place.setX(qBound(room.left(), p_place.x(), qMax(room.left(), room.right() + 1 - p_panel->width())));
        p_place.setY(qBound(room.top(), p_place.y(), qMax(room.top(), room.bottom() + 1 - p_panel->height())));
    }
    return p_place;
}

void ToolBox::replacePanels()
{
    // The window changed size (maximised, restored): the strip is elsewhere. The open panels
    // line up beside it again in the order they stand; the closed ones find their place anew.
    QList<QWidget *> open;
    for (QWidget *panel : m_panels.keys()) {
        // Panels embedded in a widget are not placed on the screen, so they are left alone.
        if (!panel->isWindow())
            continue;
        if (panel->isVisible())
            open << panel;
        else if (auto *dialog = qobject_cast<zvDialog *>(panel))
            dialog->setHomeGeometry(zvDialog::kUnsetPoint, dialog->homeSize());
    }
    if (open.isEmpty())
        return;
    // Rightmost first, since the loop below works leftwards from the anchor. With the anchor at
    // 1000, panels 300 and 200 wide go to 680 and 460.
    std::sort(open.begin(), open.end(), [](QWidget *p_a, QWidget *p_b) { return p_a->x() > p_b->x(); });
    const QRect anchor = anchorGeometryFor(open.first());
    int x = anchor.left();
    for (QWidget *panel : open) {
        x -= panel->width() + 20;
        const QPoint place = keptOnScreen(panel, QPoint(x, anchor.top()), anchor);
        panel->move(place);
        // The new place becomes the home as well, so the dialog reopens there; its current size is
        // used only when no valid home size is stored.
        if (auto *dialog = qobject_cast<zvDialog *>(panel))
            dialog->setHomeGeometry(place, dialog->homeSize().isValid() ? dialog->homeSize() : panel->size());
    }
}

void ToolBox::followWindow()
{
    QWidget *top = window();
    // A strip that is a window of its own has nothing to follow, and a window already followed
    // needs no second filter.
    if (top == this || top == m_followedWindow)
        return;
    // The strip may have been moved to another window; the old one must no longer shift the
    // panels.
    if (m_followedWindow)
        m_followedWindow->removeEventFilter(this);
    m_followedWindow = top;
    m_followedWindow->installEventFilter(this);
}

bool ToolBox::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_watched == m_followedWindow && (p_event->type() == QEvent::Resize || p_event->type() == QEvent::WindowStateChange)) {
        // The window lays the strip out after this event.
        QTimer::singleShot(0, this, &ToolBox::replacePanels);
    } else if (p_watched == m_followedWindow && p_event->type() == QEvent::Move) {
        // Open panels and the places panels reopen at move with the studio's window.
        const auto *move = static_cast<QMoveEvent *>(p_event);
        const QPoint delta = move->pos() - move->oldPos();
        if (!delta.isNull()) {
            for (QWidget *panel : m_panels.keys()) {
                if (!panel->isWindow())
                    continue;
                if (panel->isVisible())
                    panel->move(panel->pos() + delta);
                // Hidden dialogs are shifted too, so they reopen at the same offset from the
                // window.
                auto *dialog = qobject_cast<zvDialog *>(panel);
                if (dialog && dialog->hasHomeGeometry())
                    dialog->setHomeGeometry(dialog->homePosition() + delta, dialog->homeSize());
            }
        }
    }
    // The filter only watches; the result comes from the base class, so the window still handles
    // the event.
    return QWidget::eventFilter(p_watched, p_event);
}

void ToolBox::showEvent(QShowEvent *p_event)
{
    QWidget::showEvent(p_event);
    // By the time the strip is shown it may sit in a different top-level window than before, so
    // the filter is checked again.
    followWindow();
}

void ToolBox::onButtonClocked()
{
    auto *button = qobject_cast<QWidget *>(sender());
    if (!button)
        return;
    auto *panel = button->property(kPanelProperty).value<QWidget *>();
    if (!panel)
        return;
    const QPoint buttonCorner = button->mapToGlobal(QPoint(0, 0));
    if (auto *dialog = qobject_cast<zvDialog *>(panel)) {
        if (dialog->isVisible()) {
            dialog->hideAnimated(buttonCorner);
        } else {
            // The place is worked out only when none is stored; otherwise the dialog returns to
            // its home.
            if (!dialog->hasHomeGeometry())
                dialog->setHomeGeometry(panelPosition(dialog), dialog->size());
            dialog->showAnimated(buttonCorner);
        }
        return;
    }
    // A panel that is not a zvDialog has no home geometry or animation and is simply toggled.
    panel->setVisible(!panel->isVisible());
}

void ToolBox::takeHidePoint(QWidget *p_widget)
{
    auto *dialog = qobject_cast<zvDialog *>(p_widget);
    if (!dialog)
        return;
    QPoint point;
    // The contains test matters because the button is used without a null check: a dialog known
    // only by its class may have no button here.
    if ((dialog == m_debugPanel || dialog == m_chartPanel || dialog->inherits("DebugView")
         || dialog->inherits("ChartBar")) && m_panels.contains(dialog)) {
        point = m_panels.value(dialog).button->mapToGlobal(QPoint(0, 0));
    } else if (dialog->inherits("ChartView") && m_chartPanel) {
        // A chart view goes to its entry in the open chart panel, or to the panel's corner without
        // a locator. While that panel is closed, the view goes to the panel's button.
        if (m_chartPanel->isVisible())
            point = m_chartItemLocator ? m_chartItemLocator(dialog) : m_chartPanel->mapToGlobal(QPoint(0, 0));
        else
            point = m_panels.value(m_chartPanel).button->mapToGlobal(QPoint(0, 0));
    } else {
        // Any other dialog hides towards the corner of the strip.
        point = mapToGlobal(QPoint(0, 0));
    }
    qDebug() << "NotificationCenter:: sTakeHidePointEventId " << point;
    dialog->setHidePoint(point);
}

void ToolBox::resizeEvent(QResizeEvent *p_event)
{
    QWidget::resizeEvent(p_event);
    // The background lies outside the layout and has to be resized by hand.
    m_background->resize(size());
}

void ToolBox::showForControllerType(int p_type)
{
    // Both conditions must hold; a call for any other type hides a strip that was visible.
    setVisible(CommonHelper::instance()->m_blockStyle == 1 && (p_type == 16 || p_type == 19));
}
