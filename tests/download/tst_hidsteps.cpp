/*
 * Runs the polling, command, version and download steps against a simulated controller and checks
 * which signals come, how often and how soon. Each test sets how the simulator behaves, attaches
 * spies, starts the step and lets the event loop run. The simulator is replaced for each data row,
 * but the HID connection is a singleton that the steps share.
 */
#include "buildfixture.h"
#include "downloadhid.h"
#include "hidconnecting.h"
#include "sendcommand.h"
#include "upgrade.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using namespace build_test;

// The HID steps against the simulated controller, with short intervals.
class TestHidSteps : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimController> m_sim;

private slots:
    void init() { m_sim.reset(new SimController); }
    void cleanup() { m_sim.reset(); }

    void connecting_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("minMs");
        QTest::newRow("device present: after one interval") << true << 90;
        // 540 ms is more than five full intervals of 100 ms, so a result given at the fifth tick
        // would fail this row.
        QTest::newRow("no device: after the last try") << false << 90 * 6;
    }
    void connecting()
    {
        QFETCH(bool, present);
        QFETCH(int, minMs);
        m_sim->device()->inner()->setPresent(present);
        HidConnecting poll(nullptr, 100, 5);
        QSignalSpy spy(&poll, &HidConnecting::connectCompleted);
        QElapsedTimer clock;
        clock.start();
        poll.start();
        // Starting must not report within the call itself; the result has to come through the
        // event loop.
        QCOMPARE(spy.count(), 0);
        // A second start restarts the count: still one result.
        poll.start();
        QVERIFY(spy.wait(3000));
        QVERIFY(clock.elapsed() >= minMs);
        // Taking the entry out empties the spy, so the zero count after three more intervals
        // proves that no second result followed.
        QCOMPARE(spy.takeFirst().at(0).toBool(), present);
        QTest::qWait(300);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(hidCommuncation::instance()->isConnected(), present);
    }

    void sendCommand_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("error");
        QTest::newRow("answer") << true << 0;
        QTest::newRow("no answer") << false << 1;
    }
    void sendCommand()
    {
        QFETCH(bool, answer);
        QFETCH(int, error);
        QVERIFY(hidCommuncation::instance()->open());
        m_sim->device()->setAnswers(answer, true, true);
        SendCommand command;
        QSignalSpy spy(&command, &SendCommand::sendCompleted);
        QElapsedTimer clock;
        clock.start();
        // The length is given because the second byte is zero; without it the array would end
        // after the first byte.
        command.send(QByteArray("\x0B\x00", 2), 400);
        QVERIFY(spy.wait(3000));
        QCOMPARE(spy.takeFirst().at(0).toInt(), error);
        // An answer must beat the 400 ms limit, while a timeout may come up to 50 ms early to
        // allow for timer inaccuracy.
        QVERIFY(error == 0 ? clock.elapsed() < 400 : clock.elapsed() >= 350);
    }

    void versionQuery_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("version");
        QTest::newRow("answer") << true << "V2.0.5";
        QTest::newRow("no answer times out") << false << "";
    }
    void versionQuery()
    {
        QFETCH(bool, answer);
        QFETCH(QString, version);
        m_sim->device()->setVersion(2, 0, 5);
        m_sim->device()->setAnswers(true, answer, true);
        Upgrade upgrade(nullptr, 20, 5);
        upgrade.setVersionTimeout(300);
        QSignalSpy versions(&upgrade, &Upgrade::versionResponse);
        QSignalSpy failures(&upgrade, &Upgrade::checkConnectCompleted);
        upgrade.requestVersion(true);
        // The sum ends the wait on either signal. The 400 ms after it outlast the 300 ms version
        // timeout, so a timeout still running after an answer would show up as a failure.
        QTRY_COMPARE_WITH_TIMEOUT(versions.count() + failures.count(), 1, 3000);
        QTest::qWait(400);
        if (answer) {
            QCOMPARE(versions.count(), 1);
            QCOMPARE(versions.first().at(0).toString(), version);
            QCOMPARE(failures.count(), 0);
        } else {
            QCOMPARE(versions.count(), 0);
            QCOMPARE(failures.count(), 1);
            QCOMPARE(failures.first().at(0).toBool(), false);
        }
    }

    void downloadWithoutDevice()
    {
        m_sim->device()->inner()->setPresent(false);
        DownloadHid step(nullptr, 20, 3);
        step.setFile("APP_1", "/nonexistent", 2, 1);
        QSignalSpy connected(&step, &DownloadBase::connectCompleted);
        QSignalSpy downloaded(&step, &DownloadBase::downloadCompleted);
        step.start();
        QVERIFY(connected.wait(2000));
        QCOMPARE(connected.first().at(0).toBool(), false);
        // Ten more intervals pass, enough to show that a failed connection doesn't go on to a
        // download.
        QTest::qWait(200);
        QCOMPARE(downloaded.count(), 0);
    }

    void downloadSendsFile()
    {
        QTemporaryDir dir;
        const QByteArray image = patterned(1000);
        QVERIFY(writeFile(dir.filePath("APP_3.bin"), image));
        DownloadHid step(nullptr, 20, 3);
        step.setFile("APP_3", dir.filePath("APP_3.bin"), 2, 3);
        QSignalSpy downloaded(&step, &DownloadBase::downloadCompleted);
        step.start();
        QVERIFY(downloaded.wait(5000));
        QCOMPARE(downloaded.first().at(0).toBool(), true);
        // The success signal alone is not enough: the bytes that arrived in slot 3 must equal the
        // source file.
        QCOMPARE(m_sim->slotFile(3), image);
    }
};

QTEST_MAIN(TestHidSteps)
#include "tst_hidsteps.moc"
