/*
 * Turns a byte stream into controller replies in one of three modes: YModem during a download,
 * variable frames when the controller is set to them, command frames otherwise. Bytes enter
 * through feed(), and all output leaves through the writer given at construction. A start command
 * or a direct call begins a download, which the poll timer accompanies until the receiver finishes
 * and endYmodem() stores the files. Delayed replies wait in m_pending, each with a timer of its
 * own.
 */
#include "simsession.h"

#include "controllersim.h"
#include "protocol.h"

#include <QDebug>

SimSession::SimSession(ControllerSim* controller, Writer writer, QObject* parent)
    : QObject(parent), m_controller(controller), m_writer(std::move(writer)), m_pollTimer(this)
{
    // feed(), startYmodem() and pollReceiver() all give the receiver times from this one clock.
    m_clock.start();
    m_pollTimer.setInterval(100);
    connect(&m_pollTimer, &QTimer::timeout, this, &SimSession::pollReceiver);
}

void SimSession::feed(const QByteArray& bytes, qint64 arrivalNs)
{
    if (m_inYmodem) {
        const QByteArray answer = m_receiver.feed(bytes, m_clock.elapsed());
        if (!answer.isEmpty())
            m_writer(answer);
        // Tested after the answer is written, so the receiver's last answer leaves before the
        // files are stored.
        if (m_receiver.finished())
            endYmodem();
        return;
    }
    if (m_controller->variableFrames()) {
        feedVariable(bytes);
        return;
    }
    m_reader.append(bytes);
    for (QByteArray frame = m_reader.take(); !frame.isEmpty(); frame = m_reader.take()) {
        // Dropped bytes are reported before the frame is handled; the call after the loop covers
        // those that no frame followed.
        m_controller->noteMalformed(m_reader.takeDropped());
        if (quint8(frame[2]) == protocol::CmdYmodemStart) {
            const QByteArray reply = m_controller->handleFrame(frame);
            if (reply.isEmpty())
                continue;
            send(reply);
            // The studio hands its port to the YModem engine after this answer.
            startYmodem(m_controller->lastYmodemRequest().slot, false);
            return;
        }
        answer(frame, arrivalNs);
    }
    m_controller->noteMalformed(m_reader.takeDropped());
}

void SimSession::answer(const QByteArray& frame, qint64 arrivalNs)
{
    const ControllerSim::Answer answer = m_controller->answerFrame(frame, arrivalNs);
    // Motions end first, so the host gets their completions ahead of the reply to the command that
    // stopped them.
    if (answer.stopsMotion)
        endMotions();
    if (answer.disconnect) {
        // Without a closer, as on the serial link, the frame simply goes unanswered.
        if (m_closer)
            m_closer();
        return;
    }
    if (answer.reply.isEmpty())
        return;
    if (answer.delayMs <= 0) {
        send(answer.reply);
        return;
    }
    // Replies may overtake each other: one delayed by 50 ms leaves before one queued just earlier
    // with 200 ms.
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, timer] { sendPending(timer); });
    m_pending.append({timer, answer.reply, answer.motion});
    timer->start(answer.delayMs);
}

void SimSession::sendPending(QTimer* timer)
{
    for (int index = 0; index < m_pending.size(); ++index) {
        if (m_pending.at(index).timer != timer)
            continue;
        // Taken off the list before it is sent, so a reply goes out once, whether its timer or
        // endMotions() gets here first.
        const QByteArray reply = m_pending.takeAt(index).reply;
        timer->stop();
        timer->deleteLater();
        send(reply);
        return;
    }
}

void SimSession::send(const QByteArray& reply)
{
    m_controller->noteSent(reply);
    m_writer(reply);
}

void SimSession::endMotions()
{
    // The timers are collected first because sendPending() removes entries from m_pending, which
    // must not change while it is being iterated.
    QList<QTimer*> motions;
    for (const Pending& pending : qAsConst(m_pending)) {
        if (pending.motion)
            motions.append(pending.timer);
    }
    for (QTimer* timer : motions)
        sendPending(timer);
}

void SimSession::feedVariable(const QByteArray& bytes)
{
    for (const char byte : bytes) {
        switch (m_varReader.push(byte)) {
        case VarFrameReader::Result::Complete: {
            const QByteArray reply = m_controller->handleVarFrame(m_varReader.frame());
            if (!reply.isEmpty())
                send(reply);
            break;
        }
        case VarFrameReader::Result::Dropped:
            m_controller->noteMalformed(m_varReader.frame());
            break;
        case VarFrameReader::Result::None:
            break;
        }
    }
}

void SimSession::startYmodem(int slot, bool promptNow)
{
    m_slot = slot;
    m_inYmodem = true;
    // Bytes left over from the command stream are no part of the download and must not turn up as
    // a frame after it.
    m_reader.clear();
    const QByteArray prompt = m_receiver.start(m_clock.elapsed(), promptNow);
    if (!prompt.isEmpty())
        m_writer(prompt);
    m_pollTimer.start();
}

void SimSession::pollReceiver()
{
    if (!m_inYmodem)
        return;
    // Lets the receiver act on the passing of time when no bytes arrive to drive feed().
    const QByteArray answer = m_receiver.poll(m_clock.elapsed());
    if (!answer.isEmpty())
        m_writer(answer);
    if (m_receiver.finished())
        endYmodem();
}

void SimSession::endYmodem()
{
    m_pollTimer.stop();
    m_inYmodem = false;
    QStringList paths;
    // Success needs the receiver to end in Done and each file to get a path; one that fails does
    // not keep the rest from being stored.
    bool ok = m_receiver.state() == YmodemReceiver::Done;
    for (const YmodemReceiver::File& file : m_receiver.files()) {
        const QString path = m_controller->storeFile(file.name, m_slot, file.data);
        if (path.isEmpty())
            ok = false;
        else
            paths << path;
    }
    qInfo() << "controller-sim: YModem download ended" << ok << paths;
    emit ymodemFinished(ok, paths);
}
