#include "controllersim.h"
#include "simpty.h"
#include "simsession.h"
#include "simtcpserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("controller-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated controller: answers command frames and receives images."));
    parser.addHelpOption();
    const QCommandLineOption tcpOption(QStringLiteral("tcp"), QStringLiteral("Listen on this TCP port (0: any)."),
                                       QStringLiteral("port"));
    // Loopback by default: the simulator is a test peer, not a service for the network.
    // "--listen 0.0.0.0" also takes the studio, which dials this machine's own network address.
    const QCommandLineOption hostOption(QStringList{QStringLiteral("listen"), QStringLiteral("host")},
                                        QStringLiteral("Address to listen on (0.0.0.0: every address of this machine)."),
                                        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption serialOption(QStringLiteral("serial"), QStringLiteral("Open a pseudo-terminal serial port."));
    const QCommandLineOption ymodemOption(QStringLiteral("ymodem"),
                                          QStringLiteral("Receive a YModem batch on the serial port at once."));
    const QCommandLineOption slotsOption(QStringLiteral("slots"), QStringLiteral("Folder for received images."),
                                         QStringLiteral("folder"), QStringLiteral("."));
    const QCommandLineOption logOption(QStringLiteral("log-frames"),
                                       QStringLiteral("Print every command frame received as \"frame <hex>\"."));
    const QCommandLineOption sensorOption(QStringLiteral("sensor"),
                                          QStringLiteral("Answer queries of a sub-command with a value (repeatable)."),
                                          QStringLiteral("sub=value"));
    const QCommandLineOption varOption(QStringLiteral("variable-frames"),
                                       QStringLiteral("Speak the variable frames of controller type 16."));
    parser.addOptions({tcpOption, hostOption, serialOption, ymodemOption, slotsOption, logOption, sensorOption, varOption});
    parser.process(app);

    QTextStream out(stdout);
    ControllerSim controller;
    controller.setSlotFolder(parser.value(slotsOption));
    controller.setVariableFrames(parser.isSet(varOption));
    for (const QString& pair : parser.values(sensorOption)) {
        const QStringList parts = pair.split(QLatin1Char('='));
        bool subOk = false;
        bool valueOk = false;
        const int sub = parts.value(0).toInt(&subOk);
        const int value = parts.value(1).toInt(&valueOk);
        if (parts.size() != 2 || !subOk || !valueOk) {
            out << "controller-sim: --sensor wants sub=value, not " << pair << "\n";
            return 2;
        }
        controller.setSensorValue(sub, value);
    }
    if (parser.isSet(logOption)) {
        controller.setFrameObserver([&out](const QByteArray& frame) {
            out << "frame " << frame.toHex() << "\n";
            out.flush();
        });
    }

    if (!parser.isSet(tcpOption) && !parser.isSet(serialOption)) {
        out << "controller-sim: give --tcp PORT and/or --serial\n";
        return 2;
    }
    if (parser.isSet(tcpOption)) {
        QHostAddress address;
        if (!address.setAddress(parser.value(hostOption))) {
            out << "controller-sim: --listen wants an IP address, not " << parser.value(hostOption) << "\n";
            return 2;
        }
        bool portOk = false;
        const uint wanted = parser.value(tcpOption).toUInt(&portOk);
        if (!portOk || wanted > 65535) {
            out << "controller-sim: --tcp wants a port from 0 to 65535, not " << parser.value(tcpOption) << "\n";
            return 2;
        }
        auto* server = new SimTcpServer(&controller, &app);
        const quint16 port = server->listen(address, quint16(wanted));
        if (port == 0) {
            out << "controller-sim: cannot listen on " << address.toString() << " port " << wanted << "\n";
            return 1;
        }
        out << "tcp " << port << "\n";
    }
    if (parser.isSet(serialOption)) {
        auto* pty = new SimPty(&controller, &app);
        if (!pty->open()) {
            out << "controller-sim: cannot open a pseudo-terminal\n";
            return 1;
        }
        out << "serial " << pty->slavePath() << "\n";
        if (parser.isSet(ymodemOption))
            pty->session()->startYmodem(-1);
    }
    out.flush();
    return app.exec();
}
