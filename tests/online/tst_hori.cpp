/*
 * Runs single icon blocks and small block chains against a simulator and checks the bytes it
 * received. One simulator and one link serve the whole class, so its frame list keeps growing;
 * tests that check frames note framesSeen() first and look only at what came later. Blocks are
 * built in a ScriptProgram and passed to bleCommThread::execute directly. The speed level is
 * shared as well and is set back before each test, because the expected motor bytes depend on it.
 */
#include "onlinefixture.h"

#include "horiprimis.h"
#include "simrunner.h"

namespace {

QStringList horiMenu(const QString &p_name)
{
    static const QMap<QString, QStringList> menus = {
        {"motor", {"A", "B", "C", "D"}},
        {"motor-CD", {"C", "D"}},
        {"motor-3", {"A", "B", "C/D"}},
        {"motor_speed", {"motor_speed_1", "motor_speed_2", "motor_speed_3"}},
        {"sound_piano", {"C5", "D5", "E5", "F5", "G5", "A5", "B5"}},
        {"music_duration", {"1/8", "1/4", "1/2", "1"}},
        {"light_color",
         {"light_color_white", "light_color_red", "light_color_green", "light_color_blue", "light_color_yellow",
          "light_color_cyan", "light_color_orange", "light_color_purple", "light_color_black"}},
    };
    return menus.value(p_name);
}

// One argument as the test rows write it: "n:1.5", "b:1", "m:<menu>:<value>".
void addArg(ScriptProgram &p_program, ScriptBlock *p_block, const QString &p_arg)
{
    // The value comes last in the text, but addLiteral takes it before the menu: m:motor:B passes
    // B, then motor. A value cannot contain a colon, because the rest would be dropped.
    const QStringList parts = p_arg.split(':');
    if (parts.first() == "m")
        p_program.addLiteral(p_block, "tdd", parts.at(2), parts.at(1));
    else
        p_program.addLiteral(p_block, parts.first(), parts.at(1));
}

}  // namespace

class TestHori : public QObject
{
    Q_OBJECT

private:
    // Owned by this class from initTestCase to cleanupTestCase. It stays null if setup stops
    // before creating it, and deleting null does nothing.
    SimRunner *m_sim = nullptr;

    QList<QByteArray> framesSince(int p_before)
    {
        return m_sim->controller().receivedFrames().mid(p_before);
    }
    int framesSeen() { return m_sim->controller().receivedFrames().size(); }
    // The command and parameter bytes of each frame sent since p_before.
    QStringList commandsSince(int p_before, int p_bytes)
    {
        // Skips the two leading bytes and keeps p_bytes, so a test compares only the part it cares
        // about. With 3, a motor frame gives text such as 0d02e2.
        QStringList out;
        for (const QByteArray &frame : framesSince(p_before))
            out << QString::fromLatin1(frame.mid(2, p_bytes).toHex());
        return out;
    }

private slots:
    void initTestCase()
    {
        primitives::initPrimitives();
        m_sim = new SimRunner;
        const quint16 port = m_sim->startTcp();
        QVERIFY(port != 0);
        QVERIFY(fixture::linkTo(port));
    }
    void cleanupTestCase() { delete m_sim; }
    // Qt Test calls this before each data row too, so a level set by one row does not reach the
    // next.
    void init() { primitives::HoriPrimis::setSpeedLevel(30); }

    void everyIconBlockIsRegistered()
    {
        for (int id = primitives::HoriPrimis::kFirstId; id <= primitives::HoriPrimis::kLastId; ++id)
            QVERIFY2(PrimitiveTable.contains(id), qPrintable(QString::number(id)));
    }

    void frames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QStringList>("expected");
        // At level 30, forward sends 30 (1e) for 01 and -30 (e2) for 02, so the two have opposite
        // signs. The turn rows give both the same sign.
        QTest::newRow("forward") << 2312 << QStringList() << 5 << QStringList{"0b011e02e2"};
        QTest::newRow("backward") << 2313 << QStringList() << 5 << QStringList{"0b01e2021e"};
        QTest::newRow("turn left") << 2314 << QStringList() << 5 << QStringList{"0b01e202e2"};
        QTest::newRow("turn right") << 2315 << QStringList() << 5 << QStringList{"0b011e021e"};
        QTest::newRow("stop") << 2316 << QStringList() << 5 << QStringList{"0b01000200"};
        // A timed block sends its start frame and then one with zero speeds.
        QTest::newRow("turn left timed") << 2309 << QStringList{"n:0.05"} << 5
                                         << QStringList{"0b01e202e2", "0b01000200"};
        // Too short a time drops both the start and the stop frame, and so does a time that is not
        // a number.
        QTest::newRow("4 ms sends nothing") << 2307 << QStringList{"n:0.004"} << 5 << QStringList();
        QTest::newRow("NaN seconds send nothing") << 2307 << QStringList{"n:nan"} << 5 << QStringList();
        QTest::newRow("speed sends nothing") << 2311 << QStringList{"m:motor_speed:motor_speed_3"} << 5
                                             << QStringList();
        QTest::newRow("motor cw B") << 2317 << QStringList{"m:motor:B"} << 3 << QStringList{"0d02e2"};
        QTest::newRow("motor ccw D") << 2319 << QStringList{"m:motor:D"} << 3 << QStringList{"0d041e"};
        QTest::newRow("motor stop A") << 2321 << QStringList{"m:motor:A"} << 3 << QStringList{"0d0100"};
        QTest::newRow("motor cw timed C") << 2318 << QStringList{"n:0.02", "m:motor:C"} << 3
                                          << QStringList{"0d03e2", "0d0300"};
        QTest::newRow("tn4 motor C") << 2338 << QStringList{"m:motor:C"} << 3 << QStringList{"0d03e2"};
        // C/D is the third entry of its menu and goes out as 03. The sign is the reverse of the
        // tn4 row: 1e is 30, e2 is -30.
        QTest::newRow("tn7 motor C/D") << 2350 << QStringList{"m:motor-3:C/D"} << 3 << QStringList{"0d031e"};
        QTest::newRow("light red on B") << 2337 << QStringList{"m:motor:B", "m:light_color:light_color_red"} << 6
                                        << QStringList{"160e02ff0000"};
        QTest::newRow("light orange") << 2337 << QStringList{"m:motor:A", "m:light_color:light_color_orange"} << 6
                                      << QStringList{"160e01ffa500"};
        QTest::newRow("light unknown colour is black")
            << 2337 << QStringList{"m:motor:A", "m:light_color:mauve"} << 6 << QStringList{"160e01000000"};
        QTest::newRow("tn4 light on D") << 2347 << QStringList{"m:motor-CD:D", "m:light_color:light_color_blue"} << 6
                                        << QStringList{"160e040000ff"};
        // The first argument only fills its slot, as null is no menu of horiMenu; the light still
        // goes to 03.
        QTest::newRow("tn7 light always 3") << 2357 << QStringList{"m:null:x", "m:light_color:light_color_green"}
                                            << 6 << QStringList{"160e0300ff00"};
        QTest::newRow("note E5 quarter") << 2336 << QStringList{"m:sound_piano:E5", "m:music_duration:1/4"} << 3
                                         << QStringList{"1f0302"};
        QTest::newRow("crossing at 45") << 2322 << QStringList{"n:45"} << 3 << QStringList{"24012d"};
    }
    void frames()
    {
        QFETCH(int, id);
        QFETCH(QStringList, args);
        QFETCH(int, bytes);
        QFETCH(QStringList, expected);
        ScriptProgram program(horiMenu);
        ScriptBlock *block = program.newBlock("hori", id);
        for (const QString &arg : args)
            addArg(program, block, arg);
        const int before = framesSeen();
        bleCommThread thread;
        thread.execute(block);
        // Motor commands are not waited for, so the last one may still be on its way.
        QTRY_COMPARE(commandsSince(before, bytes).size(), expected.size());
        QCOMPARE(commandsSince(before, bytes), expected);
    }

    void speedLevelHoldsUntilTheHatResetsIt()
    {
        ScriptProgram program(horiMenu);
        ScriptBlock *speed = program.newBlock("speed", 2311);
        program.addLiteral(speed, "idd", "motor_speed_3", "motor_speed");
        ScriptBlock *forward = program.newBlock("forward", 2312);
        bleCommThread thread;
        int before = framesSeen();
        thread.execute(speed);
        thread.execute(forward);
        // Level 3 gives 90 (5a) and -90 (a6), and it holds across separate execute calls.
        QTRY_COMPARE(commandsSince(before, 5), QStringList{"0b015a02a6"});

        ScriptBlock *hat = program.newBlock("main", 2306);
        // Executing the hat also runs what is linked through next, so forward follows the reset
        // and shows 30 again.
        hat->next = forward;
        before = framesSeen();
        thread.execute(hat);
        QTRY_COMPARE(commandsSince(before, 5), QStringList{"0b011e02e2"});
    }

    void countedLoops_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("rounds");
        // The count is cut to a whole number, not rounded. Zero, negative and NaN counts skip the
        // body.
        QTest::newRow("2.7 runs twice") << "2.7" << 2;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("negative") << "-3" << 0;
        QTest::newRow("NaN") << "nan" << 0;
    }
    void countedLoops()
    {
        QFETCH(QString, count);
        QFETCH(int, rounds);
        ScriptProgram program(horiMenu);
        ScriptBlock *loop = program.newBlock("for", 2327);
        program.addLiteral(loop, "n", count);
        ScriptBlock *stop = program.newBlock("stop", 2316);
        // The body sends one stop frame per round, so the number of new frames equals the number
        // of rounds.
        loop->subStack1 = stop;
        const int before = framesSeen();
        bleCommThread thread;
        thread.execute(loop);
        QTRY_COMPARE(framesSeen() - before, rounds);
    }

    void repeatUntilRunsTheBodyFirst()
    {
        // 10 cm is an obstacle: the loop ends after its first round.
        m_sim->controller().setSensorValue(15, 10);
        ScriptProgram program(horiMenu);
        ScriptBlock *loop = program.newBlock("until", 2328);
        program.addLiteral(loop, "b", "1", "bool_obstacle");
        program.addLiteral(loop, "tdd", "B", "motor");
        loop->subStack1 = program.newBlock("stop", 2316);
        const int before = framesSeen();
        bleCommThread thread;
        thread.execute(loop);
        // The order is the point: the body's stop frame comes before the sensor request 160f02.
        // The loop ends on the reading it gets back, so both frames have arrived by then and no
        // retry is needed.
        QCOMPARE(commandsSince(before, 3), (QStringList{"0b0100", "160f02"}));
    }

    void waitUntilPollsTheSensor()
    {
        // Set before the block runs, so the first poll already meets the condition and a single
        // request for D, 160404, is expected.
        m_sim->controller().setSensorValue(4, 2000);
        ScriptProgram program(horiMenu);
        ScriptBlock *wait = program.newBlock("wait touch", 2346);
        program.addLiteral(wait, "b", "1", "bool_touch");
        program.addLiteral(wait, "tdd", "D", "motor-CD");
        const int before = framesSeen();
        bleCommThread thread;
        thread.execute(wait);
        QCOMPARE(commandsSince(before, 3), QStringList{"160404"});
    }

    void waitLastsItsTime()
    {
        ScriptProgram program(horiMenu);
        ScriptBlock *wait = program.newBlock("wait", 2332);
        program.addLiteral(wait, "n", "0.2");
        bleCommThread thread;
        QElapsedTimer clock;
        clock.start();
        thread.execute(wait);
        // The wait may not end before its 200 ms, while the upper bound leaves room for a busy
        // machine.
        QVERIFY(clock.elapsed() >= 200);
        QVERIFY(clock.elapsed() < 1000);
    }
};

QTEST_MAIN(TestHori)
#include "tst_hori.moc"
