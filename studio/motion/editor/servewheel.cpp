/*
 * Draws a servo card's dial as a single image turned about the widget's centre. The setters only
 * store the angle or picture and request a repaint, so the turning happens in paintEvent from
 * whatever was stored last.
 */
#include "servewheel.h"

#include <QPainter>

// Q_INIT_RESOURCE may not be used inside a namespace; the images are registered once.
static void initMotionEditorResources()
{
    // The initialiser of a function-local static runs once, however many wheels are created.
    static const bool registered = [] {
        Q_INIT_RESOURCE(motioneditor);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace actions {

ServeWheel::ServeWheel(QWidget *p_parent) : QWidget(p_parent)
{
    // The resource must be registered before the path below can be loaded.
    initMotionEditorResources();
    m_image = QImage(QStringLiteral(":/action_wheel_indicator.png"));
}

void ServeWheel::setAngle(double p_angle)
{
    m_angle = p_angle;
    update();
}

void ServeWheel::setImage(const QImage &p_image)
{
    m_image = p_image;
    update();
}

void ServeWheel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_angle);
    // The origin is now the centre, so the rectangle starts half a size up and left, and the image
    // is stretched to the widget.
    const QRectF target(-width() / 2.0, -height() / 2.0, width(), height());
    painter.drawImage(target, m_image);
}

}  // namespace actions
