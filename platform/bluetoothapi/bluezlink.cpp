/*
 * Opens a link in stages, each started by a signal from the one before: connect, list the
 * services, discover the details of the first known one, find its two characteristics, then emit
 * opened(true). Failures along the way go to fail(), which emits opened(false), or lost() once the
 * link is up. Notifications and read answers both leave as data().
 */
#include "bluezlink.h"

#include <QLowEnergyController>
#include <QLowEnergyService>

namespace {

struct ServiceLayout
{
    QBluetoothUuid service;
    QBluetoothUuid write;
    QBluetoothUuid notify;
};

// The order is the preference: a device that offers both services is used through the first.
const QList<ServiceLayout>& layouts()
{
    static const QList<ServiceLayout> list{
        {QBluetoothUuid(QStringLiteral("6E400001-B5A3-F393-E0A9-E50E24DCCA9E")),
         QBluetoothUuid(QStringLiteral("6E400002-B5A3-F393-E0A9-E50E24DCCA9E")),
         QBluetoothUuid(QStringLiteral("6E400003-B5A3-F393-E0A9-E50E24DCCA9E"))},
        {QBluetoothUuid(QStringLiteral("F000FFF0-0451-4000-B000-000000000000")),
         QBluetoothUuid(QStringLiteral("F000FFF1-0451-4000-B000-000000000000")),
         QBluetoothUuid(QStringLiteral("F000FFF5-0451-4000-B000-000000000000"))}};
    return list;
}

constexpr int kChunk = 20;

}  // namespace

BluezLink::BluezLink(const QBluetoothDeviceInfo& device, QObject* parent) : BleLink(parent), m_device(device) {}

BluezLink::~BluezLink()
{
    if (m_controller)
        m_controller->disconnectFromDevice();
}

// The address is not needed here: the device info given to the constructor already names the
// target.
void BluezLink::open(const QString&)
{
    m_controller = QLowEnergyController::createCentral(m_device, this);
    connect(m_controller, &QLowEnergyController::connected, m_controller, &QLowEnergyController::discoverServices);
    connect(m_controller, &QLowEnergyController::discoveryFinished, this, &BluezLink::onServicesDiscovered);
    connect(m_controller, &QLowEnergyController::disconnected, this, &BluezLink::fail);
    connect(m_controller, QOverload<QLowEnergyController::Error>::of(&QLowEnergyController::error), this, [this] {
        bleLog(QStringLiteral("BlueZ link: ") + m_controller->errorString());
        fail();
    });
    m_controller->connectToDevice();
}

void BluezLink::onServicesDiscovered()
{
    const QList<QBluetoothUuid> offered = m_controller->services();
    for (const ServiceLayout& layout : layouts()) {
        if (!offered.contains(layout.service))
            continue;
        m_service = m_controller->createServiceObject(layout.service, this);
        if (!m_service)
            break;
        connect(m_service, &QLowEnergyService::stateChanged, this, &BluezLink::onServiceState);
        connect(m_service, &QLowEnergyService::characteristicChanged, this,
                [this](const QLowEnergyCharacteristic&, const QByteArray& value) { emit data(value); });
        connect(m_service, &QLowEnergyService::characteristicRead, this,
                [this](const QLowEnergyCharacteristic&, const QByteArray& value) { emit data(value); });
        m_service->discoverDetails();
        return;
    }
    bleLog(QStringLiteral("device offers no controller service"));
    fail();
}

void BluezLink::onServiceState()
{
    // stateChanged also fires for steps before discovery is complete, and m_up keeps the setup
    // from running twice.
    if (!m_service || m_service->state() != QLowEnergyService::ServiceDiscovered || m_up)
        return;
    for (const ServiceLayout& layout : layouts()) {
        if (m_service->serviceUuid() != layout.service)
            continue;
        m_write = m_service->characteristic(layout.write);
        m_notify = m_service->characteristic(layout.notify);
    }
    if (!m_write.isValid() || !m_notify.isValid()) {
        fail();
        return;
    }
    const QLowEnergyDescriptor notification =
        m_notify.descriptor(QBluetoothUuid::ClientCharacteristicConfiguration);
    // Writing the descriptor asks the device to start notifying; where it is missing, the link
    // still opens.
    if (notification.isValid())
        m_service->writeDescriptor(notification, QByteArray::fromHex("0100"));
    // Set before the signal, so a failure from here on counts as a lost link and not as a failed
    // open.
    m_up = true;
    emit opened(true);
}

void BluezLink::fail()
{
    // An error may be followed by disconnected; cutting the controller off first keeps that from
    // reporting a second outcome.
    if (m_controller)
        m_controller->disconnect(this);
    if (m_up)
        emit lost();
    else
        emit opened(false);
    m_up = false;
}

void BluezLink::write(const QByteArray& bytes)
{
    if (!m_service || !m_write.isValid())
        return;
    const auto mode = (m_write.properties() & QLowEnergyCharacteristic::WriteNoResponse)
                          ? QLowEnergyService::WriteWithoutResponse
                          : QLowEnergyService::WriteWithResponse;
    // 45 bytes go out as three writes of 20, 20 and 5, in order.
    for (int at = 0; at < bytes.size(); at += kChunk)
        m_service->writeCharacteristic(m_write, bytes.mid(at, kChunk), mode);
}

void BluezLink::read()
{
    // Reads the notifying characteristic, not the write one; where it is not readable, nothing is
    // asked and no data() follows.
    if (m_service && m_notify.isValid() && (m_notify.properties() & QLowEnergyCharacteristic::Read))
        m_service->readCharacteristic(m_notify);
}
