/*
 * Runs sensor, motion, display and event-hat blocks against a simulated controller over TCP and
 * checks the value a block returns as well as the bytes it sends. One simulator and one link serve
 * the whole class, so a test that links to a CannedPeer has to link back to m_port for the tests
 * after it. A hat keeps listening until it is stopped, so hat tests execute it on a second thread,
 * post notifications from the test thread and end it with requestStop(). Values meant for display
 * arrive at an EventSink as posted events.
 */
#include "onlinefixture.h"

#include "commonhelper.h"
#include "framefunctions.h"
#include "notificationcenter.h"
#include "onlineevents.h"
#include "patrolprimis.h"
#include "protocol.h"
#include "simrunner.h"
#include "trtext.h"

#include <QTcpServer>
#include <QTcpSocket>

using fixture::Builder;
using fixture::CannedPeer;
using fixture::runOffThread;

namespace {

// Collects the show-value and chart events the script threads post.
class EventSink : public QObject
{
public:
    // Qt delivers posted events in the thread the receiver lives in, here the test thread, so the
    // two lists need no lock although script threads post to them. Returning true marks an event
    // as handled; other events go to the base class.
    bool event(QEvent *p_event) override
    {
        if (p_event->type() == online::kShowValueEvent) {
            texts << std::get<1>(static_cast<online::ShowValueEvent *>(p_event)->value());
            return true;
        }
        if (p_event->type() == online::kChartValueEvent) {
            values << std::get<1>(static_cast<online::ChartValueEvent *>(p_event)->value());
            return true;
        }
        return QObject::event(p_event);
    }
    QStringList texts;
    QList<float> values;
};

}  // namespace

class TestPrimitives : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase(), deleted in cleanupTestCase() and shared by the tests in between,
    // so its sensor values and its list of received frames carry over from one test to the next.
    SimRunner *m_sim = nullptr;
    quint16 m_port = 0;

    // QList::value() returns an empty array for an index outside the list, so this also works
    // before the first frame has arrived.
    QByteArray lastFrame() { return m_sim->controller().receivedFrames().value(framesSeen() - 1); }
    int framesSeen() { return m_sim->controller().receivedFrames().size(); }

private slots:
    void initTestCase()
    {
        primitives::initPrimitives();
        m_sim = new SimRunner;
        // The port is kept in a member because tests that link to another peer need it to come
        // back. A port of 0 means the simulator did not start.
        m_port = m_sim->startTcp();
        QVERIFY(m_port != 0);
        QVERIFY(fixture::linkTo(m_port));
    }
    void cleanupTestCase() { delete m_sim; }
    // Runs before each test and each data row, so a test that muted the controller cannot leave
    // the next one without answers, even if it failed halfway. Sensor values are not reset; tests
    // set the ones they rely on.
    void init() { m_sim->controller().setMuted(false); }

    void tableIsBuiltOnce()
    {
        const size_t families = PrimitiveFamilies.size();
        const int entries = PrimitiveTable.size();
        // A second call must leave the counts unchanged; otherwise families would be registered
        // twice.
        primitives::initPrimitives();
        QCOMPARE(PrimitiveFamilies.size(), families);
        QCOMPARE(PrimitiveTable.size(), entries);
        int sensorIds = 0;
        // The condition adds 1 for an id in one of the two sensor ranges. These ranges span 15 +
        // 66 = 81 numbers, of which 67 have an entry.
        for (int id : PrimitiveTable.keys())
            sensorIds += (id >= 200 && id <= 214) || (id >= 1000 && id <= 1065);
        QCOMPARE(sensorIds, 67);
        for (int id : {0, 1300, 1301, 1313, 719, 722, 1, 2, 2000, 2001})
            QVERIFY2(PrimitiveTable.contains(id), qPrintable(QString::number(id)));
        // 1003 and 1012 lie inside the sensor range but must stay out of the table, so a check by
        // range alone would be wrong.
        QVERIFY(!PrimitiveTable.contains(1003));
        QVERIFY(!PrimitiveTable.contains(1012));
    }

    void sensors_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("raw");
        QTest::addColumn<QString>("option");
        QTest::addColumn<double>("expected");
        // Both light rows query the same sensor type, 5, yet 2000 is 50 for one block and 1024 is
        // 50 for the other: the scale belongs to the block id, not to the sensor type.
        QTest::newRow("light 2000") << 200 << 5 << 2000 << QString() << 50.0;
        QTest::newRow("light zippa 1024") << 1044 << 5 << 1024 << QString() << 50.0;
        QTest::newRow("temperature -10") << 201 << 13 << -10 << QString() << -10.0;
        QTest::newRow("microphone raw") << 204 << 7 << 321 << QString() << 321.0;
        // Option 0 is true above 2000 and option 1 below 800, and the limits themselves count as
        // false. The zippa blocks further down do the same with 1000 and 400.
        QTest::newRow("single grey option 0 at 2000") << 1018 << 20 << 2000 << "k_black" << 0.0;
        QTest::newRow("single grey option 0 at 2001") << 1018 << 20 << 2001 << "k_black" << 1.0;
        QTest::newRow("single grey option 1 at 799") << 1018 << 20 << 799 << "k_white" << 1.0;
        QTest::newRow("touch 2000") << 206 << 4 << 2000 << QString() << 0.0;
        QTest::newRow("touch zippa 1001") << 1036 << 4 << 1001 << QString() << 1.0;
        QTest::newRow("touch zippa 1000") << 1036 << 4 << 1000 << QString() << 0.0;
        // 0xFF00 is treated specially: the distance block turns it into 0, and the obstacle block
        // into 1, while a distance of 45 is no obstacle.
        QTest::newRow("ultrasonic 0xFF00") << 211 << 15 << 0xFF00 << QString() << 0.0;
        QTest::newRow("ultrasonic 45") << 1042 << 15 << 45 << QString() << 45.0;
        QTest::newRow("ultrasonic obstacle 0xFF00") << 1043 << 15 << 0xFF00 << QString() << 1.0;
        QTest::newRow("ultrasonic obstacle 45") << 1043 << 15 << 45 << QString() << 0.0;
        // Read as a signed 16-bit number 0x8000 is -32768, which lies below the limit and so
        // counts as detected; unsigned it would be 32768 and far above.
        QTest::newRow("negative raw below limit") << 1019 << 1 << 0x8000 << QString() << 1.0;
        // One row or two per remaining kind: its scale, or both sides of its limit.
        QTest::newRow("grey 1000") << 202 << 20 << 1000 << QString() << 25.0;
        QTest::newRow("grey zippa 1250") << 1041 << 20 << 1250 << QString() << 50.0;
        QTest::newRow("single grey option 1 at 800") << 1027 << 20 << 800 << "k_white" << 0.0;
        QTest::newRow("single grey zippa option 0 at 1001") << 1040 << 20 << 1001 << "k_black" << 1.0;
        QTest::newRow("single grey zippa option 0 at 1000") << 1055 << 20 << 1000 << "k_black" << 0.0;
        QTest::newRow("single grey zippa option 1 at 399") << 1040 << 20 << 399 << "k_white" << 1.0;
        QTest::newRow("single grey zippa option 1 at 400") << 1055 << 20 << 400 << "k_white" << 0.0;
        QTest::newRow("flame 1000") << 203 << 8 << 1000 << QString() << 25.0;
        QTest::newRow("flame zippa 1000") << 1062 << 8 << 1000 << QString() << 50.0;
        QTest::newRow("volume 2000") << 1014 << 7 << 2000 << QString() << 50.0;
        QTest::newRow("volume zippa 1024") << 1064 << 7 << 1024 << QString() << 50.0;
        QTest::newRow("infrared 2000") << 1025 << 1 << 2000 << QString() << 50.0;
        QTest::newRow("infrared zippa 1024") << 1053 << 1 << 1024 << QString() << 50.0;
        QTest::newRow("infrared detection 999") << 1024 << 1 << 999 << QString() << 1.0;
        QTest::newRow("infrared detection 1000") << 1019 << 1 << 1000 << QString() << 0.0;
        QTest::newRow("infrared zippa detection 499") << 1037 << 1 << 499 << QString() << 1.0;
        QTest::newRow("infrared zippa detection 500") << 1052 << 1 << 500 << QString() << 0.0;
        QTest::newRow("magnetic 2000") << 207 << 12 << 2000 << QString() << 0.0;
        QTest::newRow("magnetic 2001") << 1034 << 12 << 2001 << QString() << 1.0;
        QTest::newRow("magnetic zippa 1000") << 1048 << 12 << 1000 << QString() << 0.0;
        QTest::newRow("magnetic zippa 1001") << 1063 << 12 << 1001 << QString() << 1.0;
        QTest::newRow("analog input zippa 1024") << 1065 << 20 << 1024 << QString() << 50.0;
        // 0xFFF6 is 65526, and as a signed 16-bit number 65526 - 65536 = -10. The block hands it
        // on without cutting it at 0.
        QTest::newRow("microphone negative raw") << 1010 << 7 << 0xFFF6 << QString() << -10.0;
    }
    void sensors()
    {
        QFETCH(int, id);
        QFETCH(int, sub);
        QFETCH(int, raw);
        QFETCH(QString, option);
        QFETCH(double, expected);
        // The simulator answers a query with the value stored for that sensor type, so it has to
        // be set before the block runs.
        m_sim->controller().setSensorValue(sub, raw);
        Builder b;
        ScriptBlock *sensor = b.menu(b.block(id), "ports", "2");
        // Only the single grey rows name an option; the other blocks get the port as their one
        // argument.
        if (!option.isEmpty())
            b.menu(sensor, "line", option);
        bleCommThread thread;
        QCOMPARE(thread.execute(sensor), expected);
        // The query is checked too: byte 2 holds the command, byte 3 the sensor type and byte 4
        // the port. Byte 5 is 1 for temperature (13) and 0 for the other types.
        const QByteArray frame = lastFrame();
        QCOMPARE(quint8(frame[2]), quint8(0x16));
        QCOMPARE(int(frame[3]), sub);
        QCOMPARE(int(frame[4]), 2);
        QCOMPARE(int(frame[5]), sub == 13 ? 1 : 0);
    }

    void integratedGreyQueriesPortFive()
    {
        m_sim->controller().setSensorValue(3, 1250);
        Builder b;
        ScriptBlock *grey = b.menu(b.menu(b.block(1000), "ports", "1"), "probe", "k_probe1");
        bleCommThread thread;
        QCOMPARE(thread.execute(grey), 50.0);
        // The script asks for port 1, but the integrated sensor sits at a fixed port, so the query
        // must carry 5 whatever the menu says.
        QCOMPARE(int(lastFrame()[4]), 5);
    }

    void unansweredQueries_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("expected");
        QTest::newRow("light") << 200 << 0.0;
        // The results match a reading of 0: that is below the infrared limit, so the block reports
        // a detection, while light and touch give 0. A script cannot tell silence from such a
        // reading.
        QTest::newRow("infrared detection") << 1019 << 1.0;
        QTest::newRow("ultrasonic obstacle") << 1043 << 1.0;
        QTest::newRow("touch zippa") << 1036 << 0.0;
    }
    void unansweredQueries()
    {
        QFETCH(int, id);
        QFETCH(double, expected);
        m_sim->controller().setMuted(true);
        Builder b;
        bleCommThread thread;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(thread.execute(b.menu(b.block(id), "ports", "nope")), expected);
        // The block has to wait for its answer before it gives up; a quick return would mean that
        // it did not wait for the reply.
        QVERIFY(clock.elapsed() >= 590);
        // "nope" is no known port, and the query still goes out, with 0 in the port byte.
        QCOMPARE(int(lastFrame()[4]), 0);
    }

    void lineDetectionNeedsItsOwnReply()
    {
        // Probe 1 sits at reply bytes 7-8 of the five probes.
        m_sim->controller().setSensorValues(3, {2000, 100, 2000, 2000, 2000});
        Builder b;
        ScriptBlock *detect = b.menu(b.menu(b.block(1319), "probe", "k_probe1"), "line", "k_black");
        bleCommThread thread;
        QCOMPARE(thread.execute(detect), 1.0);
        QCOMPARE(lastFrame().toHex(), protocol::finishFrame(fixture::queryFrame(3, 5), false).toHex());
        m_sim->controller().setMuted(true);
        // With no reply the block answers 0, although the last good reply said 1: it must not
        // judge by old data.
        QCOMPARE(thread.execute(detect), 0.0);
    }

    void lineDetectionIgnoresAnotherEcho()
    {
        QByteArray reply = protocol::makeFrame(0x16);
        // The reply is a complete frame with the right command, but it echoes sensor type 5 where
        // the query asks for 3, so it belongs to another question and must not be used.
        reply[3] = 5;
        CannedPeer peer(protocol::finishFrame(reply, false));
        QVERIFY(fixture::linkTo(peer.port()));
        Builder b;
        ScriptBlock *detect = b.menu(b.menu(b.block(1319), "probe", "k_probe1"), "line", "k_black");
        // Starting at -1 makes sure that the 0 below really came from the block and not from the
        // initial value.
        double result = -1;
        runOffThread([&] {
            bleCommThread thread;
            result = thread.execute(detect);
        });
        QCOMPARE(result, 0.0);
        QVERIFY(fixture::linkTo(m_port));
    }

    void stopAllOfTheSerialFamilyUsesTheVariableFrame()
    {
        CannedPeer peer{QByteArray()};
        QVERIFY(fixture::linkTo(peer.port()));
        // The controller type is held by a single shared object. It is set back to 1 before the
        // comparison, because a failing comparison returns at once and would leave type 16 to the
        // following tests.
        CommonHelper::instance()->setControllerType(16, false);
        runOffThread([] {
            bleCommThread thread;
            thread.stopAll();
        });
        CommonHelper::instance()->setControllerType(1, false);
        // The frame reaches the peer some time after the sending thread has ended, hence the
        // polling comparison.
        QTRY_COMPARE(peer.received.toHex(), QByteArray("717a04000264000a"));
        QVERIFY(fixture::linkTo(m_port));
    }

    void patrolFrames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QByteArray>("lastParams");
        QTest::addColumn<int>("frames");
        // The four bytes are a mode, a speed and a time with its low byte first. A speed of 150 is
        // held at 100 (0x64), -5 at 0, and 40 is sent as 0x28.
        QTest::newRow("crossing at 150") << 719 << "150" << QString() << QByteArray::fromHex("01640000") << 1;
        QTest::newRow("left at -5") << 721 << "-5" << QString() << QByteArray::fromHex("03000000") << 1;
        QTest::newRow("right at 40") << 722 << "40" << QString() << QByteArray::fromHex("04280000") << 1;
        // 60 ea is 0xEA60 with the low byte first, or 60000 ms: 75 s is held at 60 s. A negative
        // time becomes 0, and 1.2345 s becomes 0x04D2, which is 1234 ms with the rest cut off.
        QTest::newRow("75 s") << 720 << "50" << "75" << QByteArray::fromHex("023260ea") << 2;
        QTest::newRow("-2 s") << 720 << "50" << "-2" << QByteArray::fromHex("02320000") << 2;
        QTest::newRow("1.2345 s") << 720 << "50" << "1.2345" << QByteArray::fromHex("0232d204") << 2;
    }
    void patrolFrames()
    {
        QFETCH(int, id);
        QFETCH(QString, speed);
        QFETCH(QString, seconds);
        QFETCH(QByteArray, lastParams);
        QFETCH(int, frames);
        Builder b;
        ScriptBlock *patrol = b.number(b.block(id), speed);
        if (!seconds.isNull())
            b.number(patrol, seconds);
        // The simulator keeps the frames of earlier tests, so the new ones are counted as a
        // difference.
        const int before = framesSeen();
        bleCommThread thread;
        thread.execute(patrol);
        QCOMPARE(framesSeen() - before, frames);
        const QList<QByteArray> received = m_sim->controller().receivedFrames();
        // The timed block sends two frames: first the same mode with speed and time at 0, then the
        // real values.
        if (frames == 2)
            QCOMPARE(received.at(before).mid(2, 5).toHex(), QByteArray("2402000000"));
        QCOMPARE(received.last().mid(2, 5).toHex(), (QByteArray("24") + lastParams.toHex()));
    }

    void ledPatternKeepsToTheFrame()
    {
        // Fourteen rows go in, more than the frame holds. A hex prefix is accepted, a single digit
        // is fine, and "zz" becomes 0.
        QStringList rows = {"0x38", "1", "zz"};
        for (int row = 0; row < 11; ++row)
            rows << "ff";
        const int before = framesSeen();
        bleCommThread thread;
        primitives::setLedPattern(2, rows, &thread);
        // Nobody waits for the acknowledgement, so the frame may still be on its way.
        QTRY_COMPARE(framesSeen(), before + 1);
        const QByteArray frame = lastFrame();
        QCOMPARE(frame.mid(2, 7).toHex(), QByteArray("16110200380100"));
        // Twelve rows fit: the first three plus nine of the eleven "ff". The last two are dropped,
        // and the check below shows that the frame is still well formed at its end.
        QCOMPARE(frame.mid(9, 9), QByteArray(9, char(0xFF)));
        QCOMPARE(protocol::checkFrame(frame), protocol::FrameCheck::Ok);
    }

    void noteWaitsForItsBeat()
    {
        bleCommThread thread;
        QElapsedTimer clock;
        clock.start();
        primitives::playNote(&thread, 60, 3);
        // The call blocks for the length of the beat, so notes that follow each other in a script
        // do not overlap. Index 3 lasts at least 500 ms, index 7 a full 1000.
        QVERIFY(clock.elapsed() >= 500);
        QCOMPARE(primitives::beatDuration(7), 1000);
        QCOMPARE(quint8(lastFrame()[2]), quint8(0x1F));
    }

    void showValueTexts_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<QString>("text");
        // A distance of 600 is replaced by a translated text, while 500 is still shown as a number
        // with two decimals.
        QTest::newRow("600 is out of range") << 600 << TRText::instance()->text("k_out_of_range");
        QTest::newRow("500") << 500 << "500.00";
    }
    void showValueTexts()
    {
        QFETCH(int, raw);
        QFETCH(QString, text);
        m_sim->controller().setSensorValue(15, raw);
        Builder b;
        ScriptBlock *show = b.text(b.block(2000), "key");
        b.reporter(show, b.menu(b.program->newBlock("sensor_ultrasonic_zippa", 1042), "ports", "1"));
        EventSink sink;
        bleCommThread thread;
        thread.setEventTarget(&sink);
        thread.execute(show);
        // The event waits in the queue of the test thread, and no event loop is running here.
        // Without this call the sink would still be empty.
        QCoreApplication::sendPostedEvents(&sink);
        QCOMPARE(sink.texts, QStringList{text});
    }

    void chartAndPlainValues()
    {
        Builder b;
        EventSink sink;
        bleCommThread thread;
        thread.setEventTarget(&sink);
        thread.execute(b.number(b.text(b.block(2000), "pi"), "3.14159"));
        thread.execute(b.number(b.text(b.block(2001), "chart"), "2.5"));
        QCoreApplication::sendPostedEvents(&sink);
        // The plain value is rounded to two decimals and sent as text, whereas the chart receives
        // the number itself.
        QCOMPARE(sink.texts, QStringList{"3.14"});
        QCOMPARE(sink.values, QList<float>{2.5f});
    }

    void leanHatRunsOnMatchingTilt()
    {
        Builder b;
        ScriptBlock *hat = b.menu(b.block(1301), "phone_pose", "k_slope_left");
        hat->next = b.changeVar("leans", 1);
        b.program->addTop(hat);
        bleCommThread::resetGlobals();
        bleCommThread thread;
        thread.useProgram(b.program);
        // execute() on a hat returns only once the thread is told to stop, so it needs a thread of
        // its own while this one posts the tilts.
        QThread *runner = QThread::create([&] { thread.execute(hat); });
        runner->start();
        auto post = [](float y) {
            notification::Event lean(notification::sDeviceLeanEventId);
            lean.m_params.insert("x", 0.0f);
            lean.m_params.insert("y", y);
            notification::NotificationCenter::instance()->post(lean);
        };
        // The hat has to be listening before the first tilt is posted; the pause gives its thread
        // time to get there.
        QTest::qWait(30);
        // This tilt is just short of the limit and must not run the body. The second pause lets a
        // wrong run happen before the matching tilt is posted.
        post(-2.9f);
        QTest::qWait(30);
        post(-3.0f);
        QTRY_COMPARE(bleCommThread::variable("leans"), 1.0f);
        thread.requestStop();
        QTRY_VERIFY_WITH_TIMEOUT(runner->isFinished(), 500);
        delete runner;
        // The hat's thread has ended, so a tilt that would match must no longer reach the body,
        // and the count stays at 1.
        post(-5.0f);
        QCOMPARE(bleCommThread::variable("leans"), 1.0f);
    }

    void noticeHats_data()
    {
        QTest::addColumn<int>("hatId");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantHash>("params");
        QTest::addColumn<float>("runs");
        const QString lean = notification::sDeviceLeanEventId;
        const QString volume = notification::sDeviceVolumeEventId;
        // The "ex" hat looks at x here: 3 counts as down, while -2 is not enough for up.
        QTest::newRow("lean ex down at x 3") << 1302 << "phone_pose_ex" << "k_slope_down" << lean
                                             << QVariantHash{{"x", 3.0f}, {"y", 0.0f}} << 1.0f;
        QTest::newRow("lean ex up at x -2") << 1302 << "phone_pose_ex" << "k_slope_up" << lean
                                            << QVariantHash{{"x", -2.0f}, {"y", 0.0f}} << 0.0f;
        // The comparison is strict, so 10 is not below 10.
        QTest::newRow("volume 10 < 10") << 1304 << "operator-2" << "<" << volume
                                        << QVariantHash{{"value", 10.0f}} << 0.0f;
        QTest::newRow("volume 9.5 < 10") << 1304 << "operator-2" << "<" << volume
                                         << QVariantHash{{"value", 9.5f}} << 1.0f;
        QTest::newRow("volume 11 > 10") << 1304 << "operator-2" << ">" << volume
                                        << QVariantHash{{"value", 11.0f}} << 1.0f;
    }
    void noticeHats()
    {
        QFETCH(int, hatId);
        QFETCH(QString, menu);
        QFETCH(QString, option);
        QFETCH(QString, name);
        QFETCH(QVariantHash, params);
        QFETCH(float, runs);
        Builder b;
        // The 10 is the limit for the volume hats. The lean rows get it as well because they share
        // this body, and it must not disturb them.
        ScriptBlock *hat = b.number(b.menu(b.block(hatId), menu, option), 10);
        hat->next = b.changeVar("runs", 1);
        bleCommThread::resetGlobals();
        bleCommThread thread;
        QThread *runner = QThread::create([&] { thread.execute(hat); });
        runner->start();
        QTest::qWait(30);
        notification::Event event(name);
        for (auto param = params.cbegin(); param != params.cend(); ++param)
            event.m_params.insert(param.key(), param.value());
        notification::NotificationCenter::instance()->post(event);
        // A fixed pause is needed because some rows expect 0: a polling comparison would pass at
        // once, before the hat had a chance to run wrongly.
        QTest::qWait(50);
        thread.requestStop();
        QTRY_VERIFY_WITH_TIMEOUT(runner->isFinished(), 500);
        delete runner;
        QCOMPARE(bleCommThread::variable("runs"), runs);
    }

    void shakesDuringTheBodyAreDropped()
    {
        Builder b;
        ScriptBlock *hat = b.block(1303);
        // The body counts first and then keeps the hat busy for 200 ms, which opens a window for
        // the second shake.
        hat->next = b.stack({b.changeVar("shakes", 1), b.wait(0.2f)});
        bleCommThread::resetGlobals();
        bleCommThread thread;
        QThread *runner = QThread::create([&] { thread.execute(hat); });
        runner->start();
        QTest::qWait(30);
        const notification::Event shake(notification::sDeviceShakeEventId);
        notification::NotificationCenter::instance()->post(shake);
        QTest::qWait(60);
        // About 60 ms after the first shake the body is still waiting. The 300 ms that follow
        // outlast it, so a shake that had been queued would show up as a count of 2.
        notification::NotificationCenter::instance()->post(shake);
        QTest::qWait(300);
        QCOMPARE(bleCommThread::variable("shakes"), 1.0f);
        // A third shake after the body has ended must count again; the hat drops events while it
        // is busy but does not stop listening.
        notification::NotificationCenter::instance()->post(shake);
        QTRY_COMPARE(bleCommThread::variable("shakes"), 2.0f);
        thread.requestStop();
        QTRY_VERIFY_WITH_TIMEOUT(runner->isFinished(), 500);
        delete runner;
    }

    void touchHatRepeatsWhilePressed()
    {
        // The value stays at 1500 for the whole test, which means a press without release.
        m_sim->controller().setSensorValue(4, 1500);
        Builder b;
        ScriptBlock *hat = b.menu(b.block(1305), "ports", "1");
        hat->next = b.changeVar("touches", 1);
        bleCommThread::resetGlobals();
        bleCommThread thread;
        QThread *runner = QThread::create([&] { thread.execute(hat); });
        runner->start();
        // The hat goes on counting while this polls, so the check is for at least 3 and not for an
        // exact number. A hat that ran once per press would stay at 1.
        QTRY_VERIFY_WITH_TIMEOUT(bleCommThread::variable("touches") >= 3.0f, 3000);
        thread.requestStop();
        QTRY_VERIFY_WITH_TIMEOUT(runner->isFinished(), 1000);
        delete runner;
    }
};

QTEST_GUILESS_MAIN(TestPrimitives)
#include "tst_primitives.moc"
