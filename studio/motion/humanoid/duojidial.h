#pragma once

#include <QDial>
#include <QPixmap>

// The needle of one small servo dial, in hundredths of a degree.
class duojiDial : public QDial
{
    Q_OBJECT
public:
    explicit duojiDial(QWidget *p_parent = nullptr);

    // The angle the needle is drawn at, in degrees.
    double needleAngle() const { return value() / 100.0; }

public slots:
    void setValue(int p_value);

protected:
    void paintEvent(QPaintEvent *p_event) override;
    void sliderChange(SliderChange p_change) override;

private:
    QPixmap m_needle;
};
