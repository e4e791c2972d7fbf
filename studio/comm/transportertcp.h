#pragma once

#include "transporter.h"

class ReplyAssembler;

// Requests over the TCP stream channel; replies are assembled from its chunks.
class TransporterTCP : public Transporter
{
    Q_OBJECT
public:
    TransporterTCP();

    QByteArray getResponse(unsigned int timeoutMs, const Cancel& cancel) override;
    QByteArray getMotorResponse(unsigned int timeoutMs, const Cancel& cancel) override;
    void receive(const QByteArray& data) override;
    void sendMessage(const QByteArray& frame) override;

public slots:
    void threadwrite(QByteArray* data, int timeout);

private:
    ReplyAssembler* m_assembler;
};
