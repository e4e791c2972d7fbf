// The robot link slots of the humanoid editor hand their work to its robot link.
#include "humaneditor.h"

#include "actionplayer.h"
#include "humanoidrobotlink.h"

#include <QEvent>

void HumanEditor::onTimeout()
{
    m_link->sendTimerFired();
}

// A reply event counts as handled even while m_link is still null, which it is until the editor is
// built.
bool HumanEditor::event(QEvent *p_event)
{
    if (p_event->type() != QEvent::Type(kReplyEvent))
        return QWidget::event(p_event);
    if (m_link)
        m_link->takeReply(p_event);
    return true;
}

void HumanEditor::OnconnectSignal()
{
    m_link->connected();
}

void HumanEditor::OndisconnectSignal()
{
    // The player is stopped before the sync, and only if it is running.
    if (player->isPlaying())
        player->stop();
    m_link->stopSync();
}

void HumanEditor::onSyncTimeout()
{
    m_link->syncTick();
}

void HumanEditor::OngetmotorSignal()
{
    m_link->syncSelectedStep();
}

void HumanEditor::onSolveFaultButtonClicked()
{
    m_link->solveFaults();
}

void HumanEditor::OnsetmotorsSignal()
{
    m_link->sendStepPayload();
}

void HumanEditor::OndownloadSignal()
{
    // Directly connected receivers of download() run inside the emit, so the prelude has to be
    // handed to the link first.
    m_link->sendDownloadPrelude();
    emit download();
}
