/*
 * Forwards a raw byte stream to the transport that fits the settings and the controller type.
 * instance() repeats that choice on each call and, when it changes, replaces the channel behind
 * one long-lived facade, which relays the channel's signals as its own. The Bluetooth and serial
 * adapters manage no link: they wrap objects obtained elsewhere, so their link() and unlink() do
 * nothing. A recursive mutex covers choosing and looking up the channel, but not the call then
 * forwarded to it.
 */
#include "commchannelinstance.h"

#include "bluetoothbase.h"
#include "bluetoothlink.h"
#include "commchanneltcp.h"
#include "commonhelper.h"
#include "serialport.h"
#include "setting.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
#include <QThread>

namespace {

QMutex g_channelLock(QMutex::Recursive);

class CommChannelBluetooth : public CommChannel
{
public:
    CommChannelBluetooth()
    {
        if (BluetoothBase* bluetooth = BluetoothLink::current()) {
            connect(bluetooth, &BluetoothBase::received, this, &CommChannel::received, Qt::DirectConnection);
            connect(bluetooth, &BluetoothBase::connectStateChanged, this, &CommChannel::connectStateChanged,
                    Qt::DirectConnection);
        }
    }
    void link() override {}
    void unlink() override {}
    bool isConnected() override
    {
        BluetoothBase* bluetooth = BluetoothLink::current();
        return bluetooth && bluetooth->isConnected();
    }
    qint64 write(const QByteArray& data) override
    {
        BluetoothBase* bluetooth = BluetoothLink::current();
        if (!bluetooth)
            return -1;
        // sendMessage() reports no result, so the full size returned below means only that the
        // data was handed over.
        bluetooth->sendMessage(data);
        return data.size();
    }
};

class CommChannelSerialPort : public CommChannel
{
public:
    CommChannelSerialPort()
    {
        SerialPort* port = SerialPort::instance();
        connect(port, &SerialPort::received, this, &CommChannel::received, Qt::DirectConnection);
        connect(port, &SerialPort::connectStateChanged, this, &CommChannel::connectStateChanged,
                Qt::DirectConnection);
    }
    void link() override {}
    void unlink() override {}
    bool isConnected() override { return SerialPort::instance()->isOpen(); }
    qint64 write(const QByteArray& data) override
    {
        return SerialPort::instance()->write(data, 500) ? data.size() : -1;
    }
};

}  // namespace

CommChannelInstance* CommChannelInstance::instance()
{
    QMutexLocker locker(&g_channelLock);
    // The initialiser runs once, on whichever thread calls first, so the facade is moved to the
    // application's thread. Without an application object it stays where it was created.
    static CommChannelInstance* facade = [] {
        auto* created = new CommChannelInstance;
        if (QCoreApplication::instance())
            created->moveToThread(QCoreApplication::instance()->thread());
        return created;
    }();
    facade->choose(chooseKind());
    return facade;
}

int CommChannelInstance::chooseKind()
{
    // The TCP setting outranks the controller type: with it on, type 16 gives KindTcp; with it
    // off, 16 gives KindSerial and 17 gives KindBluetooth.
    if (Setting::instance()->commTcp)
        return KindTcp;
    const int type = CommonHelper::instance()->controllerType();
    if (type == 16 || type == 19)
        return KindSerial;
    return KindBluetooth;
}

void CommChannelInstance::choose(int kind)
{
    // An unchanged kind keeps the channel, so repeated instance() calls do not disturb a working
    // link.
    if (kind == m_kind)
        return;
    // Deletion is left to the event loop of the channel's own thread, because a TCP channel may
    // live on a different thread from the caller.
    if (m_channel)
        m_channel->deleteLater();
    CommChannel* channel;
    switch (kind) {
    case KindSerial: channel = new CommChannelSerialPort; break;
    case KindTcp: channel = new CommChannelTCP; break;
    default: channel = new CommChannelBluetooth; break;
    }
    // Channels without a thread of their own are kept on the GUI thread, where
    // their deferred deletion can run.
    if (kind != KindTcp && QCoreApplication::instance() && channel->thread() != QCoreApplication::instance()->thread())
        channel->moveToThread(QCoreApplication::instance()->thread());
    // Direct connections pass each signal on in the emitting thread, without a detour through the
    // facade's event loop.
    connect(channel, &CommChannel::received, this, &CommChannel::received, Qt::DirectConnection);
    connect(channel, &CommChannel::connectStateChanged, this, &CommChannel::connectStateChanged,
            Qt::DirectConnection);
    m_channel = channel;
    m_kind = kind;
}

int CommChannelInstance::currentKind() const
{
    QMutexLocker locker(&g_channelLock);
    return m_kind;
}

CommChannel* CommChannelInstance::currentChannel() const
{
    QMutexLocker locker(&g_channelLock);
    return m_channel;
}

void CommChannelInstance::link()
{
    if (CommChannel* channel = currentChannel())
        channel->link();
}

void CommChannelInstance::unlink()
{
    if (CommChannel* channel = currentChannel())
        channel->unlink();
}

bool CommChannelInstance::isConnected()
{
    CommChannel* channel = currentChannel();
    return channel && channel->isConnected();
}

qint64 CommChannelInstance::write(const QByteArray& data)
{
    CommChannel* channel = currentChannel();
    return channel ? channel->write(data) : -1;
}
