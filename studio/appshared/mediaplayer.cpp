/*
 * Lets other threads drive a QMediaPlayer without touching it directly. play and stop queue slots
 * on the thread this object lives in, and the outcome comes back through two atomics that
 * waitForFinished polls. createInstance has to run before instance() gives a player, and play has
 * to come before the wait for its clip.
 */
#include "mediaplayer.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

namespace {
QMutex s_instanceMutex;
MediaPlayer *s_instance = nullptr;
}

MediaPlayer::MediaPlayer()
    : m_player(new QMediaPlayer(this))
{
    connect(m_player, &QMediaPlayer::stateChanged, this, &MediaPlayer::onStateChanged);
    // The error state is read from other threads, so it is mirrored in an atomic.
    connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            [this](QMediaPlayer::Error p_error) { m_error = p_error != QMediaPlayer::NoError; });
}

void MediaPlayer::createInstance()
{
    QMutexLocker lock(&s_instanceMutex);
    if (!s_instance)
        s_instance = new MediaPlayer();
}

void MediaPlayer::destroyInstance()
{
    QMutexLocker lock(&s_instanceMutex);
    delete s_instance;
    s_instance = nullptr;
}

MediaPlayer *MediaPlayer::instance()
{
    return s_instance;
}

void MediaPlayer::play(const QUrl &p_url)
{
    // Cleared before the request is queued, so that a wait begun right after play does not end on
    // a flag left by an earlier clip.
    m_stopped = false;
    m_error = false;
    // The slot is looked up by its name at run time, so renaming playInternal means changing this
    // string too.
    QMetaObject::invokeMethod(this, "playInternal", Qt::QueuedConnection, Q_ARG(QUrl, p_url));
}

void MediaPlayer::stop()
{
    QMetaObject::invokeMethod(this, "stopInternal", Qt::QueuedConnection);
}

void MediaPlayer::waitForFinished(int p_timeoutMs, const std::function<bool()> &p_cancel)
{
    m_clock.restart();
    const qint64 start = m_clock.elapsed();
    if (m_error)
        return;
    for (;;) {
        if (m_stopped)
            return;
        if (p_timeoutMs != 0 && m_clock.elapsed() - start >= p_timeoutMs)
            return;
        if (p_cancel && p_cancel())
            return;
        // The sleep sets the polling step: an end, error or cancel is noticed about 10 ms late at
        // worst.
        QThread::msleep(10);
        if (m_error)
            return;
    }
}

void MediaPlayer::playInternal(QUrl url)
{
    m_player->setMedia(url);
    m_player->play();
}

void MediaPlayer::stopInternal()
{
    m_player->stop();
}

void MediaPlayer::onStateChanged(QMediaPlayer::State newState)
{
    if (newState == QMediaPlayer::StoppedState)
        m_stopped = true;
}
