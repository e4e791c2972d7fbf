/*
 * Polls the configured ports in a chain. The timer starts a cycle, nextUsedPort() moves m_current
 * to the next configured slot, and query() sends its command. The reply signal brings
 * onHidResponse(), which stores the value and queries the next port; after the last one it emits
 * portValueChanged() and restarts the timer. Port n lives in slot n - 1, and a portId of 0 marks a
 * slot as unused.
 */
#include "portfetch.h"

#include "hidcommuncation.h"
#include "hidpacket.h"

#include <QDebug>

namespace {

constexpr int kDefaultPorts = 5;

int field(const unsigned char* report, int at)
{
    // Low byte first: 88 04 gives 136 + 4 * 256 = 1160.
    return report[at] | (report[at + 1] << 8);
}

// field / full x 100, truncated; in whole numbers, since 1160 / 4000.0 * 100 comes out just below 29.
int percentOf(int field, int full)
{
    return field * 100 / full;
}

}  // namespace

PortFetch::PortFetch(QObject* parent) : QObject(parent), m_values(kDefaultPorts), m_fetchTimer(this)
{
    m_fetchTimer.setSingleShot(true);
    m_fetchTimer.setInterval(1);
    connect(&m_fetchTimer, &QTimer::timeout, this, &PortFetch::onFetchTimeout);
}

void PortFetch::setPortType(int portId, int type)
{
    if (portId < 1)
        return;
    // Setting port 7 first grows the list from 5 to 7 slots; slot 6 keeps portId 0 and is skipped.
    if (m_values.size() < portId)
        m_values.resize(portId);
    m_values[portId - 1].portId = portId;
    m_values[portId - 1].type = type;
    start();
}

void PortFetch::start()
{
    // nextUsedPort() increments before it looks, so -1 makes slot 0 the first one tried.
    m_current = -1;
    m_stopped = false;
    m_fetchTimer.start();
}

void PortFetch::stop()
{
    m_stopped = true;
    m_fetchTimer.stop();
}

void PortFetch::clear()
{
    m_fetchTimer.stop();
    m_values.clear();
    m_values.resize(kDefaultPorts);
}

int PortFetch::nextUsedPort()
{
    for (++m_current; m_current < m_values.size(); ++m_current) {
        if (m_values[m_current].portId != 0)
            return m_current;
    }
    return -1;
}

void PortFetch::onFetchTimeout()
{
    const int index = nextUsedPort();
    if (index >= 0)
        query(index);
}

void PortFetch::query(int index)
{
    hidCommuncation* hid = hidCommuncation::instance();
    if (!hid)
        return;
    // Connected before sending so the reply signal cannot be missed; the unique connection keeps a
    // repeated query from having one signal handled twice.
    connect(hid, &hidCommuncation::recvDataSignal, this, &PortFetch::onHidResponse, Qt::UniqueConnection);
    const unsigned char payload[4] = {0x03, 0x00, static_cast<unsigned char>(m_values[index].type),
                                      static_cast<unsigned char>(m_values[index].portId)};
    hid->sendCommand(payload, sizeof payload, true, nullptr, nullptr);
}

bool PortFetch::storeReply(const unsigned char* report, int length)
{
    // Bytes 4 and 5 must repeat the 03 00 that query() sends; bytes 6 and 7 then name the port
    // type and the port.
    if (length < 8 || report[0] != 0x02 || report[4] != 0x03 || report[5] != 0x00)
        return false;
    const int type = static_cast<signed char>(report[6]);
    const int portId = static_cast<signed char>(report[7]);
    qDebug() << "portId:" << portId << "port_type:" << type << report[3];
    if (portId < 1 || portId > m_values.size())
        return false;
    QVariant value;
    switch (type) {
    case 1: case 2: case 5: case 6: case 8: case 12:
        if (length >= 10)
            value = percentOf(field(report, 8), 4000);
        break;
    case 3:
        // Five two-byte fields start at 8, 10, 12, 14 and 16, so the last one ends at byte 17. A
        // field of 1250 gives 50.
        if (length >= 18) {
            QVariantList list;
            for (int at = 8; at <= 16; at += 2)
                list << percentOf(field(report, at), 2500);
            value = list;
        }
        break;
    case 4:
        if (length >= 10)
            value = field(report, 8) > 2000;
        break;
    case 7: case 15: case 16:
        if (length >= 10)
            value = field(report, 8);
        break;
    case 20:
        // The later pair comes first: bytes 8 to 11 holding 1, 2, 3, 4 give "3.4" and then "1.2".
        if (length >= 12)
            value = QStringList{QStringLiteral("%1.%2").arg(report[10]).arg(report[11]),
                                QStringLiteral("%1.%2").arg(report[8]).arg(report[9])};
        break;
    default:
        break;
    }
    // An unknown type or a report too short for its type leaves the previous value in place.
    if (!value.isValid())
        return false;
    m_values[portId - 1].value = value;
    return true;
}

void PortFetch::onHidResponse()
{
    hidCommuncation* hid = hidCommuncation::instance();
    if (!hid)
        return;
    // Dropped until the next query() so that replies to other commands are not taken for port
    // replies while no query is pending.
    disconnect(hid, &hidCommuncation::recvDataSignal, this, &PortFetch::onHidResponse);
    unsigned char report[HidPacket::kReportSize] = {};
    hid->lastReport(report);
    // A rejected reply does not stop the cycle; the next port is queried all the same.
    storeReply(report, HidPacket::kReportSize);
    if (m_stopped)
        return;
    const int index = nextUsedPort();
    if (index >= 0) {
        query(index);
        return;
    }
    emit portValueChanged();
    m_current = -1;
    m_stopped = false;
    m_fetchTimer.start();
    qDebug() << " startFetch ";
}
