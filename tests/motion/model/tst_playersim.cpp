#include "actionchannel.h"
#include "actionmodel.h"
#include "actionplayer.h"
#include "commchannelinstance.h"
#include "commchanneltcp.h"
#include "commonhelper.h"
#include "setting.h"
#include "simprocess.h"
#include "testhome.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QtTest>

using actions::ActionModel;

// A page played for controller type 19, whose servo packets go over the stream link, to
// the simulated controller in its own process. It answers none of them, so every request
// ends at its 1000 ms time-out and the step's delay counts from there.
class TestPlayerSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagePlaysWrappedStepsWithTheirDelays();
    void servoCommandsOverTheStreamLink();

private:
    struct Packet
    {
        double ms;
        QByteArray bytes;
    };
    QList<Packet> packets() const;

    TestHome m_home;
    SimProcess m_sim;
};

void TestPlayerSim::initTestCase()
{
    QVERIFY(m_sim.start({}));
    Setting::instance()->commTcp = true;
    CommChannelTCP::setHostAddress(QHostAddress(QHostAddress::LocalHost));
    CommChannelTCP::setHostPort(m_sim.port());
    CommonHelper::instance()->setControllerType(19, false);
    CommChannelInstance *channel = CommChannelInstance::instance();
    QElapsedTimer clock;
    clock.start();
    while (!channel->isConnected() && clock.elapsed() < 10000) {
        channel->link();
        QTest::qWait(20);
    }
    QVERIFY(actions::ActionChannel::instance()->isLinked());
}

void TestPlayerSim::cleanupTestCase()
{
    CommChannelInstance::instance()->unlink();
    m_sim.kill();
}

// The packets the simulator took in, cut by their own length bytes, each with the time
// its first byte arrived.
QList<TestPlayerSim::Packet> TestPlayerSim::packets() const
{
    QList<Packet> out;
    QByteArray pending;
    double start = 0;
    for (const SimProcess::Logged &logged : m_sim.log()) {
        if (logged.direction != "bad")
            continue;
        if (pending.isEmpty())
            start = logged.ms;
        pending += logged.bytes;
        while (pending.size() >= 4 && pending.size() >= quint8(pending[3])) {
            const int length = quint8(pending[3]);
            out.append({start, pending.left(length)});
            pending.remove(0, length);
            start = logged.ms;
        }
    }
    return out;
}

void TestPlayerSim::pagePlaysWrappedStepsWithTheirDelays()
{
    ActionModel model;
    auto *page = new ActionModel::ActionPage_t;
    page->steps << ActionModel::ActionStep_t{500, 100, {{1, 10.0, true}}}
                << ActionModel::ActionStep_t{300, 0, {{2, -10.0, false}}};
    model.pages.append(page);

    actions::ActionPlayer player;
    QSignalSpy stopped(&player, &actions::ActionPlayer::stoped);
    player.play(&model, 0);
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(packets().size() >= 4, 3000);

    const QList<Packet> sent = packets();
    QCOMPARE(sent.size(), 4);
    // Mode on, the two steps, mode off; one sequence number per packet.
    QCOMPARE(sent.at(0).bytes.mid(4), QByteArray("\x05\x00\x01", 3));
    QCOMPARE(sent.at(3).bytes.mid(4), QByteArray("\x05\x00\x00", 3));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(quint8(sent.at(i).bytes[1]), quint8(sent.at(0).bytes[1] + i));
    const QByteArray first = sent.at(1).bytes;
    QCOMPARE(first.size(), 58);
    QCOMPARE(quint8(first[3]), quint8(58));
    QCOMPARE(first.mid(4), actions::ActionChannel::stepPayload(page->steps.at(0), 1));
    QCOMPARE(sent.at(2).bytes.mid(4), actions::ActionChannel::stepPayload(page->steps.at(1), 1));

    // Each packet waits 1000 ms for a reply; the next step follows 600 ms after that,
    // the mode-off 300 ms after the second step's time-out.
    const double stepGap = sent.at(2).ms - sent.at(1).ms;
    const double endGap = sent.at(3).ms - sent.at(2).ms;
    // Arrival times at the simulator: a packet delivered late on a busy machine shortens the gap
    // after it, so both bounds leave room either way.
    QVERIFY2(stepGap >= 1500 && stepGap < 2100, qPrintable(QString::number(stepGap)));
    QVERIFY2(endGap >= 1200 && endGap < 1800, qPrintable(QString::number(endGap)));
}

// Angle and read payloads go wrapped; the torque switch is a command frame of its own.
void TestPlayerSim::servoCommandsOverTheStreamLink()
{
    const int before = packets().size();
    const int framesBefore = m_sim.frames().size();
    actions::ActionChannel *channel = actions::ActionChannel::instance();
    channel->setServeAngle(3, 30.0f);
    channel->readServe(4, 200);
    channel->setServeEnable(5, true);
    QTRY_VERIFY_WITH_TIMEOUT(packets().size() >= before + 2 && m_sim.frames().size() > framesBefore, 3000);

    const QList<Packet> sent = packets().mid(before);
    QCOMPARE(sent.size(), 2);
    // 512 - 30 x 888 / 300 = 423.2: 423 is 0x01A7.
    QCOMPARE(sent.at(0).bytes.mid(3).toHex(' '), QByteArray("0e 02 00 01 03 01 a7 01 ff 03 00"));
    QCOMPARE(sent.at(1).bytes.mid(3).toHex(' '), QByteArray("0f 02 00 00 04 01 00 00 00 00 00 00"));
    QCOMPARE(sent.at(0).bytes.at(0), '\x01');
    QCOMPARE(sent.at(1).bytes.at(0), '\x01');
    QCOMPARE(quint8(sent.at(1).bytes[1]), quint8(sent.at(0).bytes[1] + 1));

    const QByteArray frame = m_sim.frames().mid(framesBefore).last();
    QCOMPARE(frame.size(), 20);
    QCOMPARE(frame.left(5).toHex(' '), QByteArray("71 7a 66 05 01"));
    QCOMPARE(frame.mid(5, 13), QByteArray(13, '\0'));
    quint8 sum = 0;
    for (int i = 2; i <= 18; ++i)
        sum = quint8(sum + quint8(frame[i]));
    QCOMPARE(quint8(frame[19]), quint8(~sum));
}

QTEST_GUILESS_MAIN(TestPlayerSim)
#include "tst_playersim.moc"
