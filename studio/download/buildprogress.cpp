/*
 * Takes one progress bar through its busy, sending and timed phases.
 */
#include "buildprogress.h"

#include <QProgressBar>

BuildProgress::BuildProgress(QProgressBar *p_bar, int p_tickMs)
    : m_bar(p_bar)
{
    m_timer.setInterval(p_tickMs);
}

void BuildProgress::show()
{
    m_bar->show();
}

void BuildProgress::hide()
{
    m_bar->hide();
}

void BuildProgress::reset()
{
    m_bar->hide();
    // An equal minimum and maximum make QProgressBar show a busy bar.
    m_bar->setRange(0, 0);
}

void BuildProgress::startPercent()
{
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->show();
}

void BuildProgress::setValue(int p_value)
{
    m_bar->setValue(p_value);
}

void BuildProgress::setSendValue(int p_value)
{
    // 50 shows as 40, and 100 as 80, where startLastFifth() goes on.
    m_value = int(p_value * 0.8);
    m_bar->setValue(m_value);
}

void BuildProgress::startLastFifth()
{
    m_value = 80;
    m_bar->setValue(m_value);
    m_timer.start();
}

bool BuildProgress::tick()
{
    ++m_value;
    m_bar->setValue(m_value);
    // From 80, the twentieth tick reaches 100 and ends the phase.
    if (m_value <= 99)
        return false;
    m_timer.stop();
    reset();
    return true;
}
