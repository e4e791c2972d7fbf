#pragma once

#include "transporter.h"

class ReplyAssembler;

// Requests over the serial port; replies are assembled from the port's chunks.
class TransporterPort : public Transporter
{
    Q_OBJECT
public:
    TransporterPort();

    QByteArray getResponse(unsigned int timeoutMs, const Cancel& cancel) override;
    QByteArray getMotorResponse(unsigned int timeoutMs, const Cancel& cancel) override;
    void receive(const QByteArray& data) override;
    void sendMessage(const QByteArray& frame) override;

private:
    ReplyAssembler* m_assembler;
};
