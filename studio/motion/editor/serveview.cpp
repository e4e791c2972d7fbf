/*
 * Shows one servo as a dial, an angle field and an id, and lets the user turn it with the mouse or
 * by typing. Mouse points go through angleAt to turnTo, typed values through
 * onAngleEditingFinished, and both paths emit rotateChanged; setServe and setValue change the
 * display without that signal. The field holds the angle that serve gives back, while m_angle
 * remembers the last whole angle, to tell a new one from a repeat. Palette cards do not turn with
 * the mouse.
 */
#include "serveview.h"

#include "servewheel.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtMath>

namespace actions {

ServeView::ServeView(bool p_palette, QWidget *p_parent) : QWidget(p_parent), m_palette(p_palette)
{
    setObjectName(QStringLiteral("ServeView"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#ServeView{background-color: rgba(0, 0, 0, 0%);}"));
    m_background = new QLabel(this);
    m_background->setObjectName(QStringLiteral("ServeView_bg"));
    m_staticLabel = new QLabel(this);
    m_staticLabel->setObjectName(QStringLiteral("ServeView_Wheel"));
    m_staticLabel->setScaledContents(true);
    m_staticLabel->hide();
    // The dial registers the editor's images.
    m_wheel = new ServeWheel(this);
    m_staticLabel->setPixmap(QPixmap(QStringLiteral(":/action_wheel_indicator.png")));
    m_angleEdit = new QLineEdit(QStringLiteral("90"), this);
    m_angleEdit->setObjectName(QStringLiteral("ServeView_angleEdit"));
    m_angleEdit->setAlignment(Qt::AlignCenter);
    m_angleEdit->setValidator(new QIntValidator(-150, 150, m_angleEdit));
    m_idLabel = new QLabel(this);
    m_idLabel->setObjectName(QStringLiteral("ServeView_ServeId"));
    m_idLabel->setAlignment(Qt::AlignCenter);
    connect(m_angleEdit, &QLineEdit::editingFinished, this, &ServeView::onAngleEditingFinished);
}

void ServeView::setServe(const ActionModel::Serve_t &p_serve)
{
    m_serve = p_serve;
    m_angle = int(p_serve.Value);
    m_idLabel->setText(QStringLiteral("ID-%1").arg(p_serve.Id));
    m_angleEdit->setText(QString::number(p_serve.Value));
    m_wheel->setAngle(p_serve.Value);
}

ActionModel::Serve_t ServeView::serve()
{
    m_serve.Value = m_angleEdit->text().toInt();
    return m_serve;
}

void ServeView::setValue(double p_angle)
{
    m_serve.Value = p_angle;
    m_angle = int(p_angle);
    m_angleEdit->setText(QString::number(m_angle));
    m_wheel->setAngle(p_angle);
}

void ServeView::setEditable(bool p_editable)
{
    m_angleEdit->setVisible(p_editable);
}

// The dial and the still picture share one place, so one is hidden whenever the other is shown.
void ServeView::setDialVisible(bool p_visible)
{
    m_wheel->setVisible(p_visible);
    m_staticLabel->setVisible(!p_visible);
}

// The centre is (width / 2, 25), the middle of the 50 pixel dial. For width 76, the point (63, 25)
// gives 90 and (13, 25) gives -90; straight up is 0. Straight down would be 180 and is held to
// 150. The centre itself has no direction, so the previous angle is returned, which also avoids a
// division by zero.
int ServeView::angleAt(const QPoint &p_point, int p_width, int p_previous)
{
    const double ax = p_point.x() - p_width / 2;
    const double ay = p_point.y() - 25;
    const double length = std::sqrt(ax * ax + ay * ay);
    if (length == 0.0)
        return p_previous;
    // The angle to the line straight up from the centre, (0, -25).
    const double cosine = qBound(-1.0, (ay * -25.0) / (length * 25.0), 1.0);
    int angle = int(qRadiansToDegrees(std::acos(cosine)));
    if (p_point.x() < p_width / 2)
        angle = -angle;
    return qBound(-150, angle, 150);
}

// m_serve is left as it was, because serve takes the angle from the field.
void ServeView::turnTo(int p_angle)
{
    m_angle = p_angle;
    m_wheel->setAngle(p_angle);
    m_angleEdit->setText(QString::number(p_angle));
    emit rotateChanged(p_angle);
}

void ServeView::resizeEvent(QResizeEvent *)
{
    const int w = width();
    const int h = height();
    m_background->setGeometry(0, 0, w, h);
    m_staticLabel->setGeometry((w - 50) / 2, 0, 50, 50);
    m_wheel->setGeometry((w - 50) / 2, 0, 50, 50);
    m_idLabel->setGeometry((w - 40) / 2, h - 20, 40, 20);
    m_angleEdit->setGeometry((w - 40) / 2, h - 20 - 30, 40, 20);
}

void ServeView::mouseMoveEvent(QMouseEvent *p_event)
{
    if (!m_palette && (p_event->buttons() & Qt::LeftButton))
        turnTo(angleAt(p_event->pos(), width(), m_angle));
    // The step editor above sees the gesture as well (selection, drags).
    p_event->ignore();
}

// Turns on release as well, so a click without movement sets the angle. The test uses button
// because buttons no longer contains the one just released.
void ServeView::mouseReleaseEvent(QMouseEvent *p_event)
{
    if (!m_palette && p_event->button() == Qt::LeftButton)
        turnTo(angleAt(p_event->pos(), width(), m_angle));
    p_event->ignore();
}

void ServeView::onAngleEditingFinished()
{
    m_serve.Value = m_angleEdit->text().toInt();
    const int value = int(m_serve.Value);
    // editingFinished also comes when the field merely loses focus, and an unchanged angle must
    // not be announced again.
    if (value == m_angle)
        return;
    m_angle = value;
    m_wheel->setAngle(value);
    emit rotateChanged(value);
}

}  // namespace actions
