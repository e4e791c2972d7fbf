#pragma once

#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>

#include <atomic>
#include <functional>

// The one sound player of the process. It lives on the GUI thread; script threads
// play, stop and wait through it.
class MediaPlayer : public QObject
{
    Q_OBJECT
public:
    static void createInstance();
    static void destroyInstance();
    static MediaPlayer *instance();

    void play(const QUrl &p_url);
    void stop();
    // Blocks the calling (non-GUI) thread until the clip ends, p_timeoutMs passes
    // (0: no limit), p_cancel returns true or the player reports an error.
    void waitForFinished(int p_timeoutMs, const std::function<bool()> &p_cancel);

    bool isStopped() const { return m_stopped.load(); }
    QMediaPlayer *player() const { return m_player; }

private slots:
    void playInternal(QUrl url);
    void stopInternal();
    void onStateChanged(QMediaPlayer::State newState);

private:
    MediaPlayer();

    QMediaPlayer *m_player;
    QElapsedTimer m_clock;
    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_error{false};
};
