#include "onlinefixture.h"

#include "framefunctions.h"
#include "protocol.h"
#include "scriptrunner.h"
#include "simprocess.h"
#include "transporter.h"

#include <atomic>
#include <cmath>

using fixture::Builder;

namespace {

constexpr int kMotorId = 100;
constexpr int kLightId = 1005;
constexpr int kPatrolTimeId = 720;

const Transporter::Cancel never = [] { return false; };

// Keeps one core busy until destroyed, as a heavy job elsewhere in the studio would.
class CpuLoad
{
public:
    CpuLoad()
        : m_thread(QThread::create([this] {
              volatile double sink = 0;
              while (m_running.load(std::memory_order_relaxed))
                  sink = sink + std::sqrt(sink + 1.0);
          }))
    {
        m_thread->start();
    }
    ~CpuLoad()
    {
        m_running = false;
        m_thread->wait();
        delete m_thread;
    }

private:
    std::atomic<bool> m_running{true};
    QThread *m_thread;
};

QByteArray query(int p_subCommand, int p_port)
{
    return protocol::finishFrame(fixture::queryFrame(p_subCommand, p_port), true);
}

// The times of the frames the controller received, in its log order.
QList<double> arrivalTimes(const SimProcess &p_sim)
{
    QList<double> times;
    for (const SimProcess::Logged &logged : p_sim.log()) {
        if (logged.direction == "in")
            times << logged.ms;
    }
    return times;
}

int indexOfCommand(const QList<QByteArray> &p_frames, int p_command, int p_from = 0)
{
    for (int index = p_from; index < p_frames.size(); ++index) {
        if (quint8(p_frames.at(index)[2]) == p_command)
            return index;
    }
    return -1;
}

QByteArray motorFrameHead(int p_port, int p_power)
{
    QByteArray frame = primitives::commandFrame(13, {p_port, p_power});
    return frame.left(18);
}

}  // namespace

class TestE2e : public QObject
{
    Q_OBJECT

private:
    // forever { motor on port 1 at 50; wait } and another script reading the light sensor.
    std::shared_ptr<ScriptProgram> motorAndSensorProgram(float p_motorWait, float p_sensorDelay, bool p_sensorLoops)
    {
        Builder b;
        ScriptBlock *motor = b.number(b.menu(b.block(kMotorId), "ports", "1"), 50);
        ScriptBlock *loop = b.block(303);
        loop->subStack1 = b.stack({motor, b.wait(p_motorWait)});
        b.hat(loop);
        ScriptBlock *read = b.setVar("light", b.menu(b.block(kLightId), "ports", "1"));
        if (p_sensorLoops) {
            ScriptBlock *sensorLoop = b.block(303);
            sensorLoop->subStack1 = read;
            b.hat(sensorLoop);
        } else {
            b.hat(b.stack({b.wait(p_sensorDelay), read}));
        }
        return b.program;
    }

    // Two scripts each turning a motor on as fast as the link lets them.
    std::shared_ptr<ScriptProgram> busyMotorsProgram(const QStringList &p_ports = {"1", "2"})
    {
        Builder b;
        for (const QString &port : p_ports) {
            ScriptBlock *loop = b.block(303);
            loop->subStack1 = b.number(b.menu(b.block(kMotorId), "ports", port), 50);
            b.hat(loop);
        }
        return b.program;
    }

    // A timed line patrol, then a motor frame that marks its end.
    std::shared_ptr<ScriptProgram> patrolProgram(float p_seconds)
    {
        Builder b;
        ScriptBlock *patrol = b.number(b.number(b.block(kPatrolTimeId), 50), p_seconds);
        b.hat(b.stack({patrol, b.number(b.menu(b.block(kMotorId), "ports", "3"), 0)}));
        return b.program;
    }

private slots:
    void initTestCase()
    {
        primitives::initPrimitives();
        // The motor block's own family is not part of this library; the shared
        // motor frame stands in for it.
        if (!PrimitiveTable.contains(kMotorId)) {
            PrimitiveTable.insert(kMotorId, [](const ScriptBlock *p_block, bleCommThread *p_thread) {
                primitives::setMotor(p_thread, p_thread->menuIndex(p_block, 0) + 1, int(p_thread->argValue(p_block, 1)));
                return 0.0;
            });
        }
    }

    void twoScriptsSendTheExpectedFrames()
    {
        SimProcess sim;
        QVERIFY(sim.start());
        QVERIFY(fixture::linkTo(sim.port()));
        ScriptRunner runner;
        QCOMPARE(runner.runProgram(motorAndSensorProgram(0.6f, 0.3f, false)), 2);
        // Motor at 0 ms, query at 300 ms, motor at 600 and 1200 ms; stop before 1800 ms.
        QTRY_VERIFY_WITH_TIMEOUT(sim.frames().size() >= 4, 5000);
        QElapsedTimer clock;
        clock.start();
        runner.stopRun();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(runner.lingeringCount() == 0, 1000);
        QTRY_VERIFY_WITH_TIMEOUT(sim.frames().size() >= 5, 2000);
        QTest::qWait(300);

        const QList<QByteArray> frames = sim.frames();
        const QList<QByteArray> expected = {motorFrameHead(1, 50), fixture::queryFrame(5, 1).left(18),
                                            motorFrameHead(1, 50), motorFrameHead(1, 50),
                                            protocol::makeFrame(protocol::CmdStopAll).left(18)};
        QCOMPARE(frames.size(), expected.size());
        QSet<int> sequences;
        for (int index = 0; index < frames.size(); ++index) {
            QCOMPARE(frames.at(index).left(18).toHex(), expected.at(index).toHex());
            QCOMPARE(protocol::checkFrame(frames.at(index)), protocol::FrameCheck::Ok);
            if (index < 4)
                sequences.insert(quint8(frames.at(index)[18]));
        }
        QCOMPARE(sequences.size(), 4);
        QVERIFY(!sequences.contains(0));
        QCOMPARE(quint8(frames.last()[18]), quint8(0));
        QCOMPARE(bleCommThread::variable("light"), 50.0f);
    }

    // Every two requests reach the controller at least 10 ms apart, measured on its
    // clock, while another thread of the studio keeps a core busy; also when the
    // controller acknowledges late, which used to let two frames share a segment.
    void requestsAreSpacedAtTheController_data()
    {
        QTest::addColumn<QStringList>("simArgs");
        QTest::newRow("prompt replies") << QStringList();
        QTest::newRow("late replies") << QStringList{"--fault", "delay=45"};
    }
    void requestsAreSpacedAtTheController()
    {
        QFETCH(QStringList, simArgs);
        SimProcess sim;
        QVERIFY(sim.start(simArgs));
        QVERIFY(fixture::linkTo(sim.port()));
        {
            CpuLoad load;
            ScriptRunner runner;
            QCOMPARE(runner.runProgram(busyMotorsProgram()), 2);
            QTRY_VERIFY_WITH_TIMEOUT(sim.frames().size() >= 60, 10000);
            runner.stopRun();
            QTRY_VERIFY_WITH_TIMEOUT(runner.lingeringCount() == 0, 2000);
        }
        const QList<double> times = arrivalTimes(sim);
        QVERIFY(times.size() >= 60);
        // The simulated controller stamps all frames of one read with that read's time:
        // when a loaded machine keeps it from reading for a while, frames sent apart
        // show a gap of 0. A sender that does not space its frames shows many; allow two.
        double smallest = 1e9;
        int close = 0;
        for (int index = 1; index < times.size(); ++index) {
            const double gap = times.at(index) - times.at(index - 1);
            smallest = qMin(smallest, gap);
            if (gap < 10.0)
                ++close;
        }
        const double mean = (times.last() - times.first()) / (times.size() - 1);
        qInfo() << "frames" << times.size() << "smallest gap at the controller (ms)" << smallest << "gaps under 10 ms"
                << close << "mean gap" << mean;
        QVERIFY2(close <= 2, qPrintable(QString::number(close)));
        QVERIFY2(mean >= 10.0, qPrintable(QString::number(mean)));
    }

    // Stop, then run again at once (after the firmware check the play button makes):
    // the stop-all reaches the robot before any frame of the new run.
    void stopAllGoesOutBeforeTheNextRun_data()
    {
        QTest::addColumn<bool>("firmwareCheck");
        QTest::newRow("run at once") << false;
        QTest::newRow("firmware check, then run") << true;
    }
    void stopAllGoesOutBeforeTheNextRun()
    {
        QFETCH(bool, firmwareCheck);
        SimProcess sim;
        QVERIFY(sim.start());
        QVERIFY(fixture::linkTo(sim.port()));
        ScriptRunner runner;
        QCOMPARE(runner.runProgram(busyMotorsProgram()), 2);
        QTRY_VERIFY_WITH_TIMEOUT(sim.frames().size() >= 4, 5000);
        runner.stopRun();
        if (firmwareCheck) {
            Transporter::instance()->sendRequest(protocol::makeFirmwareInfoRequest(), never);
            QVERIFY(!Transporter::instance()->getResponse(600, never).isEmpty());
        }
        // The new run drives other ports, so that its frames can be told apart.
        QCOMPARE(runner.runProgram(busyMotorsProgram({"3", "4"})), 2);
        QTRY_VERIFY_WITH_TIMEOUT(indexOfCommand(sim.frames(), protocol::CmdStopAll) >= 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(sim.frames().size() >= indexOfCommand(sim.frames(), protocol::CmdStopAll) + 6, 5000);
        runner.stopRun();
        QTRY_VERIFY_WITH_TIMEOUT(runner.lingeringCount() == 0, 2000);

        const QList<QByteArray> frames = sim.frames();
        const int stopAll = indexOfCommand(frames, protocol::CmdStopAll);
        QVERIFY(stopAll > 0);
        for (int index = 0; index < stopAll; ++index) {
            QCOMPARE(quint8(frames.at(index)[2]), quint8(0x0D));
            QVERIFY2(frames.at(index)[3] <= 2, "a frame of the new run came before the stop-all");
        }
        int next = stopAll + 1;
        if (firmwareCheck)
            QCOMPARE(quint8(frames.at(next++)[2]), quint8(protocol::CmdFirmwareInfo));
        const int secondStopAll = indexOfCommand(frames, protocol::CmdStopAll, stopAll + 1);
        QCOMPARE(secondStopAll, frames.size() - 1);
        for (int index = next; index < secondStopAll; ++index) {
            QCOMPARE(quint8(frames.at(index)[2]), quint8(0x0D));
            QVERIFY2(frames.at(index)[3] >= 3, "a frame of the old run came after the stop-all");
        }
    }

    // A reply that is not the pending request's (too late, another sequence, a
    // broken checksum) is never taken for the next request's reply.
    void staleAndBrokenRepliesAreDropped_data()
    {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<bool>("late");
        QTest::newRow("first reply 700 ms late")
            << QStringList{"--fault", "delay=700@1", "--fault", "delay=200@2"} << true;
        QTest::newRow("wrong sequence") << QStringList{"--fault", "echo@1"} << false;
        QTest::newRow("bad checksum") << QStringList{"--fault", "checksum@1"} << false;
    }
    void staleAndBrokenRepliesAreDropped()
    {
        QFETCH(QStringList, simArgs);
        QFETCH(bool, late);
        SimProcess sim;
        QVERIFY(sim.start(QStringList{"--sensor", "5=2000"} + simArgs));
        QVERIFY(fixture::linkTo(sim.port()));
        Transporter *transporter = Transporter::instance();
        const QByteArray first = query(5, 1);
        transporter->sendRequest(first, never);
        QVERIFY(transporter->getResponse(600, never).isEmpty());
        const QByteArray second = query(5, 2);
        transporter->sendRequest(second, never);
        const QByteArray reply = transporter->getResponse(1000, never);
        QCOMPARE(reply.size(), 20);
        QCOMPARE(quint8(reply[18]), quint8(second[18]));
        QCOMPARE(int(reply[4]), 2);
        // Frames sent without a sequence number take replies without one.
        const QByteArray unnumbered = protocol::finishFrame(fixture::queryFrame(5, 3), false);
        transporter->sendRequest(unnumbered, never);
        const QByteArray unnumberedReply = transporter->getResponse(1000, never);
        QCOMPARE(unnumberedReply.size(), 20);
        QCOMPARE(int(unnumberedReply[18]), 0);
        QCOMPARE(int(unnumberedReply[4]), 3);

        // The faulty reply really came, the late one while the second request was waiting.
        QTRY_VERIFY_WITH_TIMEOUT(sim.log().size() >= 6, 2000);
        QList<QByteArray> order;
        for (const SimProcess::Logged &logged : sim.log())
            order << logged.direction + " " + QByteArray::number(quint8(logged.bytes.at(18)));
        if (late) {
            const int firstOut = order.indexOf("out " + QByteArray::number(quint8(first[18])));
            QVERIFY2(firstOut > order.indexOf("in " + QByteArray::number(quint8(second[18]))),
                     order.join(", ").constData());
        }
    }

    // Two threads asking at once are served in turn, in the order they asked:
    // neither gets the link twice while the other waits.
    void threadsAreServedInArrivalOrder()
    {
        SimProcess sim;
        QVERIFY(sim.start());
        QVERIFY(fixture::linkTo(sim.port()));
        Transporter *transporter = Transporter::instance();
        const auto notes = [transporter](int p_note, int p_count) {
            for (int round = 0; round < p_count; ++round) {
                transporter->sendRequest(protocol::makeNoteFrame(p_note, 1), never);
                transporter->getResponse(0, never);
            }
        };
        QThread *first = QThread::create([&] { notes(1, 16); });
        QThread *second = QThread::create([&] {
            QThread::msleep(40);
            notes(2, 6);
        });
        first->start();
        second->start();
        QTRY_VERIFY_WITH_TIMEOUT(first->isFinished() && second->isFinished(), 10000);
        delete first;
        delete second;
        QTRY_COMPARE_WITH_TIMEOUT(sim.frames().size(), 22, 3000);
        QByteArray order;
        for (const QByteArray &frame : sim.frames())
            order.append(char('0' + frame[3]));
        const int start = order.indexOf('2');
        QVERIFY(start > 0);
        QCOMPARE(order.mid(start, 12), QByteArray("212121212121"));
    }

    // A motion's completion comes after its motion time, and the script waits for
    // it; a stop during the motion ends the wait at once and the robot's motion with it.
    void motionWaitsAndStopDuringMotion()
    {
        SimProcess sim;
        QVERIFY(sim.start());
        QVERIFY(fixture::linkTo(sim.port()));
        {
            ScriptRunner runner;
            QCOMPARE(runner.runProgram(patrolProgram(0.5f)), 1);
            QTRY_VERIFY_WITH_TIMEOUT(runner.lingeringCount() == 0 && !runner.isRunning(), 5000);
        }
        // The motor frame needs no reply: the run can end before the simulator has
        // logged it, so wait for its line.
        QTRY_COMPARE_WITH_TIMEOUT(sim.frames().size(), 3, 3000);  // patrol for 0 s, patrol for 0.5 s, motor
        QList<SimProcess::Logged> log = sim.log();
        const QList<double> times = arrivalTimes(sim);
        QVERIFY2(times.at(2) - times.at(1) >= 500.0, qPrintable(QString::number(times.at(2) - times.at(1))));

        SimProcess stopped;
        QVERIFY(stopped.start());
        QVERIFY(fixture::linkTo(stopped.port()));
        ScriptRunner runner;
        QCOMPARE(runner.runProgram(patrolProgram(10.0f)), 1);
        QTRY_VERIFY_WITH_TIMEOUT(stopped.frames().size() >= 2, 5000);
        QTest::qWait(200);
        QElapsedTimer clock;
        clock.start();
        runner.stopRun();
        QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(runner.lingeringCount() == 0, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(stopped.log().size() >= 6, 3000);
        log = stopped.log();
        // in patrol 0, out, in patrol 10 s, in stop-all, out patrol's end, out stop-all.
        QCOMPARE(log.at(3).direction, QByteArray("in"));
        QCOMPARE(quint8(log.at(3).bytes[2]), quint8(protocol::CmdStopAll));
        QCOMPARE(log.at(4).direction, QByteArray("out"));
        QCOMPARE(log.at(4).bytes[18], log.at(2).bytes[18]);
        QVERIFY(log.at(4).ms - log.at(2).ms < 2000);
    }

    void pullingTheSimulatorAwayNeverHangs()
    {
        SimProcess sim;
        QVERIFY(sim.start());
        QVERIFY(fixture::linkTo(sim.port()));
        ScriptRunner runner;
        QCOMPARE(runner.runProgram(motorAndSensorProgram(0.2f, 0.0f, true)), 2);
        QTRY_COMPARE_WITH_TIMEOUT(bleCommThread::variable("light"), 50.0f, 5000);
        sim.kill();
        // Queries now go unanswered and read 0.
        QTRY_COMPARE_WITH_TIMEOUT(bleCommThread::variable("light"), 0.0f, 5000);
        QVERIFY(runner.isRunning());
        QElapsedTimer clock;
        clock.start();
        runner.stopRun();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(runner.threadCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(runner.lingeringCount() == 0, 1000);
    }
};

QTEST_GUILESS_MAIN(TestE2e)
#include "tst_e2e.moc"
