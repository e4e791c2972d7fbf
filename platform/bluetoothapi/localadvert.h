#pragma once

// How simulated controllers advertise to BluetoothAPI on this machine: each one
// listens on a local socket in a private folder and leaves an advert file beside
// it (name, signal value, process id). Messages on the socket are one type byte,
// a 16-bit little-endian length and the payload.
#include "runtimefolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace localadvert {

// The two controller services: the UART-style service and the vendor one.
inline const QStringList& controllerServices()
{
    static const QStringList services{QStringLiteral("6e400001-b5a3-f393-e0a9-e50e24dcca9e"),
                                      QStringLiteral("f000fff0-0451-4000-b000-000000000000")};
    return services;
}

enum MessageType : char {
    Services = 'S',      // device to host on connect: the service ids, comma separated
    Write = 'W',         // host to device
    Read = 'R',          // host asks for the readable value
    Notify = 'N',        // device to host
    Value = 'V',         // device to host: the readable value
};

constexpr int kMaxPayload = 512;
constexpr int kMaxNameBytes = 248;

// TF_BLE_SIM_DIR when set, else the user's runtime folder (see runtimefolder.h).
inline QString folder()
{
    const QByteArray chosen = qgetenv("TF_BLE_SIM_DIR");
    if (!chosen.isEmpty())
        return QString::fromLocal8Bit(chosen);
    return runtimefolder::folderFor(QStringLiteral("tile-foundry-ble"));
}

// Only a folder of our own that no one else may write is trusted.
inline bool folderIsPrivate(const QString& path) { return runtimefolder::isPrivate(path); }

inline bool makeFolder(const QString& path) { return runtimefolder::makePrivate(path); }

inline bool isAddress(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-F]{2}(:[0-9A-F]{2}){5}$"));
    return pattern.match(text).hasMatch();
}

inline QString stem(const QString& dir, const QString& address)
{
    return dir + QLatin1Char('/') + QString(address).replace(QLatin1Char(':'), QLatin1Char('-'));
}
inline QString socketPath(const QString& dir, const QString& address) { return stem(dir, address) + ".sock"; }
inline QString advertPath(const QString& dir, const QString& address) { return stem(dir, address) + ".adv"; }

struct Advert
{
    QString address;
    QString name;
    int rssi = 0;
    qint64 pid = 0;
};

inline bool writeAdvert(const QString& dir, const Advert& advert)
{
    QSaveFile file(advertPath(dir, advert.address));
    const QJsonObject object{{"name", advert.name}, {"rssi", advert.rssi}, {"pid", advert.pid}};
    // Unbuffered, so a short write shows here and not in a flush that commit() would hide.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The advert of a live simulator, checked: a well-formed address, a name of at
// most 248 bytes, a signal value from 0 to 255.
inline bool readAdvert(const QString& path, Advert& advert)
{
    const QFileInfo info(path);
    const QString address = info.completeBaseName().replace(QLatin1Char('-'), QLatin1Char(':'));
    if (!isAddress(address) || info.size() > 4096)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const QString name = object.value(QStringLiteral("name")).toString();
    const int rssi = object.value(QStringLiteral("rssi")).toInt(-1);
    const qint64 pid = qint64(object.value(QStringLiteral("pid")).toDouble());
    if (name.isEmpty() || name.toUtf8().size() > kMaxNameBytes || rssi < 0 || rssi > 255 || pid <= 0)
        return false;
    if (::kill(pid_t(pid), 0) != 0)
        return false;  // left behind by a simulator that has ended
    advert = {address, name, rssi, pid};
    return true;
}

inline QByteArray message(char type, const QByteArray& payload)
{
    QByteArray bytes;
    bytes.append(type);
    bytes.append(char(payload.size() & 0xFF));
    bytes.append(char((payload.size() >> 8) & 0xFF));
    return bytes + payload;
}

// Splits a byte stream into messages; a length beyond kMaxPayload breaks the stream.
class MessageReader
{
public:
    void append(const QByteArray& bytes) { m_buffer.append(bytes); }
    bool broken() const { return m_broken; }
    bool take(char& type, QByteArray& payload)
    {
        if (m_broken || m_buffer.size() < 3)
            return false;
        const int length = quint8(m_buffer[1]) | (quint8(m_buffer[2]) << 8);
        if (length > kMaxPayload) {
            m_broken = true;
            return false;
        }
        if (m_buffer.size() < 3 + length)
            return false;
        type = m_buffer[0];
        payload = m_buffer.mid(3, length);
        m_buffer.remove(0, 3 + length);
        return true;
    }

private:
    QByteArray m_buffer;
    bool m_broken = false;
};

}  // namespace localadvert
