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
    const QCommandLineOption hostOption(QStringLiteral("host"), QStringLiteral("Address to listen on."),
                                        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption serialOption(QStringLiteral("serial"), QStringLiteral("Open a pseudo-terminal serial port."));
    const QCommandLineOption ymodemOption(QStringLiteral("ymodem"),
                                          QStringLiteral("Receive a YModem batch on the serial port at once."));
    const QCommandLineOption slotsOption(QStringLiteral("slots"), QStringLiteral("Folder for received images."),
                                         QStringLiteral("folder"), QStringLiteral("."));
    parser.addOptions({tcpOption, hostOption, serialOption, ymodemOption, slotsOption});
    parser.process(app);

    QTextStream out(stdout);
    ControllerSim controller;
    controller.setSlotFolder(parser.value(slotsOption));

    if (!parser.isSet(tcpOption) && !parser.isSet(serialOption)) {
        out << "controller-sim: give --tcp PORT and/or --serial\n";
        return 2;
    }
    if (parser.isSet(tcpOption)) {
        auto* server = new SimTcpServer(&controller, &app);
        const quint16 port = server->listen(QHostAddress(parser.value(hostOption)), quint16(parser.value(tcpOption).toUInt()));
        if (port == 0) {
            out << "controller-sim: cannot listen on " << parser.value(tcpOption) << "\n";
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
