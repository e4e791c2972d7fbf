#pragma once

#include <QImage>
#include <QWidget>

namespace actions {

// The servo card's dial: an image turned about its centre by the servo angle.
class ServeWheel : public QWidget
{
public:
    explicit ServeWheel(QWidget *p_parent = nullptr);

    void setAngle(double p_angle);
    double angle() const { return m_angle; }
    void setImage(const QImage &p_image);

protected:
    void paintEvent(QPaintEvent *p_event) override;

private:
    double m_angle = 0.0;
    QImage m_image;
};

}  // namespace actions
