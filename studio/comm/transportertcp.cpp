/*
 * Sends request frames over the shared TCP channel and passes incoming chunks to an assembler,
 * whose finished replies end the wait in Transporter. Writes happen on this object's thread: a
 * caller already there writes directly, while another hands the frame over and blocks until it is
 * written or kWriteWaitMs runs out. The assembler is reset before either kind of write.
 */
#include "transportertcp.h"

#include "commchannelinstance.h"
#include "commonhelper.h"
#include "replyassembler.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <memory>

namespace {
constexpr int kWriteWaitMs = 600;
}

TransporterTCP::TransporterTCP()
    : Transporter(KindTcp, 10),
      m_assembler(new ReplyAssembler([this](const QByteArray& reply) { storeReply(reply); }, true, this))
{
    qRegisterMetaType<QByteArray*>("QByteArray*");
    connect(CommChannelInstance::instance(), &CommChannel::received, this, &TransporterTCP::receive,
            Qt::DirectConnection);
    if (QThread* worker = CommonHelper::instance()->m_workerThread)
        moveToThread(worker);
}

QByteArray TransporterTCP::getResponse(unsigned int timeoutMs, const Cancel& cancel)
{
    return waitSimple(timeoutMs, cancel, "TransporterTCP not Response ");
}

QByteArray TransporterTCP::getMotorResponse(unsigned int timeoutMs, const Cancel& cancel)
{
    return waitSimple(timeoutMs, cancel, "TransporterTCP::getMotorResponse not Response ");
}

void TransporterTCP::receive(const QByteArray& data)
{
    m_assembler->append(data);
}

void TransporterTCP::sendMessage(const QByteArray& frame)
{
    m_assembler->reset();
    // A caller on this thread must not queue and wait: it would block the event loop that has to
    // run the queued write.
    if (thread() == QThread::currentThread()) {
        threadwrite(new QByteArray(frame), kWriteWaitMs);
        return;
    }
    // Returns once the frame has gone to the socket, so that the pacing counts
    // from the real write. A link thread that stays busy gets the frame withdrawn.
    struct Hand
    {
        QMutex lock;
        QWaitCondition done;
        bool written = false;
        bool withdrawn = false;
    };
    // Shared, because the queued call may run after the caller has timed out and returned.
    auto hand = std::make_shared<Hand>();
    QMetaObject::invokeMethod(this, [this, hand, frame] {
        // Held through the write, so the caller cannot withdraw a frame that is partway out: it
        // either finds written set or withdraws before the write starts.
        QMutexLocker locker(&hand->lock);
        if (hand->withdrawn)
            return;
        threadwrite(new QByteArray(frame), kWriteWaitMs);
        hand->written = true;
        hand->done.wakeAll();
    }, Qt::QueuedConnection);
    QMutexLocker locker(&hand->lock);
    QDeadlineTimer deadline(kWriteWaitMs);
    while (!hand->written && !deadline.hasExpired())
        hand->done.wait(&hand->lock, deadline);
    if (!hand->written) {
        hand->withdrawn = true;
        qDebug() << "TransporterTCP::sendMessage link thread busy, frame withdrawn";
        failSend();
    }
}

// Takes ownership of data and deletes it after the write.
void TransporterTCP::threadwrite(QByteArray* data, int timeout)
{
    Q_UNUSED(timeout)
    CommChannel* channel = CommChannelInstance::instance();
    if (!channel->isConnected())
        qDebug() << " tcp not linked";
    channel->write(*data);
    delete data;
}
