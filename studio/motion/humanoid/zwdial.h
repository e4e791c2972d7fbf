#pragma once

#include <QDial>
#include <QPixmap>

// The painted angle dial of the servo table panel, in hundredths of a degree.
class ZWDial : public QDial
{
    Q_OBJECT
public:
    explicit ZWDial(QWidget *p_parent = nullptr);

public slots:
    void setValue(int p_value);

protected:
    void paintEvent(QPaintEvent *p_event) override;
    void sliderChange(SliderChange p_change) override;

private:
    QPixmap m_face;
    QPixmap m_pointer;
};
