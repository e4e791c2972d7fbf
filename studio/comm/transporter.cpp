#include "transporter.h"

#include "bluetoothbase.h"
#include "bluetoothlink.h"
#include "commonhelper.h"
#include "framereader.h"
#include "protocol.h"
#include "setting.h"
#include "transporterport.h"
#include "transportertcp.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace {

// Bluetooth kinds: they talk to the process-wide Bluetooth object. Without one,
// a request fails at once and its wait returns an empty reply.
class TransporterBT : public Transporter
{
public:
    TransporterBT(int kind) : Transporter(kind, 300)
    {
        if (BluetoothBase* bluetooth = BluetoothLink::current())
            moveToThread(bluetooth->thread());
        follow(BluetoothLink::current());
    }

    void sendMessage(const QByteArray& frame) override
    {
        qDebug() << "TransporterBT::sendMessage " << frame.toHex();
        BluetoothBase* bluetooth = BluetoothLink::current();
        if (!bluetooth) {
            failSend();
            return;
        }
        follow(bluetooth);
        bluetooth->sendMessage(frame);
    }

private:
    // Listens to the Bluetooth object registered now, which may have been replaced.
    void follow(BluetoothBase* bluetooth)
    {
        if (bluetooth == m_bluetooth)
            return;
        QObject::disconnect(m_connection);
        m_bluetooth = bluetooth;
        if (bluetooth)
            m_connection = connect(bluetooth, &BluetoothBase::received, this, &TransporterBT::receive,
                                   Qt::DirectConnection);
    }

    QPointer<BluetoothBase> m_bluetooth;
    QMetaObject::Connection m_connection;
};

class TransporterBrontel : public TransporterBT
{
public:
    TransporterBrontel() : TransporterBT(KindBrontel) { qDebug() << "TransporterBrontel ----"; }

    QByteArray getResponse(unsigned int timeoutMs, const Cancel& cancel) override
    {
        return waitSimple(timeoutMs, cancel, "TransporterBrontel not Response ");
    }
    QByteArray getMotorResponse(unsigned int timeoutMs, const Cancel& cancel) override
    {
        return waitSimple(timeoutMs, cancel, "not Response ");
    }
};

class TransporterZippa : public TransporterBT
{
public:
    TransporterZippa() : TransporterBT(KindZippa) { qDebug() << "TransporterZippa ----"; }

    void sendMessage(const QByteArray& frame) override
    {
        m_expectedSequence = frame.size() > 18 ? quint8(frame[18]) : 0;
        qDebug() << "Transporter::sendRequest " << m_expectedSequence << frame.toHex();
        TransporterBT::sendMessage(frame);
    }

    // Replies are matched by the wait itself, which asks for each one in turn.
    void receive(const QByteArray& data) override { storeAnyReply(data); }

    QByteArray getResponse(unsigned int timeoutMs, const Cancel& cancel) override
    {
        return matchReply(timeoutMs, cancel, false);
    }
    QByteArray getMotorResponse(unsigned int timeoutMs, const Cancel& cancel) override
    {
        return matchReply(timeoutMs, cancel, true);
    }

private:
    QByteArray matchReply(unsigned int timeoutMs, const Cancel& cancel, bool motor)
    {
        QByteArray result;
        if (wasSent() && !sleepUnlessCancelled(10, cancel)) {
            const qint64 start = now();
            for (;;) {
                if (BluetoothBase* bluetooth = BluetoothLink::current())
                    bluetooth->readResponse();
                waitForReply(start, timeoutMs, cancel);
                if (isWaiting() || cancel())
                    break;
                const QByteArray reply = takeReply();
                const bool sameSequence = reply.size() > 18 && quint8(reply[18]) == m_expectedSequence;
                if (sameSequence && !motor) {
                    result = reply;
                    break;
                }
                if (sameSequence && quint8(reply[3]) != 0) {
                    result = reply;
                    break;
                }
                if (!sameSequence)
                    qDebug() << (motor ? "Response m_cmdIdx : " : "Transporter::getResponse m_cmdIdx : ")
                             << (reply.size() > 18 ? quint8(reply[18]) : -1) << m_expectedSequence;
                expectAnother(reply);
                // The time-out keeps counting from the start of the wait.
                if (now() - start >= toNs(timeoutMs))
                    break;
            }
            if (result.isEmpty())
                qWarning() << (motor ? "not Response " : "TransporterZippa not Response ") << (now() - start) / 1000000
                           << timeoutMs;
        }
        endExchange();
        return result;
    }

    bool sleepUnlessCancelled(int ms, const Cancel& cancel)
    {
        const qint64 start = now();
        while (now() - start < toNs(ms)) {
            if (cancel())
                return true;
            QThread::msleep(1);
        }
        return cancel();
    }

    quint8 m_expectedSequence = 0;
};

constexpr qint64 kPacingMarginNs = 1000000;

QMutex g_instanceLock;
Transporter* g_instance = nullptr;

// Deletes a replaced transporter on its own thread once no exchange is in
// progress or queued; its thread is not blocked meanwhile, since an exchange
// may need that thread to write.
void retire(Transporter* old)
{
    QMetaObject::invokeMethod(old, [old] {
        if (old->isIdle()) {
            delete old;
            return;
        }
        QTimer::singleShot(10, old, [old] { retire(old); });
    }, Qt::QueuedConnection);
}

}  // namespace

Transporter::Transporter(int kind, int spacing) : m_kind(kind), m_spacing(spacing)
{
    m_clock.start();
}

int Transporter::currentKind()
{
    if (Setting::instance()->commTcp)
        return KindTcp;
    const int type = CommonHelper::instance()->controllerType();
    if (type >= 10 && type <= 13)
        return KindZippa;
    if (type == 16 || type == 19)
        return KindSerial;
    return KindBrontel;
}

Transporter* Transporter::instance()
{
    QMutexLocker locker(&g_instanceLock);
    const int kind = currentKind();
    if (g_instance && g_instance->kind() == kind)
        return g_instance;
    if (Transporter* old = g_instance)
        retire(old);
    switch (kind) {
    case KindZippa: g_instance = new TransporterZippa; break;
    case KindSerial: g_instance = new TransporterPort; break;
    case KindTcp: g_instance = new TransporterTCP; break;
    default: g_instance = new TransporterBrontel; break;
    }
    return g_instance;
}

void Transporter::sendRequest(const QByteArray& frame, const Cancel& cancel)
{
    qDebug() << "Transporter::sendRequest" << QThread::currentThread()->objectName();
    waitForTurn(reserveTurn());
    send(frame, cancel);
}

quint64 Transporter::reserveTurn()
{
    QMutexLocker locker(&m_turnLock);
    return m_nextTurn++;
}

void Transporter::sendReserved(quint64 turn, const QByteArray& frame, const Cancel& cancel)
{
    qDebug() << "Transporter::sendRequest" << QThread::currentThread()->objectName();
    waitForTurn(turn);
    send(frame, cancel);
}

void Transporter::abandonTurn(quint64 turn)
{
    QMutexLocker locker(&m_turnLock);
    if (turn < m_serving || turn >= m_nextTurn)
        return;
    m_abandoned.insert(turn);
    if (turn == m_serving)
        advanceLocked();
}

bool Transporter::isIdle() const
{
    QMutexLocker locker(&m_turnLock);
    return m_serving == m_nextTurn;
}

void Transporter::waitForTurn(quint64 turn)
{
    QMutexLocker locker(&m_turnLock);
    while (m_serving != turn)
        m_turnChanged.wait(&m_turnLock);
    m_owner = QThread::currentThreadId();
}

void Transporter::nextTurn()
{
    QMutexLocker locker(&m_turnLock);
    ++m_serving;
    advanceLocked();
}

void Transporter::advanceLocked()
{
    // Turns given back are skipped.
    while (m_abandoned.remove(m_serving))
        ++m_serving;
    m_turnChanged.wakeAll();
}

void Transporter::send(const QByteArray& frame, const Cancel& cancel)
{
    m_sent = false;
    // Paced in nanoseconds so that rounding never brings two requests closer than
    // the spacing; the spacing counts from the end of the previous write, with a
    // margin for the link and the controller, which may bring two frames closer
    // on arrival than they left.
    const qint64 spacingNs = qint64(m_spacing) * 1000000 + kPacingMarginNs;
    const qint64 start = m_clock.nsecsElapsed();
    const qint64 pause = qMin<qint64>(spacingNs, qMax<qint64>(0, m_lastSend + spacingNs - start));
    while (m_clock.nsecsElapsed() - start < pause && !cancel())
        QThread::usleep(pause - (m_clock.nsecsElapsed() - start) > 1000000 ? 1000 : 100);
    if (cancel())
        return;
    QByteArray written = frame;
    const bool commandFrame = protocol::checkFrame(written) == protocol::FrameCheck::Ok;
    // Numbered now that this caller has its turn: a frame built earlier by a thread that
    // waited longer must not reach the controller with a lower number after a newer one.
    if (commandFrame)
        protocol::renumberForWriting(written);
    {
        // Reply and flag change together, so a reply landing now cannot leave the flag cleared with no reply.
        QMutexLocker locker(&m_replyLock);
        m_reply.clear();
        m_expectedSequence = commandFrame ? quint8(written[18]) : -1;
        m_expectedCommand = commandFrame ? quint8(written[2]) : -1;
        setWaiting(true);
    }
    m_sent = true;
    sendMessage(written);
    m_lastSend = m_clock.nsecsElapsed();
}

QByteArray Transporter::getResponse(unsigned int timeoutMs, const Cancel& cancel)
{
    return waitSimple(timeoutMs, cancel, "Transporter not Response ");
}

QByteArray Transporter::getMotorResponse(unsigned int timeoutMs, const Cancel& cancel)
{
    return waitSimple(timeoutMs, cancel, "not Response ");
}

void Transporter::receive(const QByteArray& data)
{
    storeReply(data);
}

void Transporter::storeReply(const QByteArray& data)
{
    QMutexLocker locker(&m_replyLock);
    if (m_expectedSequence < 0) {
        m_reply = data;
        setWaiting(false);
        return;
    }
    // A stream may deliver a late reply and the awaited one together.
    FrameReader reader;
    reader.append(data);
    for (QByteArray frame = reader.take(); !frame.isEmpty(); frame = reader.take()) {
        // The servo information reply carries servo 8's high byte in byte 18, so it
        // is known by its command byte instead.
        const bool matches = m_expectedCommand == protocol::CmdServoInfo
                                 ? quint8(frame[2]) == protocol::CmdServoInfo
                                 : quint8(frame[18]) == m_expectedSequence;
        if (matches) {
            m_reply = frame;
            setWaiting(false);
            return;
        }
        qDebug() << "Transporter::receive stale reply m_cmdIdx : " << quint8(frame[18]) << m_expectedSequence;
    }
    if (reader.dropped() > 0)
        qDebug() << "Transporter::receive dropped" << reader.dropped() << "bytes:" << data.toHex();
}

void Transporter::storeAnyReply(const QByteArray& data)
{
    QMutexLocker locker(&m_replyLock);
    m_reply = data;
    setWaiting(false);
}

void Transporter::expectAnother(const QByteArray& seen)
{
    QMutexLocker locker(&m_replyLock);
    if (m_reply == seen)
        setWaiting(true);
}

void Transporter::failSend()
{
    m_sent = false;
    setWaiting(false);
}

QByteArray Transporter::takeReply() const
{
    QMutexLocker locker(&m_replyLock);
    return m_reply;
}

void Transporter::waitForReply(qint64 start, unsigned int timeoutMs, const Cancel& cancel) const
{
    while (isWaiting()) {
        if (now() - start >= toNs(timeoutMs) || cancel())
            return;
        QThread::msleep(1);
    }
}

QByteArray Transporter::waitSimple(unsigned int timeoutMs, const Cancel& cancel, const char* label)
{
    QByteArray result;
    if (m_sent) {
        const qint64 start = now();
        waitForReply(start, timeoutMs, cancel);
        if (isWaiting())
            qDebug() << label << (now() - start) / 1000000 << timeoutMs;
        else
            result = takeReply();
    }
    endExchange();
    return result;
}

void Transporter::endExchange()
{
    // Only the thread that opened the exchange may close it.
    if (m_owner.load() != QThread::currentThreadId())
        return;
    m_sent = false;
    m_owner = nullptr;
    nextTurn();
}
