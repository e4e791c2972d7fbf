/*
 * Plays a page as a chain of single-shot timeouts. play sets the page, step and pass counters and
 * schedules an immediate timeout; stepTimeout then sends one step, advances the counters and
 * schedules what follows once the step's move and hold time is over. What comes after a page is
 * chosen as its last step goes out, but acted on only after that delay.
 */
#include "actionplayer.h"

#include "actionchannel.h"

namespace actions {

ActionPlayer::ActionPlayer(QObject *p_parent) : QObject(p_parent), m_timer(this)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ActionPlayer::stepTimeout);
}

ActionChannel *ActionPlayer::channel() const
{
    return m_channel ? m_channel : ActionChannel::instance();
}

void ActionPlayer::play(ActionModel *p_model, int p_page)
{
    // A playback still scheduled would run a second chain beside this one.
    m_timer.stop();
    m_model = p_model;
    m_playing = true;
    emit started();
    channel()->setActionMode(true);
    m_page = p_page;
    m_step = 0;
    m_pass = 1;
    schedule(Next::Step, 0);
}

void ActionPlayer::stop()
{
    m_timer.stop();
    end();
}

void ActionPlayer::schedule(Next p_next, int p_delayMs)
{
    m_next = p_next;
    m_timer.start(qMax(0, p_delayMs));
}

void ActionPlayer::stepTimeout()
{
    if (m_next == Next::End) {
        end();
        return;
    }
    if (m_next == Next::NextPage) {
        m_page = m_pendingPage;
        m_step = 0;
        m_pass = 1;
        m_next = Next::Step;
    }
    if (!m_playing || !m_model || m_page < 0 || m_page >= m_model->pages.size()) {
        end();
        return;
    }
    const ActionModel::ActionPage_t *page = m_model->pages.at(m_page);
    int delay = 0;
    if (m_step < page->steps.size()) {
        emit stepChanged(m_page, m_step);
        // A copy: the model may change while the request waits for its reply.
        const ActionModel::ActionStep_t step = page->steps.at(m_step);
        channel()->sendStep(step);
        delay = step.duration + step.waitTime;
        ++m_step;
    }
    // A stop that arrived during the request has already run end, and scheduling now would restart
    // the chain.
    if (!m_playing)
        return;
    // The model may have been deleted or have lost pages during the request, so the earlier checks
    // and the page pointer no longer hold.
    if (!m_model || m_page >= m_model->pages.size()) {
        schedule(Next::End, delay);
        return;
    }
    page = m_model->pages.at(m_page);
    if (m_step >= page->steps.size()) {
        // Passes count from 1, so a repeatTimes of 0 still plays the page once.
        if (m_pass >= page->repeatTimes) {
            if (page->nextPage < 1) {
                schedule(Next::End, delay);
            } else {
                // Links are 1-based: a nextPage of 3 selects index 2.
                m_pendingPage = page->nextPage - 1;
                schedule(Next::NextPage, delay);
            }
            return;
        }
        m_step = 0;
        ++m_pass;
    }
    schedule(Next::Step, delay);
}

void ActionPlayer::end()
{
    m_timer.stop();
    m_next = Next::Step;
    channel()->setActionMode(false);
    m_playing = false;
    emit stoped();
}

}  // namespace actions
