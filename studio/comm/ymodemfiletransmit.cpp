/*
 * Runs the YMODEM engine on a serial port from Qt's event loop. startTransmit() opens the port;
 * from then on m_readTimer and incoming bytes both call transmit(), which comes back through
 * callback() for block 0 and file data and through read() and write() for the port. m_status
 * decides whether polling goes on. At the end the file is closed at once, while the port closes
 * and the final status is emitted after a short delay. File and port names must be set before
 * startTransmit().
 */
#include "ymodemfiletransmit.h"

#include "userfile.h"

#include <QDebug>
#include <QFileInfo>
#include <QSerialPort>

#include <cstring>

namespace {
// The engine counts silence in polls, so changing this period also changes how long its time-outs
// last.
constexpr int kPollMs = 10;
// Leaves bytes already written time to go out before the port is closed.
constexpr int kEndDelayMs = 100;
constexpr int kHeaderSize = 128;
}  // namespace

YmodemFileTransmit::YmodemFileTransmit(QObject* parent)
    : QObject(parent), Ymodem(499, 5, 999), m_port(new QSerialPort(this)), m_readTimer(this), m_writeTimer(this)
{
    qRegisterMetaType<YmodemFileTransmit::Status>("YmodemFileTransmit::Status");
    m_port->setPortName(QStringLiteral("COM1"));
    m_port->setBaudRate(115200);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    m_readTimer.setSingleShot(true);
    m_writeTimer.setSingleShot(true);
    connect(&m_readTimer, &QTimer::timeout, this, &YmodemFileTransmit::readTimeOut);
    connect(&m_writeTimer, &QTimer::timeout, this, &YmodemFileTransmit::writeTimeOut);
    connect(m_port, &QSerialPort::readyRead, this, &YmodemFileTransmit::onReadyRead);
}

YmodemFileTransmit::~YmodemFileTransmit()
{
    m_file.close();
    if (m_port->isOpen())
        m_port->close();
}

void YmodemFileTransmit::setFileName(const QString& name)
{
    m_fileName = name;
}

void YmodemFileTransmit::setPortName(const QString& name, int baudRate)
{
    m_port->setPortName(name);
    m_port->setBaudRate(baudRate, QSerialPort::AllDirections);
}

// Lengths are in bytes after the local encoding. "a.bin" with size 300 takes 5 + 1 + 3 = 9 bytes
// and gets 119 zeros; 127 bytes still leave room for one zero, 128 return empty.
QByteArray YmodemFileTransmit::headerData(const QString& fileName, qint64 size)
{
    QByteArray data = QFileInfo(fileName).fileName().toLocal8Bit();
    data.append('\0');
    data.append(QByteArray::number(size));
    // At least one 0 must close the size field.
    if (data.size() >= kHeaderSize) {
        qWarning() << "YModem file name does not fit block 0: " << QFileInfo(fileName).fileName();
        return {};
    }
    data.append(QByteArray(kHeaderSize - data.size(), '\0'));
    return data;
}

// False means that nothing was started and no signal will follow. The file itself is opened later,
// in callback(), so a failure there arrives as StatusFailure instead.
bool YmodemFileTransmit::startTransmit()
{
    m_progress = 0;
    m_status = StatusEstablish;
    if (headerData(m_fileName, QFileInfo(m_fileName).size()).isEmpty())
        return false;
    if (!m_port->open(QIODevice::ReadWrite))
        return false;
    m_readTimer.start(kPollMs);
    return true;
}

void YmodemFileTransmit::stopTransmit()
{
    m_file.close();
    abort();
    // Makes active() false, so no later byte polls the engine; writeTimeOut() then reports the
    // abort.
    m_status = StatusAbort;
    m_readTimer.stop();
    m_writeTimer.start(kEndDelayMs);
}

bool YmodemFileTransmit::active() const
{
    return m_status == StatusEstablish || m_status == StatusTransfer;
}

void YmodemFileTransmit::readTimeOut()
{
    m_readTimer.stop();
    transmit();
    // The step may have ended the transfer through finish(); re-arming then would poll on after
    // the end.
    if (active())
        m_readTimer.start(kPollMs);
}

void YmodemFileTransmit::onReadyRead()
{
    // Answer the receiver as soon as it speaks; the timer still counts the silences.
    while (active() && m_port->isOpen() && m_port->bytesAvailable() > 0)
        transmit();
}

void YmodemFileTransmit::writeTimeOut()
{
    m_writeTimer.stop();
    if (m_port->isOpen())
        m_port->close();
    // The port is closed by now, so a receiver of the final status can have it opened elsewhere.
    emit transmitStatus(m_status);
}

void YmodemFileTransmit::finish(Status status)
{
    m_file.close();
    m_status = status;
    m_readTimer.stop();
    m_writeTimer.start(kEndDelayMs);
}

Ymodem::Code YmodemFileTransmit::callback(Status status, unsigned char* data, unsigned* length)
{
    switch (status) {
    case StatusEstablish: {
        m_file.setFileName(m_fileName);
        const QByteArray header = headerData(m_fileName, m_file.size());
        if (header.isEmpty() || UserFile::open(m_fileName, m_file) != UserFile::Status::Ok) {
            qWarning() << "file open failed";
            finish(StatusFailure);
            return CodeCan;
        }
        qInfo() << "file open success";
        m_fileSize = m_file.size();
        m_sent = 0;
        std::memcpy(data, header.constData(), kHeaderSize);
        *length = kHeaderSize;
        m_status = StatusEstablish;
        emit transmitStatus(StatusEstablish);
        return CodeAck;
    }
    case StatusTransfer: {
        // Testing this first sends an empty file straight to EOT and keeps a zero size out of the
        // division below.
        if (m_sent >= m_fileSize) {
            m_status = StatusTransfer;
            emit transmitStatus(StatusTransfer);
            return CodeEot;
        }
        // A rest of 129 bytes or more takes a 1024 block: 1100 bytes go as 1024, then 76 in a
        // block of 128.
        const qint64 block = m_fileSize - m_sent > 128 ? 1024 : 128;
        const qint64 got = m_file.read(reinterpret_cast<char*>(data), block);
        if (got <= 0) {
            qWarning() << "file read failed";
            finish(StatusFailure);
            return CodeCan;
        }
        *length = unsigned(block);
        m_sent += got;
        // Counts bytes handed to the engine, not yet acknowledged: of 2000 bytes, the first block
        // gives 1024 * 100 / 2000 = 51.
        m_progress = int(m_sent * 100 / m_fileSize);
        emit transmitProgress(m_progress);
        emit transmitStatus(StatusTransfer);
        m_status = StatusTransfer;
        return CodeAck;
    }
    default:
        finish(status);
        return status == StatusFinish ? CodeAck : CodeCan;
    }
}

unsigned YmodemFileTransmit::read(unsigned char* buffer, unsigned count)
{
    if (!m_port->isOpen())
        return 0;
    const qint64 got = m_port->read(reinterpret_cast<char*>(buffer), count);
    // A read error (-1) is passed on as 0 bytes, just like silence on the line.
    return got > 0 ? unsigned(got) : 0;
}

unsigned YmodemFileTransmit::write(const unsigned char* buffer, unsigned count)
{
    if (!m_port->isOpen())
        return 0;
    const qint64 written = m_port->write(reinterpret_cast<const char*>(buffer), count);
    m_port->flush();
    return written > 0 ? unsigned(written) : 0;
}
