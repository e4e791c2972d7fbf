#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Lets the user drag a frameless window with any mouse button.
class WidgetMover : public QObject
{
    Q_OBJECT
public:
    explicit WidgetMover(QWidget *p_target);

    bool isDragging() const { return m_dragging; }

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    QPoint m_pressGlobalPos;
    QPoint m_pressTargetPos;
    QWidget *m_target;
    bool m_dragging = false;
};
