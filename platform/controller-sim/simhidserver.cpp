/*
 * Carries HID reports over a local socket as messages of two length bytes, low byte first, and
 * then the report. Each complete message is written to the in-process device, whose waiting input
 * reports are drained at once and sent back in the same framing, so input leaves only after an
 * output report. Client, buffer and device go together: a new client finds the buffer empty and
 * the device freshly opened, and drop() lets go of the client and closes the device.
 */
#include "simhidserver.h"

#include "hidpacket.h"
#include "localhiddevice.h"
#include "runtimefolder.h"
#include "simannounce.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

namespace {
constexpr int kInputReportSize = 64;
}

SimHidServer::SimHidServer(ControllerSim* controller, QObject* parent)
    : QObject(parent), m_device(controller), m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &SimHidServer::onNewConnection);
}

SimHidServer::~SimHidServer()
{
    m_server->close();
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

bool SimHidServer::listen(const QString& folder)
{
    if (!runtimefolder::makePrivate(folder))
        return false;
    m_path = simannounce::hidSocket(folder, QCoreApplication::applicationPid());
    // A socket file left behind by a process that ended abruptly would make listen() fail.
    QLocalServer::removeServer(m_path);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_path)) {
        // An empty path tells the destructor that there is no socket file to remove.
        m_path.clear();
        return false;
    }
    return true;
}

void SimHidServer::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // The old client goes first, because drop() also closes the device, which must not happen
        // after the open below.
        drop();
        m_client = socket;
        m_buffer.clear();
        // Each studio open is a fresh open of the USB device.
        m_device.open(HidPacket::kVendorId, HidPacket::kProductId);
        connect(socket, &QLocalSocket::readyRead, this, &SimHidServer::onReadyRead);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            if (m_client == socket)
                drop();
        });
    }
}

void SimHidServer::onReadyRead()
{
    if (!m_client)
        return;
    m_buffer.append(m_client->readAll());
    while (m_buffer.size() >= 2) {
        // The bytes 0x40 0x01 give 64 + 256 = 320.
        const int length = quint8(m_buffer[0]) | quint8(m_buffer[1]) << 8;
        if (length > LocalHidDevice::kMaxMessage) {
            drop();
            return;
        }
        if (m_buffer.size() < 2 + length)
            return;
        const QByteArray report = m_buffer.mid(2, length);
        m_buffer.remove(0, 2 + length);
        m_device.write(reinterpret_cast<const unsigned char*>(report.constData()), std::size_t(report.size()));
        unsigned char input[kInputReportSize];
        int count = 0;
        // A wait of 0 ms takes what the device already holds without blocking the event loop.
        while ((count = m_device.readTimeout(input, sizeof(input), 0)) > 0) {
            const char head[2] = {char(count & 0xFF), char(count >> 8)};
            m_client->write(head, 2);
            m_client->write(reinterpret_cast<const char*>(input), count);
        }
        m_client->flush();
    }
}

void SimHidServer::drop()
{
    if (!m_client)
        return;
    QLocalSocket* socket = m_client;
    // Cleared before abort(), so that a nested call to drop() returns at the check above.
    m_client = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    m_device.close();
}
