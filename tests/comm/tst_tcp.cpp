/*
 * Exercises the TCP link against a controller simulator, in two arrangements. Some tests go
 * through the Transporter and CommChannelInstance singletons to m_sim, a simulator inside the test
 * process whose controller can be set up directly. Others start the simulator executable and talk
 * to it over a plain socket, often through SimPeer, to check its replies, timing, log and faults.
 * The singletons, the controller type and the host port are shared by the tests, which run in the
 * order they are declared, so the port is set back to m_port before the link is used against m_sim
 * again.
 */
#include "../online/simprocess.h"

#include "commchannelinstance.h"
#include "commchanneltcp.h"
#include "commonhelper.h"
#include "protocol.h"
#include "setting.h"
#include "simrunner.h"
#include "transporter.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <cstring>

namespace {

const Transporter::Cancel never = [] { return false; };

// The simulator as its own process, spoken to over a plain socket.
class SimPeer
{
public:
    bool start(const QStringList& args)
    {
        // Port 0 lets the system pick a free one, which the simulator then prints: the line "tcp
        // 40123" gives 40123 once its first four characters are dropped.
        m_process.start(TF_CONTROLLER_SIM, QStringList{"--tcp", "0", "--log-frames"} + args);
        if (!m_process.waitForStarted(5000))
            return false;
        while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
        }
        const QByteArray line = m_process.readLine().trimmed();
        if (!line.startsWith("tcp "))
            return false;
        m_socket.connectToHost(QHostAddress::LocalHost, quint16(line.mid(4).toUInt()));
        return m_socket.waitForConnected(5000);
    }
    ~SimPeer()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    void send(const QByteArray& bytes)
    {
        m_socket.write(bytes);
        m_socket.flush();
    }
    // The next 20 bytes from the simulator, or fewer when none come in time.
    QByteArray reply(int timeoutMs = 3000)
    {
        QElapsedTimer clock;
        clock.start();
        while (m_buffer.size() < 20 && clock.elapsed() < timeoutMs) {
            // The lower bound of 1 matters: if the time runs out between the loop check and this
            // line, 3000 - 3001 gives -1, which waitForReadyRead takes as no time limit.
            m_socket.waitForReadyRead(int(qMax<qint64>(1, timeoutMs - clock.elapsed())));
            m_buffer += m_socket.readAll();
        }
        // Bytes beyond the first 20 stay in m_buffer for the next call. When two replies arrive
        // together as 40 bytes, the second call returns at once without touching the socket. A
        // short reply is handed out and removed as well.
        const QByteArray first = m_buffer.left(20);
        m_buffer.remove(0, first.size());
        return first;
    }
    // The frame log lines printed so far.
    QList<QByteArray> logLines()
    {
        // Reads until 200 ms pass without output, so a call takes at least that long while the
        // process lives. m_lines keeps growing, and each call returns the lines of the earlier
        // ones too.
        while (m_process.waitForReadyRead(200)) {
        }
        while (m_process.canReadLine())
            m_lines << m_process.readLine().trimmed();
        return m_lines;
    }
    QTcpSocket& socket() { return m_socket; }

private:
    QProcess m_process;
    QTcpSocket m_socket;
    QByteArray m_buffer;
    QList<QByteArray> m_lines;
};

// Builds a 20-byte query with the sub number in byte 3 and the port in byte 4. finishFrame comes
// last, once the payload is in place, and the number in byte 18 lets a reply be matched to its
// request.
QByteArray queryFrame(int sub, int port, int byte5 = 0)
{
    QByteArray frame = protocol::makeFrame(protocol::CmdQuery);
    frame[3] = char(sub);
    frame[4] = char(port);
    frame[5] = char(byte5);
    return protocol::finishFrame(frame, true);
}

// The values go into byte 3 onwards, each cut to one byte, so a 16-bit value is passed as low
// byte, then high byte. At most 15 values fit before byte 18, which holds the sequence number.
QByteArray motionFrame(int command, const QList<int>& bytes)
{
    QByteArray frame = protocol::makeFrame(quint8(command));
    for (int index = 0; index < bytes.size(); ++index)
        frame[3 + index] = char(bytes.at(index));
    return protocol::finishFrame(frame, true);
}

}  // namespace

class TestTcp : public QObject
{
    Q_OBJECT

    SimRunner m_sim;
    // The port of m_sim, kept so that tests that lead the link elsewhere can point it back.
    quint16 m_port = 0;

private slots:
    void initTestCase()
    {
        const quint16 port = m_sim.startTcp(0);
        QVERIFY(port != 0);
        m_port = port;
        m_sim.controller().setFirmware("ZVSIM9", 2, 5, 8);
        // With commTcp on, the facade takes the TCP channel for the controller types 16 and 19
        // used below, so changing the type does not move the traffic to another link.
        Setting::instance()->commTcp = true;
        CommChannelTCP::setHostAddress(QHostAddress(QHostAddress::LocalHost));
        CommChannelTCP::setHostPort(port);
    }

    void localAddressIsNeverLoopback()
    {
        const QHostAddress address = CommChannelTCP::localAddress();
        QVERIFY(address.isNull() || (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()));
    }

    void roundTrip()
    {
        CommonHelper::instance()->setControllerType(16, false);
        Transporter* transporter = Transporter::instance();
        QCOMPARE(transporter->kind(), int(Transporter::KindTcp));
        QCOMPARE(CommChannelInstance::instance()->currentKind(), int(CommChannelInstance::KindTcp));
        QTRY_VERIFY_WITH_TIMEOUT(CommChannelInstance::instance()->isConnected(), 5000);

        const QByteArray request = protocol::makeFirmwareInfoRequest();
        transporter->sendRequest(request, never);
        const QByteArray reply = transporter->getResponse(2000, never);
        QCOMPARE(protocol::checkFrame(reply), protocol::FrameCheck::Ok);
        // The simulator copies byte 18 of the request into its reply, which is what ties the two
        // together.
        QCOMPARE(reply[18], request[18]);
        QString name, version;
        QVERIFY(protocol::parseFirmwareInfo(reply, name, version));
        QCOMPARE(name, QString("ZVSIM9"));
        QCOMPARE(version, QString("V2.5.8"));

        m_sim.controller().setSensorValue(15, 123);
        QByteArray query = protocol::makeFrame(protocol::CmdQuery);
        query[3] = 15;
        query[4] = 1;
        transporter->sendRequest(protocol::finishFrame(query, true), never);
        int value = 0;
        QVERIFY(protocol::parseQueryValue(transporter->getResponse(2000, never), 15, value));
        QCOMPARE(value, 123);
    }

    // The simulator's servo information reaches the servo panel's parser.
    void servoInfoRoundTrip()
    {
        m_sim.controller().setServoValue(2, 700);
        m_sim.controller().setServoValue(8, 200);
        Transporter* transporter = Transporter::instance();
        transporter->sendRequest(protocol::makeServoInfoRequest(), never);
        QMap<int, int> positions;
        protocol::parseServoInfo(transporter->getResponse(2000, never), positions);
        QCOMPARE(positions, (QMap<int, int>{{2, 700}, {8, 200}}));
    }

    // Requests are at least 10 ms apart; an unanswered one ends after its time-out.
    void spacingAndTimeout()
    {
        Transporter* transporter = Transporter::instance();
        QElapsedTimer clock;
        clock.start();
        transporter->sendRequest(protocol::makeNoteFrame(1, 1), never);
        // A time-out of 0 gives up the first exchange at once, so the 10 ms measured below come
        // from the gap that the second sendRequest keeps.
        transporter->getResponse(0, never);
        transporter->sendRequest(protocol::makeNoteFrame(1, 1), never);
        QVERIFY(clock.elapsed() >= 10);
        transporter->getResponse(2000, never);
        // Let the late reply to the first request arrive before the next exchange.
        QTest::qWait(200);

        m_sim.controller().setMuted(true);
        clock.restart();
        transporter->sendRequest(protocol::makeFirmwareInfoRequest(), never);
        QVERIFY(transporter->getResponse(300, never).isEmpty());
        QVERIFY(clock.elapsed() >= 300);
        QVERIFY(clock.elapsed() < 3000);
        m_sim.controller().setMuted(false);
        transporter->sendRequest(protocol::makeFirmwareInfoRequest(), never);
        QVERIFY(!transporter->getResponse(2000, never).isEmpty());
    }

    // Controller type 16 speaks variable frames: a GET is answered with a typed value, a RUN
    // with nothing.
    void variableFrames()
    {
        m_sim.controller().setVariableFrames(true);
        m_sim.controller().setSensorValue(209, -1234);
        Transporter* transporter = Transporter::instance();
        // The play-time probe; the record holds the version last part first, then the name.
        transporter->sendRequest(protocol::makeVarFrame(1, 101, QByteArray()), never);
        // After the first four bytes each value byte follows a 01: 08 05 02 is version 2.5.8
        // backwards, then 5a 56 53 49 4d 39 spells ZVSIM9. Close to the end, 65 is the 101 asked
        // for.
        QCOMPARE(transporter->getResponse(2000, never).toHex(' '),
                 QByteArray("71 7a 01 65 01 08 01 05 01 02 01 5a 01 56 01 53 01 49 01 4d 01 39 65 00 0d 0a"));
        // A distance is a float in bytes 3 to 6.
        transporter->sendRequest(protocol::makeVarFrame(1, 209, QByteArray(1, '\x01')), never);
        const QByteArray reply = transporter->getResponse(2000, never);
        QCOMPARE(reply.size(), 11);
        float distance = 0;
        // memcpy is used because the float starts at byte 3, which is not aligned. -1234 has an
        // exact float form, so it can be compared for equality.
        std::memcpy(&distance, reply.constData() + 3, sizeof distance);
        QCOMPARE(distance, -1234.0f);
        QCOMPARE(reply.mid(7).toHex(' '), QByteArray("d1 01 0d 0a"));
        // The stop-all is taken without an answer.
        const QByteArray stop = protocol::makeVarFrame(2, 100, QByteArray(1, '\0'));
        transporter->sendRequest(stop, never);
        QVERIFY(transporter->getResponse(300, never).isEmpty());
        // The simulator records the frame without its last byte, so the expected one is cut by one
        // byte too.
        QCOMPARE(m_sim.controller().receivedFrames().last(), stop.chopped(1));
        m_sim.controller().setVariableFrames(false);
        QTest::qWait(100);
    }

    // Two callers: the one that built its frame first waits longer for its turn. The
    // simulator in its own process must still see the numbers rise in arrival order.
    void sequenceFollowsArrivalOrder()
    {
        SimProcess sim;
        QVERIFY(sim.start({}));
        CommonHelper::instance()->setControllerType(19, false);
        CommChannelInstance* facade = CommChannelInstance::instance();
        facade->unlink();
        QTRY_VERIFY_WITH_TIMEOUT(!facade->isConnected(), 5000);
        CommChannelTCP::setHostPort(sim.port());
        facade->link();
        QTRY_VERIFY_WITH_TIMEOUT(facade->isConnected(), 5000);
        Transporter* transporter = Transporter::instance();

        // The later caller holds the earlier turn, as a script thread that reserved one does.
        const quint64 firstTurn = transporter->reserveTurn();
        const QByteArray earlier = protocol::makeFirmwareInfoRequest();
        QByteArray earlierReply;
        QThread* waiting = QThread::create([&] {
            transporter->sendRequest(earlier, never);
            earlierReply = transporter->getResponse(2000, never);
        });
        waiting->start();
        const QByteArray later = protocol::makeFirmwareInfoRequest();
        transporter->sendReserved(firstTurn, later, never);
        const QByteArray laterReply = transporter->getResponse(2000, never);
        QVERIFY(waiting->wait(10000));
        delete waiting;
        QCOMPARE(laterReply.size(), 20);
        QCOMPARE(laterReply.at(18), later.at(18));
        QCOMPARE(earlierReply.size(), 20);

        const auto arrived = [&sim] {
            QList<int> numbers;
            for (const QByteArray& frame : sim.frames())
                numbers << quint8(frame.at(18));
            return numbers;
        };
        QTRY_COMPARE_WITH_TIMEOUT(arrived().size(), 2, 5000);
        const QList<int> sequences = arrived();
        QCOMPARE(sequences.at(0), int(quint8(later.at(18))));
        // Numbers run from 1 to 125 and then start again: 7 is followed by 8, and 125 by 125 % 125
        // + 1 = 1. The frame built first was sent second, so it must go out with the number after
        // the other one, whatever it was built with.
        QCOMPARE(sequences.at(1), sequences.at(0) % 125 + 1);
        // Each reply answers its own request, by the number it went out with.
        QCOMPARE(int(quint8(earlierReply.at(18))), sequences.at(1));

        facade->unlink();
        QTRY_VERIFY_WITH_TIMEOUT(!facade->isConnected(), 5000);
        CommChannelTCP::setHostPort(m_port);
    }

    // With no peer listening, link gives up after about 3 s and stays unlinked.
    void linkWithoutPeer()
    {
        CommChannelInstance* facade = CommChannelInstance::instance();
        facade->unlink();
        QTRY_VERIFY_WITH_TIMEOUT(!facade->isConnected(), 5000);
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 dead = probe.serverPort();
        probe.close();
        CommChannelTCP::setHostPort(dead);
        QElapsedTimer clock;
        clock.start();
        facade->link();
        // link blocks until it gives up, so the clock covers the whole attempt; 2900 leaves 100 ms
        // for timer tolerance.
        QVERIFY(clock.elapsed() >= 2900);
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(!facade->isConnected());
    }

    // The simulator answers the queries in the layouts the primitives read.
    void simulatorReplyLayouts_data()
    {
        QTest::addColumn<QStringList>("sensors");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("bytes3to14");
        // The expected bytes start at byte 3: 0d is 13, 01 the port, 00 is byte 5 and f6 is 256 -
        // 10 = 246. The request carries 1 in byte 5, and the reply must have 0 there.
        QTest::newRow("temperature -10: byte 6 signed, byte 5 zero")
            << QStringList{"--sensor", "13=-10"} << queryFrame(13, 1, 1) << QByteArray::fromHex("0d0100f6000000000000000000");
        QTest::newRow("humidity 45") << QStringList{"--sensor", "13=45"} << queryFrame(13, 2, 0)
                                     << QByteArray::fromHex("0d02002d000000000000000000");
        // Each probe is 16 bits, low byte first, from byte 5 on: 64 00 is 100, c8 00 is 200, 2c 01
        // is 300, 90 01 is 400 and c4 09 is 2500.
        QTest::newRow("integrated grey: five probes at bytes 5-14")
            << QStringList{"--sensor", "3=100,200,300,400,2500"} << queryFrame(3, 5)
            << QByteArray::fromHex("030564" "00c8002c019001c409" "0000");
        QTest::newRow("light: signed 16 bits at bytes 5-6")
            << QStringList{"--sensor", "5=-2"} << queryFrame(5, 1) << QByteArray::fromHex("0501feff000000000000000000");
    }
    void simulatorReplyLayouts()
    {
        QFETCH(QStringList, sensors);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, bytes3to14);
        SimPeer sim;
        QVERIFY(sim.start(sensors));
        sim.send(request);
        const QByteArray reply = sim.reply();
        QCOMPARE(protocol::checkFrame(reply), protocol::FrameCheck::Ok);
        // Thirteen bytes are compared, 3 to 15. The grey row lists fourteen, hence the cut on the
        // expected side.
        QCOMPARE(reply.mid(3, 13).toHex(), bytes3to14.left(13).toHex());
        QCOMPARE(reply[18], request[18]);
    }

    // A motion's completion comes after its motion time; a stop ends it at once.
    void simulatorMotionTiming()
    {
        SimPeer sim;
        QVERIFY(sim.start({}));
        QElapsedTimer clock;
        clock.start();
        // One motor, 250 counts at power 50: 500 ms.
        const QByteArray turns = motionFrame(0x21, {1, 50, 250, 0});
        sim.send(turns);
        QByteArray reply = sim.reply(3000);
        QVERIFY2(clock.elapsed() >= 490, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(reply[18], turns[18]);
        QVERIFY(quint8(reply[3]) != 0);
        // A patrol for 200 ms.
        clock.restart();
        const QByteArray patrol = motionFrame(0x24, {2, 50, 200, 0});
        sim.send(patrol);
        QCOMPARE(sim.reply(3000)[18], patrol[18]);
        QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));
        // Ten seconds of driving, stopped after 100 ms: the completion comes with the stop.
        const QByteArray drive = motionFrame(0x1B, {1, 50, 2, 50, 0x88, 0x13});
        sim.send(drive);
        QTest::qWait(100);
        clock.restart();
        QByteArray stop = protocol::makeFrame(protocol::CmdStopAll);
        stop = protocol::finishFrame(stop, false);
        sim.send(stop);
        reply = sim.reply(3000);
        QCOMPARE(reply[18], drive[18]);
        // The drive's completion comes first, then the answer to the stop itself, which has 0 in
        // byte 18.
        QCOMPARE(sim.reply(3000)[18], char(0));
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    }

    // The frame log: time, direction and sequence of each frame, replies and malformed bytes included.
    void simulatorFrameLog()
    {
        SimPeer sim;
        QVERIFY(sim.start({}));
        const QByteArray request = protocol::makeFirmwareInfoRequest();
        QByteArray broken = protocol::makeServoInfoRequest();
        // Inverting always changes the last byte, so the frame keeps its length but fails the
        // check.
        broken[19] = char(~quint8(broken[19]));
        sim.send("noise" + broken + request);
        QCOMPARE(sim.reply().left(3), request.left(3));
        QList<QByteArray> lines;
        QTRY_VERIFY_WITH_TIMEOUT((lines = sim.logLines()).size() >= 3, 5000);
        // The noise and the broken frame, 5 + 20 = 25 bytes, come as one bad line. The fields are
        // the word frame, a time, the direction and the bytes in hex; good frames add seq and
        // their number.
        const QList<QByteArray> bad = lines.at(0).split(' ');
        QCOMPARE(bad.value(0), QByteArray("frame"));
        QCOMPARE(bad.value(2), QByteArray("bad"));
        QCOMPARE(QByteArray::fromHex(bad.value(3)), QByteArray("noise") + broken);
        const QByteArray seq = QByteArray::number(quint8(request[18]));
        QCOMPARE(lines.at(1).split(' ').mid(2), (QList<QByteArray>{"in", request.toHex(), "seq", seq}));
        const QList<QByteArray> out = lines.at(2).split(' ');
        QCOMPARE(out.value(2), QByteArray("out"));
        QCOMPARE(out.mid(4), (QList<QByteArray>{"seq", seq}));
        QVERIFY(out.value(1).toDouble() >= lines.at(1).split(' ').value(1).toDouble());
    }

    // Faults for tests: silence and a dropped connection.
    void simulatorFaults()
    {
        SimPeer sim;
        // The number after @ counts requests: the first gets no answer, the second a normal one,
        // and at the third the connection drops.
        QVERIFY(sim.start({"--fault", "silence@1", "--fault", "disconnect@3"}));
        sim.send(protocol::makeFirmwareInfoRequest());
        QVERIFY(sim.reply(300).isEmpty());
        sim.send(protocol::makeFirmwareInfoRequest());
        QCOMPARE(sim.reply().size(), 20);
        sim.send(protocol::makeFirmwareInfoRequest());
        QVERIFY(sim.reply(300).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(sim.socket().state(), QAbstractSocket::UnconnectedState, 3000);

        QProcess refused;
        refused.start(TF_CONTROLLER_SIM, {"--tcp", "0", "--fault", "delay@2"});
        QVERIFY(refused.waitForFinished(5000));
        QCOMPARE(refused.exitCode(), 2);
    }

    // Every TCP link sends small frames at once.
    void linkSetsLowDelay()
    {
        // linkWithoutPeer left the port on a dead one, so it is set again before linking.
        CommChannelTCP::setHostPort(m_port);
        CommChannelInstance* facade = CommChannelInstance::instance();
        facade->link();
        QTRY_VERIFY_WITH_TIMEOUT(facade->isConnected(), 5000);
        auto* channel = qobject_cast<CommChannelTCP*>(facade->currentChannel());
        QVERIFY(channel);
        QVERIFY(channel->lowDelay());
    }

    void simulatorExecutable()
    {
        QProcess sim;
        sim.start(TF_CONTROLLER_SIM, {"--tcp", "0"});
        QVERIFY(sim.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine(), 5000);
        const QByteArray line = sim.readLine().trimmed();
        QVERIFY(line.startsWith("tcp "));
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(line.mid(4).toUInt()));
        QVERIFY(socket.waitForConnected(5000));
        // The cut frame holds 12 of its 20 bytes, so a reader that simply took 20 would swallow
        // the first 8 bytes of this request.
        const QByteArray request = protocol::makeFirmwareInfoRequest();
        // Noise and a broken frame before the real one are skipped.
        socket.write("noise" + protocol::makeServoInfoRequest().left(12) + request);
        QByteArray reply;
        while (reply.size() < 20 && socket.waitForReadyRead(5000))
            reply += socket.readAll();
        QCOMPARE(reply.size(), 20);
        QCOMPARE(reply[2], request[2]);
        QCOMPARE(reply[18], request[18]);
        sim.kill();
        sim.waitForFinished(3000);
    }
};

QTEST_GUILESS_MAIN(TestTcp)
#include "tst_tcp.moc"
