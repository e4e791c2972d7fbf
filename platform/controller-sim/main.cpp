/*
 * Runs a simulated controller behind the links chosen on the command line: TCP, a pseudo-terminal,
 * Bluetooth LE or HID. The options first configure one ControllerSim, and the link servers are
 * then built on that same object, so they share its firmware answer, sensor values, faults and
 * frame log. With the vision module chosen, the bytes of the serial port go to a VisionModuleSim
 * instead. Each link that opens prints a line on stdout telling where to reach it. A wrong option
 * ends the program with 2, a link that cannot be opened with 1. A quit signal is turned into a
 * normal end of the event loop, so the clean-up after it still runs.
 */
#include "controllersim.h"
#include "protocol.h"
#include "simannounce.h"
#include "simbleserver.h"
#include "simhidserver.h"
#include "simpty.h"
#include "simsession.h"
#include "simtcpserver.h"
#include "visionmodulesim.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// One line of the frame log: time in milliseconds with microseconds, direction, bytes, note.
QString frameLogLine(qint64 nanoseconds, ControllerSim::Direction direction, const QByteArray& bytes)
{
    // Bytes that were no frame have no sequence to show. Otherwise the size decides: a frame of
    // kFrameSize bytes carries its sequence in byte 18, and one of another size is noted as "var"
    // without touching that index.
    QString note;
    const char* way = nullptr;
    if (direction == ControllerSim::Direction::Malformed) {
        way = "bad";
        note = QStringLiteral("not a frame");
    } else {
        way = direction == ControllerSim::Direction::In ? "in" : "out";
        // The cast keeps the sequence unsigned: a byte 0xC8 is logged as 200, not as -56.
        note = bytes.size() == protocol::kFrameSize ? QStringLiteral("seq %1").arg(quint8(bytes[18]))
                                                    : QStringLiteral("var");
    }
    // The division turns nanoseconds into milliseconds with three decimals, so 1234567 ns is
    // logged as 1.235. The last three values go into one arg() call, which fills their places in a
    // single pass.
    return QStringLiteral("frame %1 %2 %3 %4")
        .arg(double(nanoseconds) / 1e6, 0, 'f', 3)
        .arg(QLatin1String(way), QString::fromLatin1(bytes.toHex()), note);
}

// Index 0 is read by the notifier in the event loop, index 1 is written by the signal handler. It
// is global because a signal handler gets no context pointer.
int g_quitPipe[2] = {-1, -1};

// Runs in signal context, where most Qt and library calls are forbidden; write() is one of the few
// that are allowed. The byte's value does not matter, since its arrival alone wakes the notifier.
// Keep any further work out of here and do it after the event loop ends.
void onQuitSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_quitPipe[1], &byte, 1);
}

// Ctrl+C or a kill ends the event loop, so that the simulator takes back what it announced.
void quitOnSignals(QCoreApplication& app)
{
    // The pair must exist before the handlers are installed below, or an early signal would write
    // to descriptor -1. If it cannot be made, no handler is installed and the signals keep their
    // usual effect.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_quitPipe) != 0)
        return;
    // A signal that comes before app.exec() is not lost: its byte waits in the socket, and the
    // notifier fires as soon as the loop runs.
    auto* notifier = new QSocketNotifier(g_quitPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, onQuitSignal);
}

// Fills version from text such as "2.10.3", giving 2, 10 and 3. On false the array may be partly
// overwritten: "1.2.300" matches the pattern, stores all three numbers and then fails on 300.
// Callers must not use it after a failure.
bool parseVersion(const QString& text, int version[3])
{
    // At most three digits per part keeps toInt() far from overflow, so the check against 255 is
    // the only range test needed.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    for (int part = 0; part < 3; ++part) {
        version[part] = match.captured(part + 1).toInt();
        if (version[part] > 255)
            return false;
    }
    return true;
}

}  // namespace

// The order matters: parse, configure the controller, refuse bad combinations, clear stale
// announcements, catch signals, open the links, then run the loop. The servers are children of app
// and are deleted with it when main returns, which is also when the Bluetooth LE server takes its
// advert back.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("controller-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated controller: answers command frames and receives images.\n\n"
        "A controller for the studio of this user on this machine, to download programs to "
        "(the images land in the --slots folder as slot<N>.bin):\n"
        "  controller-sim --hid RK4404           the RK 404\n"
        "  controller-sim --hid RK4407           the RK 404s\n"
        "  controller-sim --serial --announce    the VD 704\n"
        "  controller-sim --hid JX4404           the JX 404 (its example opens it in the studio)"));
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
    const QCommandLineOption logOption(
        QStringLiteral("log-frames"),
        QStringLiteral("Print every frame as \"frame <ms> <in|out|bad> <hex> <note>\": the time since start, "
                       "the direction (bad: bytes that were no frame), the bytes and the sequence number."));
    const QCommandLineOption sensorOption(
        QStringLiteral("sensor"),
        QStringLiteral("Answer queries of a sub-command with a value, or with one value per probe "
                       "separated by commas (repeatable)."),
        QStringLiteral("sub=value[,value...]"));
    const QCommandLineOption faultOption(
        QStringLiteral("fault"),
        QStringLiteral("Inject a fault into the reply to the Nth frame (every frame without @N): silence, "
                       "delay=MS, echo (wrong sequence), checksum (bad checksum), disconnect (repeatable)."),
        QStringLiteral("kind[=ms][@N]"));
    const QCommandLineOption varOption(QStringLiteral("variable-frames"),
                                       QStringLiteral("Speak the variable frames of controller type 16."));
    const QCommandLineOption bleOption(
        QStringLiteral("ble"),
        QStringLiteral("Advertise as a Bluetooth LE controller of this name to the studio's BluetoothAPI "
                       "on this machine (folder: TF_BLE_SIM_DIR, else tile-foundry-ble in XDG_RUNTIME_DIR, "
                       "else a private folder under the temp folder)."),
        QStringLiteral("name"));
    const QCommandLineOption rssiOption(QStringLiteral("rssi"),
                                        QStringLiteral("Signal value the Bluetooth LE advert reports (0 to 255)."),
                                        QStringLiteral("value"), QStringLiteral("60"));
    const QCommandLineOption serviceOption(
        QStringLiteral("ble-services"), QStringLiteral("GATT services the Bluetooth LE device offers, comma separated."),
        QStringLiteral("uuids"), QStringLiteral("6E400001-B5A3-F393-E0A9-E50E24DCCA9E"));
    const QCommandLineOption ackOption(
        QStringLiteral("motion-acks"),
        QStringLiteral("Over Bluetooth LE, acknowledge each motion at once (byte 3 = 0, its sequence) before "
                       "reporting its end, as controller types 10 to 13 do."));
    const QCommandLineOption visionOption(
        QStringLiteral("vision-module"),
        QStringLiteral("Be the AI vision module on the serial port: take the flashing script's packets and store "
                       "each image whole in the --slots folder as <kind>-<address>.bin. Faults (--fault, counted "
                       "over packets): silence, checksum, disconnect (the module drops out)."));
    const QCommandLineOption announceOption(
        QStringLiteral("announce"),
        QStringLiteral("Offer the --serial port to the studio of this user on this machine: its serial-port "
                       "chooser lists it (folder: tile-foundry-sim under XDG_RUNTIME_DIR, else a private "
                       "folder under the temp folder)."));
    const QCommandLineOption hidOption(
        QStringList{QStringLiteral("hid")},
        QStringLiteral("Be a USB HID controller of this model code for the studio of this user on this "
                       "machine (RK4404: the RK 404, RK4407: the RK 404s, JX4404: the JX 404), in the folder of "
                       "--announce. A "
                       "real controller plugged in is used first."),
        QStringLiteral("model"));
    const QCommandLineOption versionOption(
        QStringLiteral("firmware-version"),
        QStringLiteral("The firmware version the controller reports (default with --hid: " TF_SHIPPED_FIRMWARE_VERSION
                       ", the firmware this build ships, so the studio offers no upgrade; else 1.0.0)."),
        QStringLiteral("major.minor.patch"));
    parser.addOptions({announceOption, hidOption, versionOption, ackOption, tcpOption, hostOption, serialOption, ymodemOption, slotsOption, logOption, sensorOption,
                       varOption, faultOption, bleOption, rssiOption, serviceOption, visionOption});
    // Ends the process itself on --help or an unknown option, so the code below sees only options
    // that were declared above.
    parser.process(app);

    QTextStream out(stdout);
    ControllerSim controller;
    // With neither option, setFirmware() is not called and the controller keeps its own defaults.
    // With --hid alone the shipped version is used, with --firmware-version alone the model stays
    // ZVSIM1. For example "--hid RK4404 --firmware-version 2.10.3" sets RK4404 with 2, 10, 3.
    if (parser.isSet(hidOption) || parser.isSet(versionOption)) {
        const QString wanted = parser.isSet(versionOption) ? parser.value(versionOption)
                                                           : QStringLiteral(TF_SHIPPED_FIRMWARE_VERSION);
        int version[3] = {1, 0, 0};
        if (!parseVersion(wanted, version)) {
            out << "controller-sim: --firmware-version wants major.minor.patch (0 to 255 each), not " << wanted << "\n";
            return 2;
        }
        QString model = QStringLiteral("ZVSIM1");
        if (parser.isSet(hidOption)) {
            // The model code is the controller's answer to the studio's type query.
            model = parser.value(hidOption);
            // Capital letters, digits and underscores, 1 to 20 of them: "rk4404" and an empty
            // value are refused.
            if (!QRegularExpression(QStringLiteral("^[A-Z0-9_]{1,20}$")).match(model).hasMatch()) {
                out << "controller-sim: --hid wants a model code such as RK4404, not " << model << "\n";
                return 2;
            }
        }
        controller.setFirmware(model, version[0], version[1], version[2]);
    }
    controller.setSlotFolder(parser.value(slotsOption));
    controller.setVariableFrames(parser.isSet(varOption));
    // "5=20,30" splits into sub-command 5 and the values 20 and 30. One bad number spoils the
    // whole option: "5" and "5=" leave an empty text that toInt() refuses, as does the gap in
    // "5=20,,30". "5=1=2" has good numbers but three parts, so the size check refuses it.
    for (const QString& pair : parser.values(sensorOption)) {
        const QStringList parts = pair.split(QLatin1Char('='));
        bool ok = false;
        const int sub = parts.value(0).toInt(&ok);
        QList<int> values;
        for (const QString& text : parts.value(1).split(QLatin1Char(','))) {
            bool valueOk = false;
            values << text.toInt(&valueOk);
            ok = ok && valueOk;
        }
        if (!ok || parts.size() != 2) {
            out << "controller-sim: --sensor wants sub=value[,value...], not " << pair << "\n";
            return 2;
        }
        controller.setSensorValues(sub, values);
    }
    const bool visionModule = parser.isSet(visionOption);
    VisionModuleSim module;
    // Each fault goes to whichever side will answer: the controller, or the vision module when
    // that is chosen. The module's addFault() can refuse a fault that parseFault() accepted, hence
    // the second message.
    for (const QString& text : parser.values(faultOption)) {
        ControllerSim::Fault fault;
        if (!ControllerSim::parseFault(text, fault)) {
            out << "controller-sim: --fault wants kind[=ms][@N], not " << text << "\n";
            return 2;
        }
        if (!visionModule) {
            controller.addFault(fault);
        } else if (!module.addFault(fault)) {
            out << "controller-sim: the vision module takes the faults silence, checksum and disconnect, not " << text
                << "\n";
            return 2;
        }
    }
    // The module is fed by the consumer set on the pseudo-terminal further down, so without
    // --serial nothing would ever reach it.
    if (visionModule && (!parser.isSet(serialOption) || parser.isSet(tcpOption) || parser.isSet(bleOption))) {
        out << "controller-sim: --vision-module wants --serial and no other link\n";
        return 2;
    }
    // Zero point of the frame log. It must come from the same clock as the whenNs values it is
    // subtracted from.
    const qint64 started = ControllerSim::monotonicNs();
    if (parser.isSet(logOption))
        controller.setFrameObserver(
            [&out, started](ControllerSim::Direction direction, const QByteArray& bytes, qint64 whenNs) {
                out << frameLogLine(whenNs - started, direction, bytes) << "\n";
                // QTextStream buffers, so without the flush a program reading the log through a
                // pipe would see frames late and in clumps.
                out.flush();
            });

    if (!parser.isSet(tcpOption) && !parser.isSet(serialOption) && !parser.isSet(bleOption)
        && !parser.isSet(hidOption)) {
        out << "controller-sim: give --tcp PORT, --serial, --hid MODEL and/or --ble NAME\n";
        return 2;
    }
    if (parser.isSet(announceOption) && !parser.isSet(serialOption)) {
        out << "controller-sim: --announce offers the --serial port; give --serial too\n";
        return 2;
    }
    // One folder serves both the announced serial port and the HID link. Stale entries are removed
    // before this run adds its own.
    const QString announceFolder = simannounce::folder();
    if (parser.isSet(announceOption) || parser.isSet(hidOption))
        simannounce::removeStale(announceFolder);
    // Installed before any link is opened or announced, so a signal from here on goes through the
    // event loop and the removal after app.exec().
    quitOnSignals(app);
    if (parser.isSet(tcpOption)) {
        QHostAddress address;
        // Takes a numeric address and looks up no names, so "localhost" is refused.
        if (!address.setAddress(parser.value(hostOption))) {
            out << "controller-sim: --listen wants an IP address, not " << parser.value(hostOption) << "\n";
            return 2;
        }
        bool portOk = false;
        const uint wanted = parser.value(tcpOption).toUInt(&portOk);
        // The range is checked before the cast to quint16, which would otherwise wrap: 70000 would
        // quietly become port 4464.
        if (!portOk || wanted > 65535) {
            out << "controller-sim: --tcp wants a port from 0 to 65535, not " << parser.value(tcpOption) << "\n";
            return 2;
        }
        auto* server = new SimTcpServer(&controller, &app);
        // Returns the port really in use, or 0 for failure. With "--tcp 0" the system picks one,
        // so the caller learns the number from the "tcp" line.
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
        if (parser.isSet(announceOption)) {
            if (!simannounce::announceSerial(announceFolder, pty->slavePath())) {
                out << "controller-sim: cannot announce the serial port in " << announceFolder
                    << " (is the folder private?)\n";
                return 1;
            }
            out << "announced " << simannounce::serialEntry(announceFolder, QCoreApplication::applicationPid())
                << "\n";
        }
        if (visionModule) {
            const QDir folder(parser.value(slotsOption));
            module.setEventSink([&out](const QString& line) {
                out << "kflash " << line << "\n";
                out.flush();
            });
            // Runs from the event loop long after this block is left, so the folder is captured by
            // value, while out lives until main returns.
            module.setImageSink([&out, folder](const VisionModuleSim::Image& image) {
                // The kind is one of the four the module knows, so it is safe as a file name.
                const QString name =
                    QStringLiteral("%1-%2.bin").arg(image.kind).arg(image.address, 8, 16, QLatin1Char('0'));
                const QString path = folder.filePath(name);
                QSaveFile file(path);
                // QSaveFile writes to a temporary file and puts it in place on commit(). The &&
                // order commits only after a full write, so a failure leaves an earlier image of
                // that name untouched.
                const bool stored = file.open(QIODevice::WriteOnly) && file.write(image.data) == image.data.size()
                                    && file.commit();
                out << "kflash " << (stored ? "stored " : "cannot store ") << path << "\n";
                out.flush();
            });
            // The answer is written before the drop-out is checked, so whatever the module still
            // returned for these bytes is sent ahead of the hang-up.
            pty->setConsumer([pty, &module](const QByteArray& bytes) {
                pty->writeAll(module.feed(bytes));
                if (module.droppedOut())
                    pty->hangUp();
            });
        }
        // Read only within the serial branch: the batch runs on this port's session, so --ymodem
        // has no effect without --serial.
        if (parser.isSet(ymodemOption))
            pty->session()->startYmodem(-1);
    }
    if (parser.isSet(bleOption)) {
        bool rssiOk = false;
        // The signal value is checked only when --ble is given. Its default of 60 passes, and text
        // or 256 ends the program.
        const int rssi = parser.value(rssiOption).toInt(&rssiOk);
        if (!rssiOk || rssi < 0 || rssi > 255) {
            out << "controller-sim: --rssi wants 0 to 255, not " << parser.value(rssiOption) << "\n";
            return 2;
        }
        auto* ble = new SimBleServer(&controller, &app);
        if (!ble->advertise(parser.value(bleOption), rssi, parser.value(serviceOption), parser.isSet(ackOption))) {
            out << "controller-sim: cannot advertise over Bluetooth LE (is the folder private?)\n";
            return 1;
        }
        out << "ble " << ble->address() << "\n";
    }
    if (parser.isSet(hidOption)) {
        auto* hid = new SimHidServer(&controller, &app);
        if (!hid->listen(announceFolder)) {
            out << "controller-sim: cannot listen for the studio's HID link in " << announceFolder
                << " (is the folder private?)\n";
            return 1;
        }
        out << "hid " << hid->path() << "\n";
    }
    // The lines about the open links may still sit in the buffer, and exec() blocks: a script
    // waiting for the port or path would hang without this.
    out.flush();
    const int result = app.exec();
    // Builds the same entry path as the announcement did, from the folder and this process id, so
    // it removes just this run's entry and not that of another simulator.
    if (parser.isSet(announceOption))
        QFile::remove(simannounce::serialEntry(announceFolder, QCoreApplication::applicationPid()));
    return result;
}
