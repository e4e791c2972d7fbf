/*
 * Runs a link function and an optional request on a temporary thread, then reports the outcome
 * through finished(). m_thread marks a probe as running until the queued handler clears it on the
 * object's own thread.
 */
#include "linkprobe.h"

#include "commchannelinstance.h"
#include "transporter.h"

#include <QThread>

#include <atomic>
#include <memory>

LinkProbe::LinkProbe(QObject *p_parent) : QObject(p_parent) {}

LinkProbe::~LinkProbe()
{
    if (m_thread) {
        // Disconnected first, so the handler cannot also delete the thread that is deleted here.
        disconnect(m_thread, nullptr, this, nullptr);
        m_thread->wait();
        delete m_thread;
    }
}

bool LinkProbe::start(std::function<bool()> p_link, const QByteArray &p_request)
{
    if (m_thread)
        return false;
    auto outcome = std::make_shared<std::atomic<int>>(NoLink);
    m_thread = QThread::create([outcome, link = std::move(p_link), p_request] {
        // An empty link function counts as a link that is already up.
        if (link && !link())
            outcome->store(NoLink);
        else
            outcome->store(p_request.isEmpty() ? Answered : check(p_request));
    });
    m_thread->setObjectName(QStringLiteral("linkProbe"));
    connect(m_thread, &QThread::finished, this, [this, outcome] {
        // The signal comes from the ending thread itself, so wait for it before deleting. m_thread
        // is cleared before finished() is emitted, which lets a slot start the next probe.
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
        emit finished(outcome->load());
    }, Qt::QueuedConnection);
    m_thread->start();
    return true;
}

LinkProbe::Outcome LinkProbe::check(const QByteArray &p_request)
{
    const auto never = [] { return false; };
    Transporter *transporter = Transporter::instance();
    transporter->sendRequest(p_request, never);
    const QByteArray reply = transporter->getResponse(kAnswerWaitMs, never);
    if (!reply.isEmpty())
        return Answered;
    // Silence over a link that is gone says nothing about the controller.
    return CommChannelInstance::instance()->isConnected() ? NoAnswer : NoLink;
}
