/*
 * Cuts a window to a rounded shape where no compositor can blend its corners. keepOpaque() asks
 * compositorRunning() and, if there is none, creates a WindowShape that watches the window and the
 * panel and sets the mask anew when their geometry may have changed.
 */
#include "windowshape.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

bool WindowShape::compositorRunning(const QWidget *p_window)
{
    // Wayland does not work without a compositor, so its name is answer enough; platforms other
    // than these two count as having none.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QGuiApplication::platformName() == QLatin1String("wayland");
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    QScreen *screen = p_window && p_window->screen() ? p_window->screen() : QGuiApplication::primaryScreen();
    return native && screen && native->nativeResourceForScreen(QByteArrayLiteral("compositingenabled"), screen);
}

void WindowShape::keepOpaque(QWidget *p_window, QWidget *p_panel, int p_radius)
{
    if (compositorRunning(p_window))
        return;
    p_window->setAttribute(Qt::WA_TranslucentBackground, false);
    p_window->setAttribute(Qt::WA_NoSystemBackground, false);
    // No pointer is kept: the window becomes the parent and deletes the object.
    new WindowShape(p_window, p_panel, p_radius);
}

WindowShape::WindowShape(QWidget *p_window, QWidget *p_panel, int p_radius)
    : QObject(p_window)
    , m_window(p_window)
    , m_panel(p_panel)
    , m_radius(p_radius)
{
    m_window->installEventFilter(this);
    if (m_panel)
        m_panel->installEventFilter(this);
    applyMask();
}

bool WindowShape::eventFilter(QObject *p_watched, QEvent *p_event)
{
    const QEvent::Type type = p_event->type();
    if (type == QEvent::Resize || type == QEvent::Move || type == QEvent::Show || type == QEvent::LayoutRequest)
        applyMask();
    return QObject::eventFilter(p_watched, p_event);
}

void WindowShape::applyMask()
{
    QRect shape = m_window->rect();
    // mapTo() gives the panel's place in window coordinates, which setMask() expects.
    if (m_panel && m_panel->isVisible())
        shape = QRect(m_panel->mapTo(m_window, QPoint(0, 0)), m_panel->size());
    if (shape.isEmpty())
        return;
    QPainterPath path;
    path.addRoundedRect(QRectF(shape), m_radius, m_radius);
    m_window->setMask(QRegion(path.toFillPolygon().toPolygon()));
}
