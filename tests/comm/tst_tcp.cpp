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

namespace {
const Transporter::Cancel never = [] { return false; };
}

class TestTcp : public QObject
{
    Q_OBJECT

    SimRunner m_sim;

private slots:
    void initTestCase()
    {
        const quint16 port = m_sim.startTcp(0);
        QVERIFY(port != 0);
        m_sim.controller().setFirmware("ZVSIM9", 2, 5, 8);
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
        CommonHelper::instance()->m_controllerType = 16;
        Transporter* transporter = Transporter::instance();
        QCOMPARE(transporter->kind(), int(Transporter::KindTcp));
        QCOMPARE(CommChannelInstance::instance()->currentKind(), int(CommChannelInstance::KindTcp));
        QTRY_VERIFY_WITH_TIMEOUT(CommChannelInstance::instance()->isConnected(), 5000);

        const QByteArray request = protocol::makeFirmwareInfoRequest();
        transporter->sendRequest(request, never);
        const QByteArray reply = transporter->getResponse(2000, never);
        QCOMPARE(protocol::checkFrame(reply), protocol::FrameCheck::Ok);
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

    // Requests are at least 10 ms apart; an unanswered one ends after its time-out.
    void spacingAndTimeout()
    {
        Transporter* transporter = Transporter::instance();
        QElapsedTimer clock;
        clock.start();
        transporter->sendRequest(protocol::makeNoteFrame(1, 1), never);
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

    // Controller type 16 speaks variable frames.
    void variableFrames()
    {
        m_sim.controller().setVariableFrames(true);
        m_sim.controller().setSensorValue(209, -1234);
        Transporter* transporter = Transporter::instance();
        transporter->sendRequest(protocol::makeVarFrame(1, 101, QByteArray()), never);
        QString name, version;
        QVERIFY(protocol::parseVarFirmwareInfo(transporter->getResponse(2000, never), name, version));
        QCOMPARE(name, QString("ZVSIM9"));
        QCOMPARE(version, QString("V2.5.8"));
        transporter->sendRequest(protocol::makeVarFrame(1, 209, QByteArray()), never);
        int value = 0;
        QVERIFY(protocol::parseVarValue(transporter->getResponse(2000, never), value));
        QCOMPARE(value, -1234);
        // A frame whose length byte does not match its end gets no answer.
        QByteArray broken = protocol::makeVarFrame(1, 209, QByteArray());
        broken[2] = char(9);
        transporter->sendRequest(broken, never);
        QVERIFY(transporter->getResponse(300, never).isEmpty());
        m_sim.controller().setVariableFrames(false);
        QTest::qWait(100);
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
        QVERIFY(clock.elapsed() >= 2900);
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(!facade->isConnected());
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
