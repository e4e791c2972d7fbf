#include "canvastestsupport.h"
#include "commonhelper.h"
#include "chartbar.h"
#include "chartview.h"
#include "debugview.h"
#include "onlinefixture.h"

#include "framefunctions.h"
#include "protocol.h"
#include "runcontroller.h"
#include "runmonitors.h"
#include "scriptrunner.h"
#include "simprocess.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSplineSeries>

namespace {

constexpr int kMotorId = 100;

QByteArray motorFrameHead(int p_port, int p_power)
{
    return primitives::commandFrame(13, {p_port, p_power}).left(18);
}

QJsonArray block(const QString &p_opcode, int p_id, const QJsonArray &p_rest = {})
{
    QJsonArray array{p_opcode, testId(p_id)};
    for (const QJsonValue &value : p_rest)
        array.append(value);
    return array;
}

// forever { motor A at 50; wait } and a script that reads the light sensor into "light",
// once after a pause (then shows it on the debugger list) or in a loop of its own.
QByteArray motorAndSensorDocument(const QString &p_motorWait, const QString &p_sensorDelay, bool p_sensorLoops)
{
    const QJsonArray loopBody{block("actionMotor", 3, {"A", "50"}), block("controlWait", 4, {p_motorWait})};
    const QJsonArray motorScript{block("main", 1), block("controlForever", 2, one(loopBody))};
    const QJsonArray read = block("changeVariable", 7, {"light", "setVar:to:", block("sensor_light_so", 8, {"1"})});
    QJsonArray sensorScript = one(block("main", 5));
    if (p_sensorLoops) {
        sensorScript.append(block("controlForever", 6, one(one(read))));
    } else {
        sensorScript.append(block("controlWait", 6, {p_sensorDelay}));
        sensorScript.append(read);
        sensorScript.append(block("debugger", 9, {"light", block("readVariable", 10, {"light"})}));
        sensorScript.append(block("chart", 11, {"light", block("readVariable", 12, {"light"})}));
    }
    const QJsonArray scripts{QJsonArray{40, 40, motorScript}, QJsonArray{40, 400, sensorScript}};
    return projectDocument(scripts);
}

} // namespace

// The canvas's run command end to end: blocks loaded from a document, the run
// through ScriptsPane, the frames as the simulated controller receives them.
class TestCanvasRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initCanvasForTest();
        primitives::initPrimitives();
        // The motor block's own family is not part of this build; the shared
        // motor frame stands in for it.
        if (!PrimitiveTable.contains(kMotorId)) {
            PrimitiveTable.insert(kMotorId, [](const ScriptBlock *p_block, bleCommThread *p_thread) {
                primitives::setMotor(p_thread, p_thread->menuIndex(p_block, 0) + 1,
                                     int(p_thread->argValue(p_block, 1)));
                return 0.0;
            });
        }
    }
    // As the studio does on quitting: the link thread ends before the settings go.
    void cleanupTestCase() { CommonHelper::destroyInstance(); }

    void twoScriptsSendTheExpectedFrames()
    {
        CanvasFixture f;
        auto *debug = dynamic_cast<DebugView *>(f.pane->findChild<RunMonitors *>()->debugView());
        auto *charts = dynamic_cast<ChartBar *>(f.pane->findChild<RunMonitors *>()->chartBar());
        QVERIFY(debug && charts);
        // Loaded before the link opens: a load clears the canvas, which stops the robot.
        QVERIFY(f.pane->loadProject(motorAndSensorDocument("0.6", "0.3", false)));
        SimProcess sim;
        QVERIFY(sim.start());
        QVERIFY(fixture::linkTo(sim.port()));
        QSignalSpy status(f.pane, &ScriptsPane::runStatusChanged);

        f.pane->runScripts();
        QCOMPARE(f.pane->runController().runner()->threadCount(), 2);
        QCOMPARE(status.count(), 1);
        // What runs is the program as it stood at the run command.
        ZVBlockBase::blockById(testId(3))->setArgValue(1, QStringLiteral("99"));

        // Motor at 0 ms, query at 300 ms, motor at 600 and 1200 ms; stop before 1800 ms.
        QTRY_VERIFY_WITH_TIMEOUT(sim.frames().size() >= 4, 5000);
        QList<QPointer<bleCommThread>> threads;
        for (bleCommThread *thread : f.pane->runController().runner()->threads())
            threads << thread;
        QElapsedTimer clock;
        clock.start();
        f.pane->stopRun();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!f.pane->runController().isRunning());
        QCOMPARE(status.last().first().toBool(), false);
        for (const QPointer<bleCommThread> &thread : threads)
            QVERIFY(!thread || thread->isFinished());
        QTRY_VERIFY_WITH_TIMEOUT(f.pane->runController().runner()->lingeringCount() == 0, 1000);
        QTRY_VERIFY_WITH_TIMEOUT(sim.frames().size() >= 5, 2000);
        QTest::qWait(300);

        const QList<QByteArray> frames = sim.frames();
        const QList<QByteArray> expected = {motorFrameHead(1, 50), fixture::queryFrame(5, 1).left(18),
                                            motorFrameHead(1, 50), motorFrameHead(1, 50),
                                            protocol::makeFrame(protocol::CmdStopAll).left(18)};
        QCOMPARE(frames.size(), expected.size());
        for (int index = 0; index < frames.size(); ++index) {
            QCOMPARE(frames.at(index).left(18).toHex(), expected.at(index).toHex());
            QCOMPARE(protocol::checkFrame(frames.at(index)), protocol::FrameCheck::Ok);
        }
        QCOMPARE(bleCommThread::variable("light"), 50.0f);
        // The debugger block's value came back to the block it was copied from.
        ZVBlockBase *debugger = ZVBlockBase::blockById(testId(9));
        QCOMPARE(debug->rowOrder(), QList<ZVBlockBase *>{debugger});
        const DebugView::ItemView *row = debug->rowOf(debugger);
        QCOMPARE(row->key, QStringLiteral("light"));
        QTRY_COMPARE(row->value, QStringLiteral("50.00"));
        QCOMPARE(row->valueLabel->text(), QStringLiteral("50.00"));
        // The chart block's value is the chart's one sample, plotted with its flat tail.
        ChartView *chart = charts->chartOf(ZVBlockBase::blockById(testId(11)));
        QVERIFY(chart);
        QCOMPARE(chart->samples().size(), 1);
        QCOMPARE(chart->samples().first().value, 50.0f);
        const QVector<QPointF> points = chart->series()->pointsVector();
        QCOMPARE(points.size(), 2);
        QCOMPARE(points.last(), QPointF(220, 50));
        QVERIFY(points.first().x() > 0 && points.first().x() <= 200);
    }

    void stopWithNothingRunningStillStopsTheRobot()
    {
        CanvasFixture f;
        SimProcess sim;
        QVERIFY(sim.start());
        QVERIFY(fixture::linkTo(sim.port()));
        QSignalSpy status(f.pane, &ScriptsPane::runStatusChanged);
        f.pane->stopRun();
        QTRY_COMPARE_WITH_TIMEOUT(sim.frames().size(), 1, 2000);
        QCOMPARE(sim.frames().first().left(18).toHex(), protocol::makeFrame(protocol::CmdStopAll).left(18).toHex());
        QTRY_VERIFY_WITH_TIMEOUT(f.pane->runController().runner()->lingeringCount() == 0, 1000);
        QCOMPARE(status.count(), 0);
    }

    void pullingTheSimulatorAwayNeverHangs()
    {
        SimProcess sim;
        QVERIFY(sim.start());
        QVERIFY(fixture::linkTo(sim.port()));
        CanvasFixture f;
        QVERIFY(f.pane->loadProject(motorAndSensorDocument("0.2", "0", true)));
        f.pane->runScripts();
        QCOMPARE(f.pane->runController().runner()->threadCount(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(bleCommThread::variable("light"), 50.0f, 5000);
        sim.kill();
        // Queries now go unanswered and read 0.
        QTRY_COMPARE_WITH_TIMEOUT(bleCommThread::variable("light"), 0.0f, 5000);
        QVERIFY(f.pane->runController().isRunning());

        // Clearing the canvas (a new program) stops the run the same way.
        QElapsedTimer clock;
        clock.start();
        QList<QPointer<bleCommThread>> threads;
        for (bleCommThread *thread : f.pane->runController().runner()->threads())
            threads << thread;
        f.pane->clear();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!f.pane->runController().isRunning());
        for (const QPointer<bleCommThread> &thread : threads)
            QVERIFY(!thread || thread->isFinished());
        QTRY_VERIFY_WITH_TIMEOUT(f.pane->runController().runner()->lingeringCount() == 0, 1000);
    }
};

QTEST_MAIN(TestCanvasRun)
#include "tst_canvasrun.moc"
