/*
 * Carries request frames over the shared serial port and feeds incoming chunks to an assembler,
 * whose finished replies reach storeReply and end the wait.
 */
#include "transporterport.h"

#include "replyassembler.h"
#include "serialport.h"

#include <QDebug>

TransporterPort::TransporterPort()
    : Transporter(KindSerial, 10),
      m_assembler(new ReplyAssembler([this](const QByteArray& reply) { storeReply(reply); }, false, this))
{
    SerialPort* port = SerialPort::instance();
    connect(port, &SerialPort::received, this, &TransporterPort::receive);
    moveToThread(port->thread());
}

QByteArray TransporterPort::getResponse(unsigned int timeoutMs, const Cancel& cancel)
{
    return waitSimple(timeoutMs, cancel, "TransporterPort not Response ");
}

QByteArray TransporterPort::getMotorResponse(unsigned int timeoutMs, const Cancel& cancel)
{
    return waitSimple(timeoutMs, cancel, "TransporterPort::getMotorResponse not Response ");
}

void TransporterPort::receive(const QByteArray& data)
{
    qDebug() << "TransporterPort::receive " << data.toHex();
    m_assembler->append(data);
}

void TransporterPort::sendMessage(const QByteArray& frame)
{
    // Reset before the write, as the reply may start arriving before write() returns.
    m_assembler->reset();
    // A failed write clears the sent flag, so the wait that follows returns an empty reply at
    // once.
    if (!SerialPort::instance()->write(frame, 500))
        failSend();
}
