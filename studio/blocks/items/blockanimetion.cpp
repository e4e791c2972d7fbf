/*
 * Pulses the target by running two scale animations in turn, each starting the other when it
 * finishes. The target needs a "scale" property. start() begins the cycle, and it repeats until
 * stop() halts the running half.
 */
#include "blockanimetion.h"

#include <QPropertyAnimation>

BlockAnimetion::BlockAnimetion(QObject *p_target)
    : QObject(p_target), m_target(p_target)
{
}

void BlockAnimetion::start()
{
    // Both halves are created together on the first start and reused later, so the slots can rely
    // on both.
    if (!m_zoomIn) {
        m_zoomIn = new QPropertyAnimation(m_target, "scale", this);
        m_zoomIn->setDuration(200);
        m_zoomIn->setStartValue(1.0);
        m_zoomIn->setEndValue(1.4);
        connect(m_zoomIn, &QPropertyAnimation::finished, this, &BlockAnimetion::onZoominfinished);
        m_zoomOut = new QPropertyAnimation(m_target, "scale", this);
        m_zoomOut->setDuration(200);
        m_zoomOut->setStartValue(1.4);
        m_zoomOut->setEndValue(1.0);
        connect(m_zoomOut, &QPropertyAnimation::finished, this, &BlockAnimetion::onZoomoutfinished);
    }
    m_zoomIn->start();
}

void BlockAnimetion::stop()
{
    // Stopping midway emits no finished signal, so the other half is not started; the scale stays
    // where it was.
    if (m_zoomIn)
        m_zoomIn->stop();
    if (m_zoomOut)
        m_zoomOut->stop();
}

bool BlockAnimetion::isRunning() const
{
    // The null test covers the time before the first start().
    const auto running = [](QPropertyAnimation *p_half) {
        return p_half && p_half->state() == QAbstractAnimation::Running;
    };
    return running(m_zoomIn) || running(m_zoomOut);
}

void BlockAnimetion::onZoominfinished()
{
    m_zoomOut->start();
}

void BlockAnimetion::onZoomoutfinished()
{
    m_zoomIn->start();
}
