#pragma once

#include <QObject>
#include <QString>

#include <functional>

class ControllerSim;
class QSocketNotifier;
class SimSession;

// The simulated controller's serial port: the master side of a pseudo-terminal
// whose slave path the studio opens as its serial port.
class SimPty : public QObject
{
    Q_OBJECT
public:
    SimPty(ControllerSim* controller, QObject* parent = nullptr);
    ~SimPty() override;

    bool open();
    QString slavePath() const { return m_slavePath; }
    SimSession* session() const { return m_session; }
    // Hands what the host writes to p_consumer in place of the controller's session.
    void setConsumer(std::function<void(const QByteArray&)> p_consumer) { m_consumer = std::move(p_consumer); }
    void writeAll(const QByteArray& bytes);
    // Closes both ends, as a device pulled out of its socket.
    void hangUp();

private:
    void onReadable();

    ControllerSim* m_controller;
    SimSession* m_session = nullptr;
    std::function<void(const QByteArray&)> m_consumer;
    QSocketNotifier* m_notifier = nullptr;
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};
