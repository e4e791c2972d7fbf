/*
 * Checks how ScriptRunner starts, ends and stops its script threads, using a simulated controller
 * inside the test process. Programs are built block by block, run, and observed through thread
 * counts, status signals and QPointers to the threads. A stopped thread may outlive stopRun as a
 * lingering one, so tests poll until that count is 0 before the runner is destroyed. The
 * simulator, the link and the controller type are shared by the tests, and init resets muting and
 * type before each.
 */
#include "onlinefixture.h"

#include "commonhelper.h"
#include "scriptrunner.h"
#include "simrunner.h"

#include <QPointer>
#include <QSignalSpy>

using fixture::Builder;

namespace {

// A block whose primitive ignores the stop flag for a while, like a stuck driver call.
constexpr int kStubbornId = 9001;
constexpr int kMotorId = 100;

}  // namespace

class TestRunner : public QObject
{
    Q_OBJECT

private:
    SimRunner *m_sim = nullptr;
    quint16 m_port = 0;

    // Stops and waits until every thread, the stop-all sender included, is gone.
    void drain(ScriptRunner &p_runner)
    {
        p_runner.stopRun();
        QTRY_COMPARE_WITH_TIMEOUT(p_runner.lingeringCount(), 0, 3000);
    }

private slots:
    void initTestCase()
    {
        primitives::initPrimitives();
        // The table is global, so the extra primitive is added once for all tests. It sleeps
        // through any stop request, which boundedStopNeverDeletesARunningThread depends on.
        PrimitiveTable.insert(kStubbornId, [](const ScriptBlock *, bleCommThread *) {
            QThread::msleep(400);
            return 0.0;
        });
        m_sim = new SimRunner;
        m_port = m_sim->startTcp();
        QVERIFY(fixture::linkTo(m_port));
    }
    void cleanupTestCase() { delete m_sim; }
    void init()
    {
        // One test mutes the robot and another switches the controller type. Restoring both here
        // works even when a test returned early on a failed check.
        m_sim->controller().setMuted(false);
        CommonHelper::instance()->setControllerType(1, false);
    }

    void startsOneThreadPerStartHat()
    {
        Builder b;
        b.hat(b.wait(5));
        b.hat(b.wait(5));
        // This stack has no start hat, so it must not get a thread: three stacks, two threads.
        b.program->addTop(b.wait(5));
        ScriptRunner runner;
        QSignalSpy status(&runner, &ScriptRunner::runStatusChanged);
        QCOMPARE(runner.runProgram(b.program), 2);
        // The signal reports the state of the whole run, so two threads give one "true" and, after
        // the stop, one "false".
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.first().first().toBool(), true);
        drain(runner);
        QCOMPARE(status.count(), 2);
        QCOMPARE(status.last().first().toBool(), false);
    }

    void startHatSetFollowsTheControllerOfEachRun()
    {
        Builder b;
        ScriptBlock *pressStart = b.block(1300);
        pressStart->next = b.changeVar("pressed", 1);
        b.program->addTop(pressStart);
        ScriptRunner runner;
        // Block 1300 counts as a start hat for controller type 19 but not for type 1. The same
        // program starts nothing first and one script after the switch, so the hat set must be
        // looked up at each run.
        QCOMPARE(runner.runProgram(b.program), 0);
        CommonHelper::instance()->setControllerType(19, false);
        QCOMPARE(runner.runProgram(b.program), 1);
        QTRY_VERIFY(!runner.isRunning());
        QCOMPARE(bleCommThread::variable("pressed"), 1.0f);
        drain(runner);
    }

    void threadsEndingOnTheirOwnAreRemoved()
    {
        Builder b;
        b.hat(b.setVar("x", 3));
        ScriptRunner runner;
        QSignalSpy status(&runner, &ScriptRunner::runStatusChanged);
        runner.runProgram(b.program);
        QPointer<bleCommThread> thread = runner.threads().value(0);
        // The second signal marks the end of the run. The thread object goes separately through
        // the event loop, so its deletion is polled for.
        QTRY_COMPARE(status.count(), 2);
        QTRY_VERIFY(thread.isNull());
        QCOMPARE(bleCommThread::variable("x"), 3.0f);
    }

    void stopDoesNotWaitBehindAnotherThreadsMotion()
    {
        // The robot never answers: the first script waits 30 s for its patrol to
        // complete while the others queue behind it for the link.
        m_sim->controller().setMuted(true);
        Builder b;
        for (int script = 0; script < 3; ++script) {
            ScriptBlock *loop = b.block(303);
            loop->subStack1 = b.number(b.block(719), 50);
            b.hat(loop);
        }
        ScriptRunner runner;
        QCOMPARE(runner.runProgram(b.program), 3);
        // Gives the first script time to take the link and the other two time to queue behind it.
        QTest::qWait(400);
        QElapsedTimer clock;
        clock.start();
        runner.stopRun();
        // A stop that waited for the pending reply would take up to 30 s. The sender of the
        // stop-all must also finish soon, although the muted robot does not answer.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(runner.threadCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(runner.lingeringCount(), 0, 1000);
    }

    void stopRightAfterStartEndsTheRun()
    {
        Builder b;
        ScriptBlock *loop = b.block(303);
        loop->subStack1 = b.changeVar("spins", 1);
        b.hat(loop);
        ScriptRunner runner;
        runner.runProgram(b.program);
        // No event loop turn lies between start and stop, so the request may come before the
        // thread has run a single block. It must not be lost, because the loop has no break and
        // would keep lingering.
        runner.stopRun();
        QCOMPARE(runner.threadCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(runner.lingeringCount(), 0, 1000);
    }

    void boundedStopNeverDeletesARunningThread()
    {
        Builder b;
        b.hat(b.block(kStubbornId));
        ScriptRunner runner;
        runner.runProgram(b.program);
        QPointer<bleCommThread> thread = runner.threads().value(0);
        // Lets the thread enter its 400 ms sleep. With this wait, at most 200 ms for the stop and
        // another 50 ms, the checks below come after about 300 ms, while the primitive still
        // sleeps.
        QTest::qWait(50);
        QElapsedTimer clock;
        clock.start();
        runner.stopRun(20);
        QVERIFY(clock.elapsed() < 200);
        // The run counts as over although the thread still works; it has moved to the lingering
        // ones. Destroying a running QThread aborts the program, so it may be deleted only after
        // it finishes.
        QVERIFY(!runner.isRunning());
        QTest::qWait(50);
        QVERIFY(!thread.isNull());
        QVERIFY(thread->isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 2000);
        QTRY_COMPARE(runner.lingeringCount(), 0);
    }

    void stopSendsStopAllWhenLinked()
    {
        const int before = m_sim->controller().receivedFrames().size();
        ScriptRunner runner;
        // Nothing was started, yet the stop still has to reach the robot.
        runner.stopRun();
        QTRY_COMPARE(m_sim->controller().receivedFrames().size(), before + 1);
        // The frame is "qz" (71 7a), the command 1a, sixteen zero bytes up to and including the
        // sequence number, and the checksum, the complement of 1a: e5.
        QCOMPARE(m_sim->controller().receivedFrames().last().toHex(),
                 QByteArray("717a1a") + QByteArray(32, '0') + "e5");
        QTRY_COMPARE(runner.lingeringCount(), 0);
    }

    void runawayRecursionReachesTheUser()
    {
        Builder b;
        ScriptBlock *definition = b.program->newBlock("procDef", -1, "again");
        // The procedure calls itself with no condition, so just the runner's own limit can end it.
        // The user must get one message, not one per level.
        definition->next = b.block(1, "again");
        b.program->addTop(definition);
        b.hat(b.block(1, "again"));
        ScriptRunner runner;
        QSignalSpy messages(&runner, &ScriptRunner::scriptMessage);
        runner.runProgram(b.program);
        QTRY_COMPARE(messages.count(), 1);
        QTRY_VERIFY(!runner.isRunning());
        drain(runner);
    }

    void withoutLinkScriptsEndAtOnce()
    {
        CommChannelInstance::instance()->unlink();
        QTRY_VERIFY(!CommChannelInstance::instance()->isConnected());
        Builder b;
        ScriptBlock *loop = b.block(303);
        loop->subStack1 = b.changeVar("spins", 1);
        b.hat(loop);
        ScriptRunner runner;
        // The script still gets its thread and counts as started, but it ends before the loop body
        // runs once, so "spins" stays 0.
        QCOMPARE(runner.runProgram(b.program), 1);
        QTRY_VERIFY(!runner.isRunning());
        QCOMPARE(bleCommThread::variable("spins"), 0.0f);
        // The link is shared, so it is restored for whatever test follows.
        QVERIFY(fixture::linkTo(m_port));
    }
};

QTEST_GUILESS_MAIN(TestRunner)
#include "tst_runner.moc"
