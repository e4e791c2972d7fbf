#pragma once

#include <QPixmap>
#include <QWidget>

class duojiDial;

// One small servo dial with its number badge on the servo board.
class duojiWidget : public QWidget
{
    Q_OBJECT
public:
    explicit duojiWidget(QWidget *p_parent = nullptr);

    // Highlights the widget and turns the needle (hundredths of a degree).
    void setDialValue(int p_value);
    int dialValue() const;
    void setServoNumber(int p_number);
    int servoNumber() const { return m_badgeNumber; }
    void setHighlighted(bool p_on);
    bool isHighlighted() const { return m_highlighted; }
    duojiDial *dial() const { return m_dial; }

signals:
    void duojiValueChanged(int p_value);

protected:
    void paintEvent(QPaintEvent *p_event) override;

private:
    duojiDial *m_dial;
    QPixmap m_background;
    int m_badgeNumber = 0;
    bool m_highlighted = false;
};
