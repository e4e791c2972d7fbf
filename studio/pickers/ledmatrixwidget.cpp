/*
 * Turns mouse input into changes of the LED image held by a LedMatrixDrawer, and paints that
 * image. A press only records where it began and whether the right button is down. Moves decide
 * whether the gesture is a drag, and a release inverts one LED only if it was not.
 */
#include "ledmatrixwidget.h"

#include "ledmatrixdrawer.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

LedMatrixWidget::LedMatrixWidget(QWidget *p_parent) : QWidget(p_parent), m_drawer(new LedMatrixDrawer(this))
{
    m_drawer->setGrid(6, 34);
    m_drawer->setMargins(QMargins(2, 2, 2, 2));
}

void LedMatrixWidget::mousePressEvent(QMouseEvent *p_event)
{
    qDebug() << "LedMatrixWidget::mousePressEvent" << p_event;
    m_pressPos = p_event->pos();
    m_moved = false;
    // buttons() holds every button that is down, so pressing another one while the right is held
    // still blocks painting.
    m_rightButton = p_event->buttons() & Qt::RightButton;
    QWidget::mousePressEvent(p_event);
}

void LedMatrixWidget::mouseMoveEvent(QMouseEvent *p_event)
{
    qDebug() << "LedMatrixWidget::mouseMoveEvent" << p_event;
    if (!m_rightButton) {
        // One pixel of movement makes a drag. The flag then stays set until the next press, so
        // returning to the starting point does not count as a click.
        if (!m_moved && (p_event->pos() - m_pressPos).manhattanLength() > 0)
            m_moved = true;
        if (m_moved) {
            const QPoint cell = m_drawer->cellAt(p_event->localPos().x(), p_event->localPos().y());
            qDebug() << "loginPos" << cell;
            if (cell.x() >= 0)
                m_drawer->setLit(cell.x(), cell.y(), p_event->modifiers() == Qt::NoModifier);
            update();
        }
    }
    QWidget::mouseMoveEvent(p_event);
}

void LedMatrixWidget::mouseReleaseEvent(QMouseEvent *p_event)
{
    qDebug() << "LedMatrixWidget::mouseReleaseEvent" << p_event;
    QWidget::mouseReleaseEvent(p_event);
    if (m_rightButton || m_moved)
        return;
    const QPoint cell = m_drawer->cellAt(p_event->localPos().x(), p_event->localPos().y());
    qDebug() << "loginPos" << cell;
    if (cell.x() < 0)
        return;
    m_drawer->setLit(cell.x(), cell.y(), !m_drawer->isLit(cell.x(), cell.y()));
    update();
}

void LedMatrixWidget::paintEvent(QPaintEvent *p_event)
{
    QWidget::paintEvent(p_event);
    QPainter painter(this);
    m_drawer->paint(&painter, QPoint(0, 0));
}
