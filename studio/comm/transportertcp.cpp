#include "transportertcp.h"

#include "commchannelinstance.h"
#include "commonhelper.h"
#include "replyassembler.h"

#include <QDebug>
#include <QThread>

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
    QMetaObject::invokeMethod(this, "threadwrite", Qt::QueuedConnection, Q_ARG(QByteArray*, new QByteArray(frame)),
                              Q_ARG(int, 600));
}

void TransporterTCP::threadwrite(QByteArray* data, int timeout)
{
    Q_UNUSED(timeout)
    CommChannel* channel = CommChannelInstance::instance();
    if (!channel->isConnected())
        qDebug() << " tcp not linked";
    channel->write(*data);
    delete data;
}
