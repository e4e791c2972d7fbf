#pragma once

#include "actionmodel.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace actions {

class ActionChannel;

// Plays a page of a model on the robot step by step: each step is sent, then held for its
// move and hold time counted from the moment its request returned; repeat counts and
// next-page links decide what follows. One single-shot timer drives it, so stop and a new
// play always cancel what was scheduled.
class ActionPlayer : public QObject
{
    Q_OBJECT
public:
    explicit ActionPlayer(QObject *p_parent = nullptr);

    void play(ActionModel *p_model, int p_page);
    void stop();
    bool isPlaying() const { return m_playing; }

    // The channel the steps go through; the process-wide one unless a test gives another.
    void setChannel(ActionChannel *p_channel) { m_channel = p_channel; }

signals:
    void started();
    void stoped();
    void stepChanged(int p_page, int p_step);

public slots:
    void stepTimeout();

private:
    enum class Next { Step, NextPage, End };

    void schedule(Next p_next, int p_delayMs);
    void end();
    ActionChannel *channel() const;

    QPointer<ActionModel> m_model;
    ActionChannel *m_channel = nullptr;
    QTimer m_timer;
    Next m_next = Next::Step;
    bool m_playing = false;
    int m_page = 0;
    int m_step = 0;
    int m_pass = 1;
    int m_pendingPage = 0;
};

}  // namespace actions
