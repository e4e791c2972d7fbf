#include "windowplacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

const char *const kPlacedProperty = "tf_window_placed";

}

WindowPlacement::WindowPlacement(QWidget *p_mainWindow)
    : QObject(p_mainWindow)
    , m_mainWindow(p_mainWindow)
{
}

void WindowPlacement::centreOver(QWidget *p_mainWindow)
{
    if (!p_mainWindow || !qApp)
        return;
    qApp->installEventFilter(new WindowPlacement(p_mainWindow));
}

QPoint WindowPlacement::centredPosition(const QWidget *p_window, const QWidget *p_over)
{
    const QRect over = p_over->frameGeometry();
    // The frame the window manager adds is not known before the first show: centre the
    // window's own size and keep it clear of the screen's edges.
    const QSize size = p_window->size();
    QPoint position(over.center().x() - size.width() / 2, over.center().y() - size.height() / 2);
    QScreen *screen = p_over->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        position.setX(qBound(area.left(), position.x(), qMax(area.left(), area.right() + 1 - size.width())));
        position.setY(qBound(area.top(), position.y(), qMax(area.top(), area.bottom() + 1 - size.height())));
    }
    return position;
}

bool WindowPlacement::wantsPlacing(const QWidget *p_window) const
{
    if (!p_window->isWindow() || p_window == m_mainWindow || p_window->property(kPlacedProperty).toBool())
        return false;
    // Menus, tool tips and pickers that follow the pointer are placed by whoever opens them.
    switch (p_window->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool:
        break;
    default:
        return false;
    }
    if (p_window->windowFlags() & Qt::BypassWindowManagerHint)
        return false;
    if (p_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return false;
    // A window the code moved keeps its place (a dialog's own centring on the screen does not count).
    return !p_window->testAttribute(Qt::WA_Moved);
}

bool WindowPlacement::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_event->type() != QEvent::Show || !p_watched->isWidgetType() || !m_mainWindow || !m_mainWindow->isVisible())
        return false;
    auto *window = static_cast<QWidget *>(p_watched);
    if (!wantsPlacing(window))
        return false;
    window->setProperty(kPlacedProperty, true);
    window->move(centredPosition(window, m_mainWindow));
    return false;
}
