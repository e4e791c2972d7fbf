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
    QVERIFY2(stepGap >= 1590 && stepGap < 1850, qPrintable(QString::number(stepGap)));
    QVERIFY2(endGap >= 1290 && endGap < 1550, qPrintable(QString::number(endGap)));
}

QTEST_GUILESS_MAIN(TestPlayerSim)
#include "tst_playersim.moc"
