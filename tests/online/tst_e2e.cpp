#include "onlinefixture.h"

#include "framefunctions.h"
#include "protocol.h"
#include "scriptrunner.h"
#include "simprocess.h"

using fixture::Builder;

namespace {

constexpr int kMotorId = 100;
constexpr int kLightId = 1005;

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
