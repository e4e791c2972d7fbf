/*
 * Sends one program: it reads the file for size and checksum, announces it on the shared serial
 * link, and on the device's answer closes that link so that m_engine can open the same port.
 * m_startTimer watches for the answer and repeats the announcement, m_stopTimer watches the
 * transfer for stalls. Success and failure both go through complete(), which reports once.
 * m_handedOver and m_completed are not reset, so an object serves a single transfer.
 */
#include "ymodemsender.h"

#include "protocol.h"
#include "serialport.h"
#include "userfile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

namespace {
// Repeats after the first frame, so the start frame goes out up to four times.
constexpr int kMaxRetries = 3;
constexpr int kStartWriteTimeoutMs = 4000;
constexpr int kReopenDelayMs = 100;
constexpr int kReopenTimeoutMs = 500;
}  // namespace

YModemSender::YModemSender(QObject* parent) : BaseFileSender(parent), m_engine(new YmodemFileTransmit(this))
{
    m_startTimer.setSingleShot(true);
    m_stopTimer.setSingleShot(true);
    m_stopTimer.setInterval(3000);
    connect(SerialPort::instance(), &SerialPort::received, this, &YModemSender::onSerialPortReadyRead);
    connect(m_engine, &YmodemFileTransmit::transmitProgress, this, &YModemSender::transmitProgress);
    connect(m_engine, &YmodemFileTransmit::transmitStatus, this, &YModemSender::transmitStatus);
    connect(&m_startTimer, &QTimer::timeout, this, &YModemSender::onStartTimeout);
    connect(&m_stopTimer, &QTimer::timeout, this, &YModemSender::onStopTimeout);
}

// The engine is a child and is destroyed after this body, which closes its port; the delayed call
// runs later. That call captures nothing and uses the application as context, because this object
// is gone by then.
YModemSender::~YModemSender()
{
    if (!m_handedOver)
        return;
    // Give the studio its own serial link back once the engine has let go of the port.
    QTimer::singleShot(kReopenDelayMs, QCoreApplication::instance(), [] {
        SerialPort::instance()->openPort(SerialPort::portName(), SerialPort::baudRate(), kReopenTimeoutMs);
    });
}

void YModemSender::setTimings(int startWaitMs, int stallMs, int handOverMs)
{
    m_startWaitMs = startWaitMs;
    m_stopTimer.setInterval(stallMs);
    m_handOverMs = handOverMs;
}

void YModemSender::start(const QString& path, int kind, int slot)
{
    qInfo() << "void YModemSender::start(const QString&, int, int)" << path << kind << slot;
    m_path = path;
    m_kind = kind;
    m_slot = slot;
    m_startAttempts = 0;
    startCmd();
}

void YModemSender::startCmd()
{
    QFile file;
    if (UserFile::open(m_path, file) != UserFile::Status::Ok) {
        qWarning() << "void YModemSender::startCmd()" << "YModemSender 打开文件失败" << m_path;
        complete(true, QT_TRANSLATE_NOOP("YModemSender", "打开文件失败"));
        return;
    }
    // A name that block 0 cannot hold is refused before anything goes out.
    if (YmodemFileTransmit::headerData(m_path, file.size()).isEmpty()) {
        qWarning() << "[YModemSender ] 文件传输失败" << m_path;
        complete(true, QT_TRANSLATE_NOOP("YModemSender", "文件传输失败"));
        return;
    }
    // Sum of the file's bytes modulo 256: F0, 20 and 05 add up to 0x115 and leave 0x15.
    unsigned char sum = 0;
    for (;;) {
        const QByteArray piece = file.read(1000);
        if (piece.isEmpty())
            break;
        for (char byte : piece)
            sum = static_cast<unsigned char>(sum + quint8(byte));
    }
    file.seek(0);
    const QByteArray frame = protocol::makeYmodemStartFrame(m_kind, quint32(file.size()), sum, m_slot);
    file.close();
    SerialPort::instance()->write(frame, kStartWriteTimeoutMs);
    m_startTimer.start(m_startWaitMs);
}

void YModemSender::onSerialPortReadyRead(QByteArray data)
{
    m_buffer.append(data);
    // Runs handleCommand() from the event loop, so that it does not close the port inside the
    // port's own received signal.
    QTimer::singleShot(0, this, &YModemSender::handleCommand);
}

void YModemSender::handleCommand()
{
    if (m_buffer.size() < protocol::kFrameSize || m_handedOver || m_completed)
        return;
    const QByteArray frame = m_buffer.left(protocol::kFrameSize);
    m_buffer.remove(0, protocol::kFrameSize);
    // Another command's frame is dropped and m_startTimer keeps running, so the announcement is
    // still repeated.
    if (quint8(frame[2]) != protocol::CmdYmodemStart)
        return;
    m_startTimer.stop();
    m_handedOver = true;
    m_engine->setPortName(SerialPort::portName(), SerialPort::baudRate());
    // The engine opens the same port, so the shared link must let go of it first.
    SerialPort::instance()->closePort();
    // With this as the context, the pending start is dropped if the sender is destroyed during the
    // pause.
    QTimer::singleShot(m_handOverMs, this, [this] {
        m_engine->setFileName(m_path);
        if (m_engine->startTransmit()) {
            // Progress restarts this timer, so the handshake up to the first data block must fit
            // into one stall interval.
            m_stopTimer.start();
        } else {
            qWarning() << "[YModemSender ] 文件传输失败";
            complete(true, QT_TRANSLATE_NOOP("YModemSender", "文件传输失败"));
        }
    });
}

void YModemSender::onStartTimeout()
{
    const int before = m_startAttempts++;
    if (before < kMaxRetries) {
        qInfo().noquote() << QStringLiteral("设备无反馈,重新开始 %1/%2").arg(m_startAttempts).arg(kMaxRetries);
        startCmd();
        return;
    }
    qWarning().noquote() << QStringLiteral("文件传输失败,设备无反馈 %1/%2").arg(m_startAttempts).arg(kMaxRetries);
    complete(true, QT_TRANSLATE_NOOP("YModemSender", "设备无反馈"));
}

void YModemSender::transmitProgress(int value)
{
    m_stopTimer.start();
    emit progress(value);
}

void YModemSender::onStopTimeout()
{
    qWarning() << "void YModemSender::onStopTimeout()" << "文件传输无响应,PC主动停止传输";
    // Set before the stop, as the StatusAbort that follows would otherwise be reported as
    // cancelled by the user.
    m_stalled = true;
    m_engine->stopTransmit();
}

void YModemSender::transmitStatus(YmodemFileTransmit::Status status)
{
    switch (status) {
    case Ymodem::StatusEstablish:
        qInfo() << "[YmodemFileTransmit::StatusEstablish ] 与设备握手成功";
        return;
    case Ymodem::StatusTransfer:
        return;
    case Ymodem::StatusFinish:
        qInfo() << "[YmodemFileTransmit::StatusFinish ] 文件传输成功";
        complete(false, "");
        return;
    case Ymodem::StatusAbort:
        // A stall the studio detected itself is the device's silence, not the user's choice.
        if (m_stalled) {
            qWarning() << "[YmodemFileTransmit::StatusAbort ] 设备无反馈";
            complete(true, QT_TRANSLATE_NOOP("YModemSender", "设备无反馈"));
        } else {
            qWarning() << "[YmodemFileTransmit::StatusAbort ] 文件传输被用户取消";
            complete(true, QT_TRANSLATE_NOOP("YModemSender", "文件传输被用户取消"));
        }
        return;
    case Ymodem::StatusTimeout:
        qWarning() << "[YmodemFileTransmit::StatusTimeout ] 和设备链接超时";
        complete(true, QT_TRANSLATE_NOOP("YModemSender", "设备链接超时"));
        return;
    // StatusFailure also lands here, for example when the engine's file cannot be opened or read.
    default:
        qWarning() << "[YModemSender::transmitStatus ] 未知的异常出现" << int(status);
        complete(true, QT_TRANSLATE_NOOP("YModemSender", "未知的异常出现"));
        return;
    }
}

void YModemSender::complete(bool error, const char* message)
{
    m_startTimer.stop();
    m_stopTimer.stop();
    if (m_completed)
        return;
    // Set before the signal, so a call made from a receiver cannot emit it a second time;
    // handleCommand() also ignores answers from now on.
    m_completed = true;
    emit completed(error, QString::fromUtf8(message));
}
