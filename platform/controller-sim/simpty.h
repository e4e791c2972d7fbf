#pragma once

#include <QObject>
#include <QString>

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

private:
    void onReadable();
    void writeAll(const QByteArray& bytes);

    ControllerSim* m_controller;
    SimSession* m_session = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};
