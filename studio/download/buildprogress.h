#pragma once

#include <QTimer>

class QProgressBar;

// The dialog's progress bar: a busy bar while something runs without figures, a percentage
// while a file goes out, and the slow last fifth of a serial firmware upgrade.
class BuildProgress
{
public:
    BuildProgress(QProgressBar *p_bar, int p_tickMs);

    // The last fifth ticks on this timer; its owner calls tick().
    QTimer &timer() { return m_timer; }
    void show();
    void hide();
    // Hidden and back to a busy bar for the next step.
    void reset();
    void startPercent();
    void setValue(int p_value);
    // A firmware file's sending fills four fifths of the bar.
    void setSendValue(int p_value);
    void startLastFifth();
    // One tick of the last fifth; true when the bar is full (it is then reset).
    bool tick();

private:
    QProgressBar *m_bar;
    QTimer m_timer;
    int m_value = 0;
};
