/*
 * Keeps one running timer per name in a map that owns it: begin() stores the timer, end() logs the
 * elapsed milliseconds and frees it.
 */
#include "qprofiler.h"

#include <QElapsedTimer>
#include <QtDebug>

QProfiler *QProfiler::instance()
{
    static QProfiler *profiler = new QProfiler();
    return profiler;
}

QProfiler::~QProfiler()
{
    qDeleteAll(m_timers);
}

void QProfiler::begin(const QString &p_name)
{
    auto *timer = new QElapsedTimer();
    timer->start();
    // A second begin under the same name starts the measurement over.
    delete m_timers.value(p_name, nullptr);
    m_timers.insert(p_name, timer);
    qDebug() << "----------- Profiler begin " << p_name << " ----------";
}

void QProfiler::end(const QString &p_name)
{
    QElapsedTimer *timer = m_timers.value(p_name, nullptr);
    if (!timer)
        return;
    qDebug() << "----------- Profiler end " << p_name << timer->elapsed() << " ----------";
    m_timers.remove(p_name);
    delete timer;
}
