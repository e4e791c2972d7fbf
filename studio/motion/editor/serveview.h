#pragma once

#include "actionmodel.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace actions {

class ServeWheel;

// One servo of a step: its number, a dial turned by dragging, and the angle as text.
// The palette's cards show the servo only and leave the mouse to the step editor.
class ServeView : public QWidget
{
    Q_OBJECT
public:
    explicit ServeView(bool p_palette = false, QWidget *p_parent = nullptr);

    void setServe(const ActionModel::Serve_t &p_serve);
    // The entry with the angle the edit holds now.
    ActionModel::Serve_t serve();
    int serveId() const { return m_serve.Id; }
    int angle() const { return m_angle; }
    // An angle from elsewhere (the robot's own): shown, not announced.
    void setValue(double p_angle);
    bool isPalette() const { return m_palette; }

    void setEditable(bool p_editable);
    void setDialVisible(bool p_visible);
    QLineEdit *angleEdit() const { return m_angleEdit; }

    // The angle from the dial's centre to a point of a card p_width wide; at the centre
    // itself there is no direction, so the previous angle stays.
    static int angleAt(const QPoint &p_point, int p_width, int p_previous);

signals:
    void rotateChanged(int p_angle);

public slots:
    void onAngleEditingFinished();

protected:
    void resizeEvent(QResizeEvent *p_event) override;
    void mouseMoveEvent(QMouseEvent *p_event) override;
    void mouseReleaseEvent(QMouseEvent *p_event) override;

private:
    void turnTo(int p_angle);

    ActionModel::Serve_t m_serve;
    int m_angle = 0;
    bool m_palette;
    QLabel *m_background;
    QLabel *m_staticLabel;
    ServeWheel *m_wheel;
    QLineEdit *m_angleEdit;
    QLabel *m_idLabel;
};

}  // namespace actions
