#pragma once

#include <QPoint>
#include <QWidget>

class LedMatrixDrawer;

// The editor's canvas: a click inverts an LED, a drag lights the LEDs passed
// over (darkens them with any modifier held).
class LedMatrixWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LedMatrixWidget(QWidget *p_parent = nullptr);

    LedMatrixDrawer *m_drawer = nullptr;
    bool m_moved = false;
    bool m_rightButton = false;
    QPoint m_pressPos;

protected:
    void mousePressEvent(QMouseEvent *p_event) override;
    void mouseMoveEvent(QMouseEvent *p_event) override;
    void mouseReleaseEvent(QMouseEvent *p_event) override;
    void paintEvent(QPaintEvent *p_event) override;
};
