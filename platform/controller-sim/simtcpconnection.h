#pragma once

#include <QByteArray>
#include <QObject>

class ControllerSim;
class QSocketNotifier;
class SimSession;

// One TCP connection to the simulated controller, read straight from its socket
// so that each chunk carries the time the system received it, not the time this
// process got round to reading it: the frame log then shows the studio's pacing.
class SimTcpConnection : public QObject
{
    Q_OBJECT
public:
    // Takes over the connected socket descriptor.
    SimTcpConnection(ControllerSim* controller, int descriptor, QObject* parent = nullptr);
    ~SimTcpConnection() override;

private:
    void onReadable();
    void write(const QByteArray& bytes);
    void close();

    int m_fd;
    QSocketNotifier* m_notifier;
    SimSession* m_session;
};
