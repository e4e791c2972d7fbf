/*
 * Runs single script blocks of the controller model families against a simulated controller on a
 * local TCP link and checks the request bytes, returned values, timing and resulting robot state.
 * One simulator serves the whole class: it is started and linked in initTestCase, and init()
 * resets its muting and frame format before each data row. Most tests build a block from short
 * argument texts, execute it through framesOf() and compare what the simulator logged meanwhile
 * with hex written by hand. Tests that need a particular reply link to a canned peer instead and
 * must link back to the simulator before they end. One test leaves the link alone and checks the
 * family tables against the table of primitives.
 */
#include "onlinefixture.h"

#include "actionprimis.h"
#include "blockcatalog.h"
#include "codegen.h"
#include "controllersim.h"
#include "d4primis.h"
#include "eventprimis.h"
#include "framefunctions.h"
#include "ledtables.h"
#include "primiargs.h"
#include "protocol.h"
#include "r3primis.h"
#include "r9primis.h"
#include "simrunner.h"
#include "tn4primis.h"
#include "tn7primis.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <cmath>
#include <limits>

using fixture::CannedPeer;
using fixture::runOffThread;

namespace {

// Stands in for the menu lists a ScriptProgram needs to turn a menu text into a position. The
// order of the options is part of the expectations: "2" is at index 1 in "ports" but at index 2 in
// "motors", where k_all comes first, so reordering a list changes the bytes the rows expect.
QStringList familyMenu(const QString &p_name)
{
    // Built on the first call and kept, as each ScriptProgram in these tests is given this same
    // function.
    static const QMap<QString, QStringList> menus = {
        {"ports", {"1", "2", "3", "4", "5", "6"}},
        {"motors", {"k_all", "1", "2", "3", "4"}},
        {"move_direction", {"k_direction_up", "k_direction_down", "k_direction_left", "k_direction_right"}},
        {"rotation_direction", {"k_CW", "k_CCW"}},
        {"magnet", {"k_absorption", "k_break_off"}},
        {"buzzer", {"k_music", "k_alarm", "k_buzzer_other"}},
        {"emoticon", {"e1", "e2", "e3", "e4", "e5"}},
        {"pitch", {"p1", "p2", "p3", "p4", "p5", "p6", "p7"}},
        {"beat", {"b1", "b2", "b3", "b4", "b5", "b6", "b7"}},
        {"cd", {"C", "D"}},
        {"option", {"o1", "o2", "o3", "o4", "o5"}},
    };
    // A name that is not in the map gives an empty list, so no text can match an option of it.
    return menus.value(p_name);
}

// Arguments as texts: "m:menu:value" a menu, "n:value" a number, "s:text" a literal text.
ScriptBlock *blockWith(ScriptProgram &p_program, int p_id, const QStringList &p_args)
{
    // The arguments are added in list order, and the primitives read them by position. An empty
    // text therefore still adds an empty literal: it holds the place of an argument the routine
    // does not use, so that those after it keep their positions.
    ScriptBlock *block = p_program.newBlock(QStringLiteral("op%1").arg(p_id), p_id);
    for (const QString &arg : p_args) {
        // For "m:ports:2" the kind is "m", the menu "ports" and the value "2". The value runs from
        // its colon to the end of the text, so a value may itself contain colons.
        const QString kind = arg.section(':', 0, 0);
        if (kind == "m")
            p_program.addLiteral(block, "m", arg.section(':', 2), arg.section(':', 1, 1), "%m." + arg.section(':', 1, 1));
        else
            p_program.addLiteral(block, kind, arg.section(':', 1));
    }
    return block;
}

// The bytes of a command frame from byte 2 to byte 17, zero-padded like the frame.
QByteArray body(const QString &p_hex)
{
    // fromHex skips characters that are not hex digits, so the expected texts may have spaces
    // between groups. "0d029c" becomes 3 bytes plus 13 zeros, returned as 32 hex digits. A text of
    // more than 16 bytes gets no padding and cannot match a fixed-size frame.
    QByteArray bytes = QByteArray::fromHex(p_hex.toLatin1());
    bytes.append(QByteArray(16 - bytes.size(), '\0'));
    return bytes.toHex();
}

}  // namespace

// Sensor values and motor powers set by one row stay in the shared simulator for the rows after
// it. A row that depends on a reading has to set it itself, as sensors() and d4Distance() do.
class TestFamilies : public QObject
{
    Q_OBJECT

private:
    // Starts as null so that cleanupTestCase can delete it even when the set-up stopped before
    // creating it.
    SimRunner *m_sim = nullptr;
    // Kept for the tests that link to a canned peer: they need the port to return to the
    // simulator.
    quint16 m_port = 0;

    ControllerSim &sim() { return m_sim->controller(); }

    // Runs one block; the frames the controller received meanwhile, as hex of bytes 2 to 17
    // (whole frames for the variable frames).
    // p_atLeast: frames to wait for before the quiet period (a loaded machine may
    // deliver the first one later than the quiet period lasts).
    QStringList framesOf(int p_id, const QStringList &p_args, double *p_value = nullptr, qint64 *p_ms = nullptr,
                         int p_atLeast = 0)
    {
        // The block belongs to this program's data, so the program has to stay alive until
        // execute() has returned. The thread object below is never started; its execute() runs the
        // block directly on the calling thread.
        ScriptProgram program(familyMenu);
        const ScriptBlock *block = blockWith(program, p_id, p_args);
        // The simulator's log keeps growing over the whole test run. Remembering its length here
        // lets mid(before) pick out just the frames of this block.
        const int before = sim().receivedFrames().size();
        bleCommThread thread;
        QElapsedTimer clock;
        clock.start();
        const double value = thread.execute(block);
        // Read before the waiting below, so the time covers the block's own execution and not the
        // delivery of its frames. The timing tests rely on this for their upper limits.
        if (p_ms)
            *p_ms = clock.elapsed();
        if (p_value)
            *p_value = value;
        // Commands do not wait for their acknowledgement: let the last frame arrive.
        QElapsedTimer waited;
        waited.start();
        // The wait ends after 5 seconds even if too few frames came. The caller then gets a short
        // list and its comparison fails, instead of the test hanging.
        while (sim().receivedFrames().size() - before < p_atLeast && waited.elapsed() < 5000)
            QThread::msleep(5);
        // Starting at -1 forces at least one pass and so one 40 ms pause. The loop ends when the
        // count has not changed during a pause, which also brings in surplus frames: a block that
        // sends more than expected makes the comparison fail.
        int seen = -1;
        while (seen != sim().receivedFrames().size()) {
            seen = sim().receivedFrames().size();
            QThread::msleep(40);
        }
        QStringList frames;
        // For a fixed-size frame the two leading bytes and those from byte 18 on are cut off. Byte
        // 18 carries the sequence number, which differs between requests and could not be written
        // into a table of expected frames. The two formats are told apart by length alone.
        for (const QByteArray &frame : sim().receivedFrames().mid(before))
            frames << (frame.size() == protocol::kFrameSize ? frame.mid(2, 16).toHex() : frame.toHex());
        return frames;
    }

    void addFrameColumns()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("expected");
    }
    // The number of expected frames doubles as the number to wait for. A row that expects no
    // frames waits for none, so it rests on the quiet period alone to show that nothing was sent.
    void compareFrames()
    {
        QFETCH(int, id);
        QFETCH(QStringList, args);
        QFETCH(QStringList, expected);
        QStringList padded;
        for (const QString &frame : expected)
            padded << QString::fromLatin1(body(frame));
        QCOMPARE(framesOf(id, args, nullptr, nullptr, padded.size()), padded);
    }

private slots:
    // Qt Test calls this before any data function. The symbol table has to be filled by then,
    // because several data functions build their expected hex from it through ledSymbolHex().
    void initTestCase()
    {
        BlockCatalog::init();
        initLedSymbols();
        primitives::initPrimitives();
        m_sim = new SimRunner;
        m_port = m_sim->startTcp();
        QVERIFY(m_port != 0);
        QVERIFY(fixture::linkTo(m_port));
    }
    void cleanupTestCase() { delete m_sim; }
    // Called before each data row, so a row that muted the simulator cannot silence the next one,
    // even if it failed halfway. The frame format hangs on the test's name: a test for the r3
    // family must begin with "r3", or the simulator will not be set to variable frames for it.
    void init()
    {
        sim().setMuted(false);
        sim().setVariableFrames(QByteArray(QTest::currentTestFunction()).startsWith("r3"));
    }

    // Every id of the model families runs the routine its Part names, and the
    // finished table holds every family's entries (the icon-block family aside).
    void everyIdMapsToItsRoutine()
    {
        using primitives::FamilyRow;
        // Written from routine to ids, the reverse of the lookup made below, so that a family's
        // whole use of a routine can be read in one place. The r3 family has no entry here; its
        // ids are checked separately further down.
        const QMap<QString, QMap<QString, QVector<int>>> expected = {
            {"action",
             {{"primiMotor", {100, 140, 150, 162, 900}}, {"primiStopMotor", {104, 155, 167, 906}},
              {"primiStopMotorPort", {143}}, {"primiReverseMotor", {103, 905}},
              {"primiTwoMotors", {127, 141, 153, 165}}, {"primiTwoMotorsTime", {142, 154, 166, 903}},
              {"primiMove", {128, 136, 144, 156}}, {"primiMoveTime", {129, 137, 145, 157}},
              {"primiMoveDistance", {130, 138, 146, 158}}, {"primiMoveCycles", {147, 159}},
              {"primiMoveDoubleCycles", {148, 160}}, {"primiStopMove", {131, 139, 149, 161}},
              {"primiMotorDirection", {151, 163}}, {"primiMotorCycles", {152, 164}},
              {"primiElectromagnet", {107, 909, 926, 937, 948}}, {"primiSound", {108, 907}},
              {"primiBuzzer", {924, 935, 946}}, {"primiBuzzerNote", {925, 936, 947}},
              {"primiLedEmotion", {113, 910, 927, 938, 949}}, {"primiLedEmotionOff", {116, 913, 928, 939, 950}},
              {"primiLedSymbol", {114, 911, 929}}, {"primiLedSymbolRows", {940, 951}},
              {"primiLedCustom", {115, 912, 930, 941, 952}}, {"primiLedOff", {117, 914, 931, 942, 953}},
              {"primiLightRgb", {122, 916, 932, 943, 954}}, {"primiLight9Color", {123, 917, 933, 944, 955}},
              {"primiLightOff", {124, 918, 934, 945, 956}}}},
            {"d4",
             {{"primiMove", {176}}, {"primiMoveTime", {177}}, {"primiMoveDistance", {178}}, {"primiStopMove", {179}},
              {"primiMotor", {180}}, {"primiTwoMotors", {181}}, {"primiStopMotorPort", {182}},
              {"primiExtMotor", {183}}, {"primiStopExtMotor", {184}}, {"primiMainLightd4", {185}},
              {"primiPlaySound", {186}}, {"primiUltrasonicLight", {187}}, {"ultrasonic_distance", {189}},
              {"primiUltrasonicObstacle", {190}}}},
            {"tn4",
             {{"primiMoveCycles", {168}}, {"primiMoveDoubleCycles", {169}}, {"primiMotorCycles", {170}},
              {"primiTwoMotors", {171}}, {"primiDoubleMotorTime", {172}}, {"primiBuzzer", {957}},
              {"primiBuzzerNote", {958}}, {"primiElectromagnet", {959}}, {"primiLedEmotion", {960}},
              {"primiLedEmotionOff", {961}}, {"primiLedSymbolRows", {962}}, {"primiLedCustom", {963}},
              {"primiLedOff", {964}}, {"primiLightRgb", {965}}, {"primiLight9Color", {966}},
              {"primiLightOff", {967}}, {"primiTouch", {1066}}, {"primiInfraredDetect", {1067}},
              {"primiInfraRed", {1068}}, {"primiGrayDetect", {1070}}, {"primiGray", {1071}},
              {"primiUltrasonic", {1072}}, {"primiUltrasonicDetect", {1073}}, {"primiLight_zippa", {1074}},
              {"primiTemperature", {1075}}, {"primiHumidity", {1076}}, {"primiFlame", {1077}},
              {"primiMagnetic", {1078}}, {"primiVolume", {1079}}, {"primiAnalogInputZippa", {1080}},
              {"checkTouchPressed", {1311}}, {"checkInfraredObstacle", {1312}}, {"checkUltrasonicObstacle", {1313}}}},
            {"tn7",
             {{"primiMotor", {173}}, {"primiMotorDirection", {174}}, {"primiStopMotor", {175}},
              {"primiLedSymbolRows", {968}}, {"primiLedCustom", {969}}, {"primiLedOff", {970}},
              {"primiLightRgb", {971}}, {"primiLight9Color", {972}}, {"primiLightOff", {973}},
              {"primiTouch", {1081}}, {"primiUltrasonic", {1082}}, {"primiUltrasonicDetect", {1083}},
              {"checkTouchPressed", {1314}}, {"checkUltrasonicObstacle", {1315}}}},
            {"r9",
             {{"primiMove", {2418}}, {"primiMoveTime", {2419}}, {"primiMoveCycles", {2420}},
              {"primiMoveDoubleCycles", {2421}}, {"primiStopMove", {2422}}, {"primiMotor", {2423}},
              {"primiMotorDirection", {2424}}, {"primiMotorCycles", {2425}}, {"primiTwoMotors", {2426}},
              {"primiTwoMotorsTime", {2427}}, {"primiStopMotor", {2428}}, {"primiSteering", {2429}},
              {"primiSteeringRotate", {2430}}, {"primiRestoreTorque", {2431}}, {"primiBuzzerNote", {2432}},
              {"primiLedSymbolRows", {2433}}, {"primiLedCustom", {2434}}, {"primiLedOff", {2435}},
              {"primiLightRgb", {2436}}, {"primiLight9Color", {2437}}, {"primiLightOff", {2438}},
              {"primiNoOp", {2441, 2442, 2443, 2461, 2462, 2463, 2464, 2465, 2466, 2467, 2468, 2469, 2470}},
              {"primiTouch", {2444}}, {"primiInfraredDetect", {2445}}, {"primiInfraRed", {2446}},
              {"primiGrayDetect", {2447}}, {"primiGray", {2448}}, {"primiIntegGrayDetect", {2449}},
              {"primiIntegGray", {2450}}, {"primiUltrasonic", {2451}}, {"primiUltrasonicDetect", {2452}},
              {"primiLight", {2453}}, {"primiFlame", {2454}}, {"primiMagnetic", {2455}}, {"primiVolume", {2456}},
              {"primiAnalogInput", {2457}}, {"checkTouchPressed", {2458}}, {"checkInfraredObstacle", {2459}},
              {"checkUltrasonicObstacle", {2460}}}},
        };
        const QMap<QString, const QVector<FamilyRow> *> families = {
            {"action", &primitives::ActionPrimis::rows()}, {"d4", &primitives::d4Primis::rows()},
            {"tn4", &primitives::tn4Primis::rows()},       {"tn7", &primitives::tn7Primis::rows()},
            {"r9", &primitives::r9Primis::rows()},         {"r3", &primitives::r3Primis::rows()},
        };
        // Numbers of distinct ids per family. For r3 this is 6 single ids plus the 53 from 2358 to
        // 2410, which makes 59.
        const QMap<QString, int> counts = {{"action", 97}, {"d4", 14}, {"tn4", 33}, {"tn7", 14}, {"r9", 51}, {"r3", 59}};
        for (auto family = families.cbegin(); family != families.cend(); ++family) {
            // Made anew for each family, so the duplicate check works within one family. An id
            // that appeared twice would otherwise overwrite its first routine unnoticed.
            QMap<int, QString> routineOf;
            for (const FamilyRow &row : *family.value()) {
                for (int id : row.ids) {
                    QVERIFY2(!routineOf.contains(id), qPrintable(QString("%1 twice").arg(id)));
                    routineOf.insert(id, QString::fromLatin1(row.routine));
                    QVERIFY2(PrimitiveTable.contains(id), qPrintable(QString::number(id)));
                }
            }
            QCOMPARE(routineOf.size(), counts.value(family.key()));
            // Without a list of routines only the count and the presence in PrimitiveTable are
            // checked for the family.
            if (!expected.contains(family.key()))
                continue;
            int listed = 0;
            const auto routines = expected.value(family.key());
            for (auto routine = routines.cbegin(); routine != routines.cend(); ++routine) {
                for (int id : routine.value()) {
                    QCOMPARE(routineOf.value(id), routine.key());
                    ++listed;
                }
            }
            // The loop above shows that each listed id has the right routine. Equal totals then
            // show the other direction: the family's rows hold no id that the list leaves out.
            QCOMPARE(listed, routineOf.size());
        }
        // The r3 rows' names follow their selectors; their ids are those of its Part.
        QVector<int> r3Ids = {922, 923, 2516, 2517, 2518, 2519};
        for (int id = 2358; id <= 2410; ++id)
            r3Ids << id;
        for (int id : r3Ids)
            QVERIFY2(PrimitiveTable.contains(id), qPrintable(QString::number(id)));
        // The d4 ids run from 176 to 190 with a gap at 188, and nothing else may fill it.
        QVERIFY(!PrimitiveTable.contains(188));
        // 407 entries in all, of which 52 (2306 to 2357) belong to the icon-block family.
        int outsideIconBlocks = 0;
        // The comparison adds 1 for an id outside the range and 0 for one inside. Ids from 2306 to
        // 2357 thus do not affect the result, whether they are registered or not, and the rest
        // must come to 355.
        for (int id : PrimitiveTable.keys())
            outsideIconBlocks += id < 2306 || id > 2357;
        QCOMPARE(outsideIconBlocks, 407 - 52);
    }

    // Limits and counts are worked out in floating point: nothing out of range reaches an int.
    void argumentLimits_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("power");
        QTest::addColumn<int>("counts");
        // Each row feeds one value to both helpers: "power" is the value limited to -100..100,
        // "counts" the value taken as degrees, times 2.4, as 16 bits. NaN has to give 0 in both.
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << 0 << 0;
        // Whole degrees wrap to 16 bits: the int range's ends give -1 and 0 degrees.
        QTest::newRow("+inf") << inf << 100 << 0xFFFE;
        QTest::newRow("-inf") << -inf << -100 << 0;
        QTest::newRow("1e30") << 1e30f << 100 << 0xFFFE;
        // 40000 does not fit 16 signed bits and becomes 40000 - 65536 = -25536. Times 2.4 that is
        // -61286.4, cut to -61286, of which the low 16 bits are kept.
        QTest::newRow("40000 wraps") << 40000.0f << 100 << (-61286 & 0xFFFF);
        // The fraction goes first: 32767 times 2.4 is 78640.8, cut to 78640 or 0x13330, and the
        // low 16 bits are 0x3330.
        QTest::newRow("32767.9") << 32767.9f << 100 << 0x3330;
        QTest::newRow("-0.9") << -0.9f << 0 << 0;
        QTest::newRow("360") << 360.0f << 100 << 864;
        // Both conversions cut towards zero rather than round: -99.99 gives the power -99, and -99
        // times 2.4 is -237.6, sent as -237.
        QTest::newRow("-99.99") << -99.99f << -99 << (-237 & 0xFFFF);
    }
    void argumentLimits()
    {
        QFETCH(float, value);
        QFETCH(int, power);
        QFETCH(int, counts);
        QCOMPARE(primitives::limited(value, -100, 100), power);
        QCOMPARE(primitives::motionCounts(value, 2.4), counts);
    }

    void actionFrames_data()
    {
        addFrameColumns();
        // Shared start of the move blocks' arguments. The first two do not reach the frame: both
        // name port 1 here, yet the expected frames address ports 1 and 2, just as they do in the
        // rows that leave the two empty.
        const QStringList up = {"m:ports:1", "m:ports:1", "m:move_direction:k_direction_up"};
        // In the expected hex the first byte is the command, then come the port and the power as a
        // signed byte. -150 is limited to -100, which is 0x9C.
        QTest::newRow("motor -150 sends -100") << 100 << QStringList{"m:ports:2", "n:-150"} << QStringList{"0d029c"};
        QTest::newRow("motor nan runs nothing") << 150 << QStringList{"m:ports:1", "n:nan"} << QStringList{"0d01"};
        QTest::newRow("motor -inf is full reverse") << 162 << QStringList{"m:ports:1", "n:-inf"} << QStringList{"0d019c"};
        QTest::newRow("motor huge") << 900 << QStringList{"m:ports:1", "n:1e30"} << QStringList{"0d0164"};
        QTest::newRow("stop all motors") << 104 << QStringList{"m:motors:k_all"} << QStringList{"12"};
        // The "motors" menu has k_all at index 0, so the index itself is the port: "2" is at index
        // 2 and stops port 2. In the "ports" menu of the next row "3" is at index 2 and the port
        // is the index plus one.
        QTest::newRow("stop the third option's motor") << 155 << QStringList{"m:motors:2"} << QStringList{"0d02"};
        QTest::newRow("stop motor port") << 143 << QStringList{"m:ports:3"} << QStringList{"0d03"};
        QTest::newRow("reverse") << 103 << QStringList{"m:ports:4"} << QStringList{"1804"};
        QTest::newRow("two motors") << 127 << QStringList{"m:ports:1", "n:120", "m:ports:2", "n:-30.7"}
                                    << QStringList{"0b0164 02e2"};
        QTest::newRow("move 150 drives 100") << 128 << (up + QStringList{"n:150"}) << QStringList{"0b016402 9c"};
        // The action family's move blocks limit the speed to 0..100, unlike the motor blocks, so a
        // negative speed stops the robot instead of reversing it. Forward movement gives the two
        // ports opposite signs, as the row above shows with 0x64 and 0x9C.
        QTest::newRow("move -20 drives 0") << 136 << (up + QStringList{"n:-20"}) << QStringList{"0b010002"};
        QTest::newRow("move left") << 144 << QStringList{"", "", "m:move_direction:k_direction_left", "n:30"}
                                   << QStringList{"0b01e202e2"};
        QTest::newRow("move unknown direction") << 156 << QStringList{"", "", "m:move_direction:nope", "n:30"}
                                                << QStringList{"0b010002"};
        // 360 degrees times 2.4 is 864 counts, 0x0360, sent low byte first as "6003". The powers
        // before it are 50 and -50, 0x32 and 0xCE.
        QTest::newRow("distance 360") << 130 << (up + QStringList{"n:50", "n:360"})
                                      << QStringList{"1b013202ce6003"};
        QTest::newRow("distance 1000") << 138 << (up + QStringList{"n:100", "n:1000"})
                                       << QStringList{"1b0164029c6009"};
        // 100000 degrees taken as 16 bits is -31072: -74572 counts, low 16 bits 0xDCB4.
        // (Unknown directions leave the powers 0: the simulated motion then takes no time.)
        const QStringList still = {"", "", "m:move_direction:nope", "n:50"};
        QTest::newRow("distance 100000 wraps") << 146 << (still + QStringList{"n:100000"})
                                               << QStringList{"1b01000200b4dc"};
        QTest::newRow("distance nan") << 158 << (up + QStringList{"n:50", "n:nan"}) << QStringList{"1b013202ce"};
        QTest::newRow("distance -360") << 130 << (up + QStringList{"n:50", "n:-360"})
                                       << QStringList{"1b013202cea0fc"};
        // 40 turns are limited to 30: 30 times 864 counts is 25920, 0x6540, sent as "4065". The
        // single-motor turns further down have no such limit, and there 40 turns give 34560,
        // 0x8700.
        QTest::newRow("cycles 40 limited to 30") << 147 << (still + QStringList{"n:40"})
                                                 << QStringList{"1b010002004065"};
        QTest::newRow("cycles 1") << 159 << (up + QStringList{"n:100", "n:0.5"}) << QStringList{"1b0164029cb001"};
        // The side with more turns runs at the full speed and the other in proportion, so that
        // both finish together. With 2 and 4 turns at 50 the first gets 25 (0x19) for 1728 counts
        // and the second -50 (0xCE) for 3456.
        QTest::newRow("double cycles 2 and 4")
            << 148 << QStringList{"", "n:2", "", "n:4", "n:50"} << QStringList{"2001 19c006 02ce800d"};
        // With no turns on either side there is no ratio to form; both powers and both counts must
        // come out as 0.
        QTest::newRow("double cycles none") << 160 << QStringList{"", "n:0", "", "n:0", "n:50"}
                                            << QStringList{"20010000000200"};
        QTest::newRow("double cycles left more") << 148 << QStringList{"", "n:0.5", "", "n:0.25", "n:-60"}
                                                 << QStringList{"2001c4b001 021ed800"};
        QTest::newRow("stop move") << 131 << QStringList{} << QStringList{"0c0102"};
        // Clockwise turns the sign, so 70 is sent as -70, 0xBA. The next row shows that a negative
        // speed is raised to 0 before the direction matters.
        QTest::newRow("direction CW negates") << 151 << QStringList{"m:ports:2", "n:70", "m:rotation_direction:k_CW"}
                                              << QStringList{"0d02ba"};
        QTest::newRow("direction CCW, negative speed 0")
            << 163 << QStringList{"m:ports:2", "n:-70", "m:rotation_direction:k_CCW"} << QStringList{"0d02"};
        QTest::newRow("motor cycles unlimited") << 152 << QStringList{"m:ports:1", "n:0", "n:40"}
                                                << QStringList{"2101000087"};
        QTest::newRow("motor cycles inf") << 164 << QStringList{"m:ports:1", "n:0", "n:inf"}
                                          << QStringList{"210100feff"};
        QTest::newRow("motor cycles -0.5") << 164 << QStringList{"m:ports:1", "n:-120", "n:-0.5"}
                                           << QStringList{"21019c50fe"};
        QTest::newRow("magnet attract") << 107 << QStringList{"m:ports:2", "m:magnet:k_absorption"}
                                        << QStringList{"16120201"};
        QTest::newRow("magnet release") << 909 << QStringList{"m:ports:2", "m:magnet:k_break_off"}
                                        << QStringList{"161202"};
        // The "other" group sends the same first byte as the music group, 01, while alarms send
        // 02. The second byte picks the tune, and a tune that is not known leaves it 0.
        QTest::newRow("buzzer other doremi") << 924 << QStringList{"m:buzzer:k_buzzer_other", "s:k_doremi"}
                                             << QStringList{"1e010a"};
        QTest::newRow("buzzer alarm ambulance") << 935 << QStringList{"m:buzzer:k_alarm", "s:k_ambulance"}
                                                << QStringList{"1e0202"};
        QTest::newRow("buzzer unknown tune") << 946 << QStringList{"m:buzzer:k_music", "s:nope"} << QStringList{"1e01"};
        QTest::newRow("buzzer note") << 925 << QStringList{"m:pitch:p3", "m:beat:b1"} << QStringList{"1f0301"};
        QTest::newRow("emoticon") << 113 << QStringList{"m:emoticon:e4", "m:ports:1", "m:ports:2"}
                                  << QStringList{"0e010204"};
        QTest::newRow("emoticon off") << 116 << QStringList{"m:ports:3", "m:ports:4"} << QStringList{"0e0304"};
        // This routine sends the symbol's id itself, 23 as 0x17. The "symbol rows" routines send
        // the pattern's bytes instead, and for an id without a pattern they send no frame at all.
        QTest::newRow("symbol id") << 114 << QStringList{"s:23", "m:ports:2"} << QStringList{"0f0217"};
        QTest::newRow("symbol rows") << 940 << QStringList{"s:1", "m:ports:3"}
                                     << QStringList{QString("161103 00") + ledSymbolHex("1")};
        QTest::newRow("symbol without rows") << 951 << QStringList{"s:999", "m:ports:3"} << QStringList{};
        QTest::newRow("custom rows") << 115 << QStringList{"s:0x18,0x3C,0x7E,0xFF,0xFF,0x7E,0x3C,0x18", "m:ports:1"}
                                     << QStringList{"16110100183c7effff7e3c18"};
        // Of the 16 bytes compared, 4 go to the command, sub-command, port and a zero byte. That
        // leaves room for 12 rows, so the thirteenth is dropped.
        QTest::newRow("custom 13 rows, 12 placed")
            << 912 << QStringList{"s:1,2,3,4,5,6,7,8,9,a,b,c,d", "m:ports:1"}
            << QStringList{"16110100 0102030405060708090a0b0c"};
        // An empty or unreadable part becomes a zero row but keeps its place, so the last value
        // stays in the fourth row.
        QTest::newRow("custom empty parts and words") << 930 << QStringList{"s:38,,zz,1", "m:ports:1"}
                                                      << QStringList{"161101003800 0001"};
        QTest::newRow("led off") << 117 << QStringList{"m:ports:4"} << QStringList{"0f04"};
        // Colour parts are not limited in this family. They are cut to whole numbers and only the
        // low byte is sent: 300 gives 0x2C, 12.9 gives 12 and -1 gives 0xFF. The r3 family limits
        // the same kind of input to 0..255.
        QTest::newRow("rgb 300 sends 44") << 122 << QStringList{"m:ports:1", "n:300", "n:12.9", "n:-1"}
                                          << QStringList{"160e012c0cff"};
        QTest::newRow("rgb nan") << 916 << QStringList{"m:ports:1", "n:nan", "n:1", "n:2"}
                                 << QStringList{"160e01000102"};
        QTest::newRow("nine colours orange") << 123 << QStringList{"m:ports:2", "s:#FFA500"}
                                             << QStringList{"160e02ffa5"};
        QTest::newRow("nine colours unreadable") << 917 << QStringList{"m:ports:2", "s:#FFA5"}
                                                 << QStringList{"160e02"};
        QTest::newRow("light off") << 124 << QStringList{"m:ports:5"} << QStringList{"160e05"};
        // A text that matches no option has index -1, and the port is the index plus one, hence
        // port 0. The frame is still sent, here with power 10.
        QTest::newRow("menu text no option gives port 0") << 100 << QStringList{"m:ports:nope", "n:10"}
                                                          << QStringList{"0d000a"};
    }
    void actionFrames() { compareFrames(); }

    void timedRuns_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("leastMs");
        const QStringList up = {"", "", "m:move_direction:k_direction_up", "n:50"};
        // This row and the next fix where a timed run begins: 0.004 s sends nothing, while 0.005 s
        // sends a start and a stop frame with 5 ms between them.
        QTest::newRow("0.004 s sends nothing") << 129 << (up + QStringList{"n:0.004"}) << 0 << 0;
        QTest::newRow("0.005 s runs 5 ms") << 137 << (up + QStringList{"n:0.005"}) << 2 << 5;
        QTest::newRow("0.3 s two motors") << 142 << QStringList{"m:ports:1", "n:20", "m:ports:2", "n:20", "n:0.3"} << 2
                                          << 300;
        QTest::newRow("nan s sends nothing") << 154 << QStringList{"m:ports:1", "n:20", "m:ports:2", "n:20", "n:nan"}
                                             << 0 << 0;
        QTest::newRow("sound waits 1000 ms") << 108 << QStringList{"s:k_animal", "s:k_dog"} << 1 << 1000;
        QTest::newRow("beat 3 waits 500 ms") << 936 << QStringList{"m:pitch:p1", "m:beat:b3"} << 1 << 500;
        QTest::newRow("beat 7 waits 1000 ms") << 947 << QStringList{"m:pitch:p1", "m:beat:b7"} << 1 << 1000;
    }
    void timedRuns()
    {
        QFETCH(int, id);
        QFETCH(QStringList, args);
        QFETCH(int, frames);
        QFETCH(int, leastMs);
        qint64 ms = 0;
        const QStringList sent = framesOf(id, args, nullptr, &ms, frames);
        QCOMPARE(sent.size(), frames);
        // Only a lower limit is checked, since a busy machine may stretch any pause. Rows that
        // send nothing use 0 here.
        QVERIFY2(ms >= leastMs, qPrintable(QString::number(ms)));
        if (frames == 2) {
            // The text is the start frame of a move at 50, with powers 0x32 and 0xCE. For id 142
            // the replacements turn it into two motors at 20, 0x14 each. The second frame is the
            // same for all rows with two frames: both powers 0.
            QCOMPARE(sent.at(0), QString::fromLatin1(body("0b0132 02ce")).replace("02ce", id == 142 ? "0214" : "02ce")
                                     .replace("0132", id == 142 ? "0114" : "0132"));
            QCOMPARE(sent.at(1), QString::fromLatin1(body("0b0100 02")));
        }
        if (id == 108) // the dog is the animal menu's sixth sound: 6 + 5
            QCOMPARE(sent.at(0), QString::fromLatin1(body("100b")));
    }

    void d4Frames_data()
    {
        addFrameColumns();
        // The d4 family's move block accepts a negative speed and swaps the signs of the two
        // ports: -50 and 50, 0xCE and 0x32.
        QTest::newRow("176 up at -50") << 176 << QStringList{"m:move_direction:k_direction_up", "n:-50"}
                                       << QStringList{"0b01ce0232"};
        // The same 360 degrees that make 864 counts in the action family make 1100 here, 0x044C,
        // sent as "4c04".
        QTest::newRow("178 360 degrees") << 178 << QStringList{"m:move_direction:k_direction_up", "n:40", "n:360"}
                                         << QStringList{"1b012802d84c04"};
        // 1e9 degrees as 16 bits is -13824: -42240 counts.
        QTest::newRow("178 huge degrees") << 178 << QStringList{"m:move_direction:k_direction_up", "n:40", "n:1e9"}
                                          << QStringList{"1b012802d8 005b"};
        QTest::newRow("179 stop") << 179 << QStringList{} << QStringList{"0c0102"};
        QTest::newRow("180 motor") << 180 << QStringList{"m:ports:2", "n:-300"} << QStringList{"0d029c"};
        QTest::newRow("181 second motor negated") << 181 << QStringList{"m:ports:1", "n:40", "m:ports:2", "n:40"}
                                                  << QStringList{"0b012802d8"};
        QTest::newRow("182 stop port") << 182 << QStringList{"m:ports:nope"} << QStringList{"0d00"};
        QTest::newRow("183 extension") << 183 << QStringList{"n:55"} << QStringList{"0d0337"};
        QTest::newRow("184 stop extension") << 184 << QStringList{} << QStringList{"0d03"};
        QTest::newRow("185 orange") << 185 << QStringList{"s:#FFA500"} << QStringList{"2009"};
        // The colour is matched as exact text. In lower case it matches no entry and the code byte
        // stays 0, although it names the same colour as the row above.
        QTest::newRow("185 lower case") << 185 << QStringList{"s:#ffa500"} << QStringList{"20"};
        QTest::newRow("187 second option") << 187 << QStringList{"m:option:o2"} << QStringList{"200c"};
        QTest::newRow("187 first option") << 187 << QStringList{"m:option:o1"} << QStringList{"200b"};
    }
    void d4Frames() { compareFrames(); }

    void d4Timing_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("leastMs");
        QTest::addColumn<int>("mostMs");
        // The seconds are cut to a whole number: 0.9 becomes 0 and nothing is sent, 2.5 becomes 2.
        // The lower limit of 2200 ms in the next row covers those 2000 ms and a pause of 200 ms.
        QTest::newRow("177 0.9 s nothing") << 177 << QStringList{"m:move_direction:k_direction_up", "n:50", "n:0.9"} << 0
                                           << 0 << 100;
        QTest::newRow("177 2.5 s runs 2000 ms") << 177 << QStringList{"m:move_direction:k_direction_up", "n:50", "n:2.5"}
                                                << 2 << 2200 << 2450;
        // The upper limit of 1000 ms is the point of this row: the block returns after its short
        // pause and does not wait for ten full turns to finish.
        QTest::newRow("178 returns after the pause") << 178 << QStringList{"m:move_direction:k_direction_up", "n:50", "n:3600"}
                                                     << 1 << 200 << 1000;
        QTest::newRow("186 sound pauses 1000 ms") << 186 << QStringList{"s:k_animal", "s:k_dog"} << 1 << 1000 << 1500;
    }
    void d4Timing()
    {
        QFETCH(int, id);
        QFETCH(QStringList, args);
        QFETCH(int, frames);
        QFETCH(int, leastMs);
        QFETCH(int, mostMs);
        qint64 ms = 0;
        QCOMPARE(framesOf(id, args, nullptr, &ms, frames).size(), frames);
        QVERIFY2(ms >= leastMs && ms <= mostMs, qPrintable(QString::number(ms)));
    }

    void d4Distance_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<double>("expected");
        QTest::newRow("189 distance") << 189 << 123 << false << 123.0;
        QTest::newRow("189 no reply") << 189 << 123 << true << 0.0;
        // The limit is exclusive: 29 counts as an obstacle and 30 does not. Without a reply the
        // distance reads as 0, which is below the limit, so a silent sensor reports an obstacle.
        QTest::newRow("190 at 29") << 190 << 29 << false << 1.0;
        QTest::newRow("190 at 30") << 190 << 30 << false << 0.0;
        QTest::newRow("190 no reply") << 190 << 30 << true << 1.0;
    }
    void d4Distance()
    {
        QFETCH(int, id);
        QFETCH(int, distance);
        QFETCH(bool, muted);
        QFETCH(double, expected);
        sim().setSensorValue(15, distance);
        // Muting stops the replies but not the log, so the request is still expected in the muted
        // rows. The next init() lifts the muting again.
        sim().setMuted(muted);
        double value = -1;
        QCOMPARE(framesOf(id, {}, &value, nullptr, 1), QStringList{QString::fromLatin1(body("160f00"))});
        QCOMPARE(value, expected);
    }

    void tn4Frames_data()
    {
        addFrameColumns();
        const QStringList up = {"", "", "m:move_direction:k_direction_up", "n:50"};
        // One turn is 591 counts in this family, 0x024F. The row below shows that the fraction is
        // dropped after multiplying: 30 turns give 17733, 0x4545, and not 30 times 591, which is
        // 17730.
        QTest::newRow("168 one turn 591") << 168 << (up + QStringList{"n:1"}) << QStringList{"1b013202ce4f02"};
        QTest::newRow("168 40 turns limited") << 168 << QStringList{"", "", "m:move_direction:nope", "n:50", "n:40"}
                                              << QStringList{"1b010002004545"};
        QTest::newRow("169 double") << 169 << QStringList{"", "n:0.25", "", "n:0.5", "n:50"}
                                    << QStringList{"2001 199300 02ce2701"};
        QTest::newRow("170 motor turns") << 170 << QStringList{"m:ports:2", "n:30", "n:1"} << QStringList{"21021e4f02"};
        // Both arguments name port 4, yet the frame addresses ports 1 and 2. The powers are sent
        // with the signs given, unlike id 181 of the d4 family, which negates the second.
        QTest::newRow("171 fixed ports") << 171 << QStringList{"m:ports:4", "n:30", "m:ports:4", "n:-30"}
                                         << QStringList{"0b011e02e2"};
        QTest::newRow("172 0.003 s nothing") << 172 << QStringList{"", "n:30", "", "n:30", "n:0.003"} << QStringList{};
        QTest::newRow("957 buzzer") << 957 << QStringList{"m:buzzer:k_music", "s:k_castle_sky"} << QStringList{"1e0102"};
        QTest::newRow("959 D, break off") << 959 << QStringList{"m:cd:D", "m:magnet:k_break_off"}
                                          << QStringList{"161204"};
        QTest::newRow("959 C, absorb") << 959 << QStringList{"m:cd:C", "m:magnet:k_absorption"}
                                       << QStringList{"16120301"};
        // The "cd" menu gives port 3 for C and 4 for D, the index plus three. A text that is no
        // option has index -1 and so ends at port 2.
        QTest::newRow("959 no option gives port 2") << 959 << QStringList{"m:cd:X", "m:magnet:k_absorption"}
                                                    << QStringList{"16120201"};
        QTest::newRow("960 emoticon") << 960 << QStringList{"m:emoticon:e2", "m:cd:C", "m:cd:D"}
                                      << QStringList{"0e030402"};
        QTest::newRow("961 emoticon off") << 961 << QStringList{"m:cd:D", "m:cd:C"} << QStringList{"0e0403"};
        QTest::newRow("962 symbol rows") << 962 << QStringList{"s:1", "m:cd:D"}
                                         << QStringList{QString("161104 00") + ledSymbolHex("1")};
        QTest::newRow("963 custom") << 963 << QStringList{"s:ff,81", "m:cd:C"} << QStringList{"16110300ff81"};
        QTest::newRow("964 led off") << 964 << QStringList{"m:cd:D"} << QStringList{"0f04"};
        QTest::newRow("965 rgb") << 965 << QStringList{"m:cd:C", "n:1", "n:2", "n:3"} << QStringList{"160e03010203"};
        QTest::newRow("966 colour") << 966 << QStringList{"m:cd:D", "s:#102030"} << QStringList{"160e04102030"};
        QTest::newRow("967 light off") << 967 << QStringList{"m:cd:C"} << QStringList{"160e03"};
    }
    void tn4Frames() { compareFrames(); }

    void tn7Frames_data()
    {
        addFrameColumns();
        QTest::newRow("173 motor") << 173 << QStringList{"m:ports:2", "n:-20"} << QStringList{"0d02ec"};
        QTest::newRow("174 direction") << 174 << QStringList{"m:ports:1", "n:20", "m:rotation_direction:k_CW"}
                                       << QStringList{"0d01ec"};
        QTest::newRow("175 first option stops all") << 175 << QStringList{"m:motors:k_all"} << QStringList{"12"};
        // The lights and displays of this family use port 3 whatever the block says; the rows name
        // port 1 to show that it is ignored. The motor rows above do follow their menu.
        QTest::newRow("968 symbol on port 3") << 968 << QStringList{"s:1", "m:ports:1"}
                                              << QStringList{QString("161103 00") + ledSymbolHex("1")};
        QTest::newRow("969 custom on port 3") << 969 << QStringList{"s:1,2", "m:ports:1"} << QStringList{"161103000102"};
        QTest::newRow("970 off always port 3") << 970 << QStringList{"m:ports:1"} << QStringList{"0f03"};
        QTest::newRow("971 rgb") << 971 << QStringList{"m:ports:1", "n:4", "n:5", "n:6"} << QStringList{"160e03040506"};
        QTest::newRow("972 colour") << 972 << QStringList{"m:ports:1", "s:#0000FF"} << QStringList{"160e030000ff"};
        QTest::newRow("973 off") << 973 << QStringList{"m:ports:1"} << QStringList{"160e03"};
    }
    void tn7Frames() { compareFrames(); }

    void r9Frames_data()
    {
        addFrameColumns();
        const QStringList up = {"", "", "m:move_direction:k_direction_up", "n:50"};
        QTest::newRow("2418 move") << 2418 << up << QStringList{"0b013202ce"};
        QTest::newRow("2420 cycles") << 2420 << (up + QStringList{"n:1"}) << QStringList{"1b013202ce6003"};
        QTest::newRow("2422 stop") << 2422 << QStringList{} << QStringList{"0c0102"};
        QTest::newRow("2423 motor") << 2423 << QStringList{"m:ports:3", "n:99.9"} << QStringList{"0d0363"};
        QTest::newRow("2428 stop all") << 2428 << QStringList{"m:motors:k_all"} << QStringList{"12"};
        // Steering sends its frame five times, so the expected list holds five equal texts. The
        // speed 200 is limited to 100 (0x64) and the angle -300 to -120, 0xFF88, sent as "88ff".
        QTest::newRow("2429 angle -300") << 2429 << QStringList{"m:ports:1", "n:200", "n:-300"}
                                         << QStringList(QVector<QString>(5, "2501 6488ff").toList());
        QTest::newRow("2429 angle nan") << 2429 << QStringList{"m:ports:1", "n:20", "n:nan"}
                                        << QStringList(QVector<QString>(5, "250114").toList());
        QTest::newRow("2430 rotate") << 2430 << QStringList{"m:ports:2", "n:-200"} << QStringList{"26029c"};
        QTest::newRow("2431 torque") << 2431 << QStringList{} << QStringList{"64"};
        QTest::newRow("2433 symbol rows") << 2433 << QStringList{"s:1", "m:ports:2"}
                                          << QStringList{QString("161102 00") + ledSymbolHex("1")};
        QTest::newRow("2441 no-op") << 2441 << QStringList{} << QStringList{};
        QTest::newRow("2465 no-op") << 2465 << QStringList{} << QStringList{};
    }
    void r9Frames() { compareFrames(); }

    void steeringFramesShareOneSequence()
    {
        const int before = sim().receivedFrames().size();
        framesOf(2429, {"m:ports:1", "n:50", "n:30"});
        // Taken from the simulator directly instead of from the result of framesOf(), which cuts
        // off the sequence number. Comparing whole frames shows that the five copies share one
        // number.
        const QList<QByteArray> frames = sim().receivedFrames().mid(before);
        QCOMPARE(frames.size(), 5);
        for (const QByteArray &frame : frames)
            QCOMPARE(frame.toHex(), frames.first().toHex());
        QCOMPARE(sim().deviceState().servoAngles.value(1), 30);
    }

    void sensors_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QList<int>>("raw");
        QTest::addColumn<int>("port");
        QTest::addColumn<double>("expected");
        // Each row gives the sub-command, the raw values the simulator answers with, the port
        // expected in the request and the result. Analog readings become percentages of a full
        // scale that differs by sensor and family: 1600 of 3200 is 50 here, while the tn4 infrared
        // row reaches 50 with 1024 of 2048.
        QTest::newRow("2448 grey 1600") << 2448 << QStringList{"m:ports:2"} << 20 << QList<int>{1600} << 2 << 50.0;
        // The integrated sensor answers with five channels at once and is asked on port 5, with no
        // port argument used. Option o3 has index 2, so the third value is read: 1250 of 2500 is
        // 50.
        QTest::newRow("2450 integrated 1250") << 2450 << QStringList{"", "m:option:o3"} << 3
                                              << QList<int>{0, 0, 1250, 0, 0} << 5 << 50.0;
        QTest::newRow("2450 channel outside 0-4") << 2450 << QStringList{"", "m:option:nope"} << 3
                                                  << QList<int>{1250} << 5 << 0.0;
        QTest::newRow("2449 integrated bright") << 2449 << QStringList{"", "m:option:o5", "m:option:o1"} << 3
                                                << QList<int>{0, 0, 0, 0, 1501} << 5 << 1.0;
        QTest::newRow("2446 infrared 1024") << 2446 << QStringList{"m:ports:1"} << 1 << QList<int>{1024} << 1 << 50.0;
        QTest::newRow("2447 first option at 1000") << 2447 << QStringList{"m:ports:1", "m:option:o1"} << 20
                                                   << QList<int>{1000} << 1 << 0.0;
        QTest::newRow("2447 other option at 399") << 2447 << QStringList{"m:ports:1", "m:option:o2"} << 20
                                                  << QList<int>{399} << 1 << 1.0;
        // With the next row this marks the threshold: a raw value of 1000 does not count yet, 1001
        // does.
        QTest::newRow("2455 magnetic 1000") << 2455 << QStringList{"m:ports:1"} << 12 << QList<int>{1000} << 1 << 0.0;
        QTest::newRow("2455 magnetic 1001") << 2455 << QStringList{"m:ports:1"} << 12 << QList<int>{1001} << 1 << 1.0;
        QTest::newRow("2453 light") << 2453 << QStringList{"m:ports:3"} << 5 << QList<int>{320} << 3 << 10.0;
        QTest::newRow("2454 flame") << 2454 << QStringList{"m:ports:3"} << 8 << QList<int>{3200} << 3 << 100.0;
        // Raw values are signed: -32 of 3200 gives -1 and is not raised to 0.
        QTest::newRow("2456 volume") << 2456 << QStringList{"m:ports:3"} << 7 << QList<int>{-32} << 3 << -1.0;
        QTest::newRow("2457 analog") << 2457 << QStringList{"m:ports:3"} << 20 << QList<int>{1600} << 3 << 50.0;
        QTest::newRow("2444 touch") << 2444 << QStringList{"m:ports:1"} << 4 << QList<int>{1001} << 1 << 1.0;
        QTest::newRow("2445 infrared detect") << 2445 << QStringList{"m:ports:1"} << 1 << QList<int>{499} << 1 << 1.0;
        QTest::newRow("2451 ultrasonic") << 2451 << QStringList{"m:ports:1"} << 15 << QList<int>{77} << 1 << 77.0;
        QTest::newRow("2452 ultrasonic detect") << 2452 << QStringList{"m:ports:1"} << 15 << QList<int>{30} << 1 << 0.0;
        QTest::newRow("1066 touch on C") << 1066 << QStringList{"m:cd:C"} << 4 << QList<int>{1001} << 3 << 1.0;
        QTest::newRow("1067 infrared on D") << 1067 << QStringList{"m:cd:D"} << 1 << QList<int>{600} << 4 << 0.0;
        QTest::newRow("1068 infrared") << 1068 << QStringList{"m:cd:C"} << 1 << QList<int>{1024} << 3 << 50.0;
        QTest::newRow("1070 grey detect") << 1070 << QStringList{"m:cd:C", "m:option:o1"} << 20 << QList<int>{1001}
                                          << 3 << 1.0;
        QTest::newRow("1071 grey 1250") << 1071 << QStringList{"m:cd:C"} << 20 << QList<int>{1250} << 3 << 50.0;
        QTest::newRow("1072 ultrasonic") << 1072 << QStringList{"m:cd:D"} << 15 << QList<int>{12} << 4 << 12.0;
        QTest::newRow("1073 ultrasonic detect") << 1073 << QStringList{"m:cd:D"} << 15 << QList<int>{12} << 4 << 1.0;
        QTest::newRow("1074 light") << 1074 << QStringList{"m:cd:C"} << 5 << QList<int>{1024} << 3 << 50.0;
        // The temperature is a signed byte, so 0xF6 reads as -10. The humidity row uses the same
        // sub-command 13 with its own raw value.
        QTest::newRow("1075 byte 6 0xF6") << 1075 << QStringList{"m:cd:C"} << 13 << QList<int>{0xF6} << 3 << -10.0;
        QTest::newRow("1076 humidity") << 1076 << QStringList{"m:cd:D"} << 13 << QList<int>{55} << 4 << 55.0;
        QTest::newRow("1077 flame 1000") << 1077 << QStringList{"m:cd:C"} << 8 << QList<int>{1000} << 3 << 50.0;
        QTest::newRow("1078 magnetic") << 1078 << QStringList{"m:cd:C"} << 12 << QList<int>{1001} << 3 << 1.0;
        QTest::newRow("1079 volume") << 1079 << QStringList{"m:cd:C"} << 7 << QList<int>{1024} << 3 << 50.0;
        QTest::newRow("1080 analog") << 1080 << QStringList{"m:cd:C"} << 20 << QList<int>{2048} << 3 << 100.0;
        QTest::newRow("1081 touch on 3") << 1081 << QStringList{"m:ports:1"} << 4 << QList<int>{1001} << 3 << 1.0;
        QTest::newRow("1082 ultrasonic on 3") << 1082 << QStringList{} << 15 << QList<int>{0xFF00} << 3 << 0.0;
        QTest::newRow("1083 detect on 3") << 1083 << QStringList{} << 15 << QList<int>{45} << 3 << 0.0;
    }
    void sensors()
    {
        QFETCH(int, id);
        QFETCH(QStringList, args);
        QFETCH(int, sub);
        QFETCH(QList<int>, raw);
        QFETCH(int, port);
        QFETCH(double, expected);
        sim().setSensorValues(sub, raw);
        // Set to a value no row expects, so a result that was never written cannot pass.
        double value = -1;
        const QStringList frames = framesOf(id, args, &value, nullptr, 1);
        QCOMPARE(frames.size(), 1);
        // Checks command, sub-command and port only, the first three of the compared bytes. The
        // example with sub-command 20 and port 2 reads "161402".
        QCOMPARE(frames.first().left(6), QString::asprintf("16%02x%02x", sub, port));
        QCOMPARE(value, expected);
    }

    // A reply for another sub-command, or none, is no usable reply: the row's own default.
    void unusableReplies_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<double>("expected");
        // A well-formed reply frame that answers sub-command 8, which none of the rows here ask
        // for, and carries 0xE8 0x03, 1000 with the low byte first. A routine that ignored the
        // sub-command would have non-zero data to read instead of falling back to its default. The
        // bytes are set before finishFrame() closes the frame.
        QByteArray otherEcho = protocol::makeFrame(0x16);
        otherEcho[3] = 8;
        otherEcho[5] = char(0xE8);
        otherEcho[6] = 0x03;
        otherEcho = protocol::finishFrame(otherEcho, false);
        QTest::newRow("1074 another echo") << 1074 << otherEcho << 0.0;
        QTest::newRow("1075 another echo") << 1075 << otherEcho << 0.0;
        QTest::newRow("2453 another echo") << 2453 << otherEcho << 0.0;
        // Measuring blocks fall back to 0, while the obstacle blocks fall back to 1: with no
        // usable reading they report that something is there.
        QTest::newRow("2445 another echo is an obstacle") << 2445 << otherEcho << 1.0;
        QTest::newRow("1073 no reply is an obstacle") << 1073 << QByteArray() << 1.0;
        QTest::newRow("2450 no reply") << 2450 << QByteArray() << 0.0;
    }
    void unusableReplies()
    {
        QFETCH(int, id);
        QFETCH(QByteArray, reply);
        QFETCH(double, expected);
        CannedPeer peer(reply);
        QVERIFY(fixture::linkTo(peer.port()));
        ScriptProgram program(familyMenu);
        const ScriptBlock *block = blockWith(program, id, {"m:cd:C", "m:option:o1"});
        double value = -1;
        // The block runs on another thread while the canned peer, created in this one, answers it.
        // The result is written through a reference, so it may be read only after runOffThread()
        // has returned.
        runOffThread([&] {
            bleCommThread thread;
            value = thread.execute(block);
        });
        // Has to come before the comparison. QCOMPARE leaves the function when it fails, and the
        // later tests would then still be linked to a peer that no longer exists.
        QVERIFY(fixture::linkTo(m_port));
        QCOMPARE(value, expected);
    }

    void hatsWithNothingBelowReturnAtOnce_data()
    {
        QTest::addColumn<int>("id");
        for (int id : {1311, 1312, 1313, 1314, 1315, 2458, 2459, 2460})
            QTest::addRow("%d", id) << id;
    }
    void hatsWithNothingBelowReturnAtOnce()
    {
        QFETCH(int, id);
        // With no block attached there is nothing to run, so the hat must return without even
        // asking its sensor. Were it to wait for the sensor, this call would not come back.
        QCOMPARE(framesOf(id, {"m:cd:C"}), QStringList{});
    }

    void hatRunsItsBlocksWhileTheSensorHolds()
    {
        // 2000 lies above the touch threshold of 1000, so the condition holds for the whole test
        // and the hat goes on repeating.
        sim().setSensorValue(4, 2000);
        ScriptProgram program(familyMenu);
        ScriptBlock *hat = blockWith(program, 1314, {});
        hat->next = blockWith(program, 970, {});
        const int before = sim().receivedFrames().size();
        bleCommThread thread;
        runOffThread([&] {
            // Since the sensor never lets go, the stop request is what ends execute(). It comes
            // from a second thread after 300 ms, because the thread running the hat is busy inside
            // it. That second thread is joined before it is deleted.
            QThread *stopper = QThread::create([&thread] {
                QThread::msleep(300);
                thread.requestStop();
            });
            stopper->start();
            thread.execute(hat);
            stopper->wait();
            delete stopper;
        });
        const QList<QByteArray> frames = sim().receivedFrames().mid(before);
        // One round is a sensor request and the light-off frame of the attached block, so four
        // frames prove that the hat came round at least twice. The next lines check the order
        // within the first round, both on port 3.
        QVERIFY(frames.size() >= 4);
        QCOMPARE(frames.at(0).mid(2, 3).toHex(), QByteArray("160403"));
        QCOMPARE(frames.at(1).mid(2, 3).toHex(), QByteArray("0f0300"));
    }

    void r3Frames_data()
    {
        addFrameColumns();
        // The third byte counts the bytes after it up to the line end 0x0A: here 6. The value 300
        // goes out as its low byte 0x2C, and -90 as two bytes, low byte first, "a6ff". In the next
        // row an option that does not exist is sent as index -1, 0xFF.
        QTest::newRow("922 mecanum move") << 922 << QStringList{"n:300", "n:-90"} << QStringList{"717a0600026b2ca6ff0a"};
        QTest::newRow("923 mecanum rotate, no option") << 923 << QStringList{"m:option:x", "n:20"}
                                                       << QStringList{"717a0500026cff140a"};
        QTest::newRow("2358 encoder") << 2358 << QStringList{"m:option:o1", "m:ports:2", "n:-150"}
                                      << QStringList{"717a0600020c01029c0a"};
        QTest::newRow("2359 dc") << 2359 << QStringList{"m:option:o2", "m:ports:1", "n:50"}
                                 << QStringList{"717a060002350201320a"};
        QTest::newRow("2364 fast servo sends nothing") << 2364 << QStringList{} << QStringList{};
        // The steps are limited to 100000, 0x000186A0, and sent as four bytes, low byte first.
        QTest::newRow("2365 steps 250000") << 2365 << QStringList{"m:ports:1", "n:50", "n:250000"}
                                           << QStringList{"717a0900022801 32a08601000a"};
        QTest::newRow("2366 magnet") << 2366 << QStringList{"m:ports:2", "m:option:o2"} << QStringList{"717a0500023a02020a"};
        QTest::newRow("2367 digital") << 2367 << QStringList{"m:ports:2", "m:option:o1"} << QStringList{"717a0500021e02010a"};
        QTest::newRow("2368 emotion") << 2368 << QStringList{"m:emoticon:e3", "m:ports:1", "m:ports:2"}
                                      << QStringList{"717a060002290301020a"};
        QTest::newRow("2369 emotion off") << 2369 << QStringList{"m:ports:1", "m:ports:2"}
                                          << QStringList{"717a0500022a01020a"};
        QTest::newRow("2370 symbol") << 2370 << QStringList{"s:300", "m:ports:1"} << QStringList{"717a0500022b2c010a"};
        // The rows always fill eight bytes, with zeros after the given ones, and the port follows
        // them. In the action family the port comes before the rows.
        QTest::newRow("2371 two rows") << 2371 << QStringList{"s:0xFF,0x81", "m:ports:3"}
                                       << QStringList{"717a0c00022cff81000000000000 03 0a"};
        QTest::newRow("2372 matrix off") << 2372 << QStringList{"m:ports:3"} << QStringList{"717a0400022d030a"};
        QTest::newRow("2373 12345 sends 9999") << 2373 << QStringList{"m:ports:1", "n:12345"}
                                               << QStringList{"717a080002380 10f2700000a"};
        QTest::newRow("2374 clear tube") << 2374 << QStringList{"m:ports:1"} << QStringList{"717a04000239010a"};
        QTest::newRow("2375 rgb limited") << 2375 << QStringList{"m:ports:1", "n:300", "n:-5", "n:nan"}
                                          << QStringList{"717a0700021201ff00000a"};
        QTest::newRow("2376 colour") << 2376 << QStringList{"m:ports:1", "m:option:o4"} << QStringList{"717a05000213 01040a"};
        QTest::newRow("2377 light off") << 2377 << QStringList{"m:ports:2"} << QStringList{"717a04000208020a"};
        // The option's index is sent as it is, so o1 gives 0. The colour row above sends the index
        // plus one, with o4 as 4.
        QTest::newRow("2378 integrated led, index itself") << 2378
                                                           << QStringList{"m:ports:1", "m:option:o1", "n:1", "n:2", "n:3"}
                                                           << QStringList{"717a0800023b0100010203 0a"};
        // The position on the strip is limited to 60, so 99 is sent as 0x3C.
        QTest::newRow("2379 strip") << 2379 << QStringList{"m:ports:1", "n:99", "n:1", "n:2", "n:3"}
                                    << QStringList{"717a0800023c013c010203 0a"};
        QTest::newRow("2519 ai light") << 2519 << QStringList{"m:ports:1", "m:option:o2"}
                                       << QStringList{"717a060001 6a017f020a"};
    }
    void r3Frames()
    {
        QFETCH(int, id);
        QFETCH(QStringList, args);
        QFETCH(QStringList, expected);
        // The simulator records a variable frame up to the bytes its length counts, without the line end.
        QStringList wanted;
        for (const QString &frame : expected)
            wanted << QString(frame).remove(' ').chopped(2);
        QCOMPARE(framesOf(id, args, nullptr, nullptr, wanted.size()), wanted);
    }

    // Every read of the r3 family: its device id and payload, with port menu "2" and option "o3".
    void r3Reads_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("device");
        QTest::addColumn<QString>("payload");
        // The payload shows which arguments a read uses: "02" is the port, "0203" the port and the
        // option, "03" the option alone, and an empty text means that the request carries no data.
        const QList<std::tuple<int, int, QString>> reads = {
            {2381, 201, "0203"}, {2382, 202, "02"},   {2383, 226, "03"},   {2384, 203, "02"},   {2385, 204, "02"},
            {2386, 205, "02"},   {2387, 206, "02"},   {2388, 207, "02"},   {2389, 209, "02"},   {2390, 210, "02"},
            {2391, 212, "02"},   {2392, 211, "02"},   {2393, 224, "02"},   {2394, 213, "02"},   {2395, 214, ""},
            {2396, 215, "02"},   {2397, 217, "0203"}, {2398, 218, "02"},   {2399, 218, "02"},   {2400, 219, "0203"},
            {2401, 220, "0203"}, {2402, 221, "02"},   {2403, 222, "02"},   {2404, 223, "02"},   {2407, 231, "02"},
            {2408, 231, "02"},   {2409, 232, "02"},   {2516, 234, "0203"}, {2517, 234, "0203"}, {2518, 234, "0201"},
        };
        for (const auto &read : reads)
            QTest::addRow("%d", std::get<0>(read)) << std::get<0>(read) << std::get<1>(read) << std::get<2>(read);
    }
    void r3Reads()
    {
        QFETCH(int, id);
        QFETCH(int, device);
        QFETCH(QString, payload);
        const QByteArray bytes = QByteArray::fromHex(payload.toLatin1());
        // Reads carry 1 where the setting frames above carry 2. The last byte, the line end, is
        // cut off because the simulator does not record it.
        const QString frame = QString::fromLatin1(protocol::makeVarFrame(1, device, bytes).toHex()).chopped(2);
        QCOMPARE(framesOf(id, {"m:ports:2", "m:option:o3", "m:option:o3"}, nullptr, nullptr, 1), QStringList{frame});
    }

    // The waited and retried requests, against a peer that acknowledges at once.
    void r3AcknowledgedRequests_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("frame");
        // Zero is raised to 1, 300 limited to 100 and -200 to -150, which goes out low byte first
        // as "6aff". The peer keeps the raw bytes, so the line end 0x0A stays in these expected
        // frames.
        QTest::newRow("2360 limits") << 2360 << QStringList{"n:0", "n:300", "n:-200"}
                                     << QByteArray("717a08000236016 46aff010a").replace(' ', "");
        QTest::newRow("2361 smart servo") << 2361 << QStringList{"n:31", "n:-300"}
                                          << QByteArray("717a060002371e9c010a");
        QTest::newRow("2362 id 3 to 7") << 2362 << QStringList{"n:3", "n:7"} << QByteArray("717a06000266030701 0a").replace(' ', "");
        QTest::newRow("2363 servo") << 2363 << QStringList{"m:ports:1", "n:50", "n:200"}
                                    << QByteArray("717a0700020b0132b4010a");
        QTest::newRow("2380 beep") << 2380 << QStringList{"m:pitch:p2", "m:beat:b3"} << QByteArray("717a0600023d0203010a");
    }
    void r3AcknowledgedRequests()
    {
        QFETCH(int, id);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, frame);
        // A short acknowledgement that the peer sends in answer to the request, so that the block
        // has no reason to send it again.
        CannedPeer peer("qz\x01\x01\r\n");
        QVERIFY(fixture::linkTo(peer.port()));
        ScriptProgram program(familyMenu);
        const ScriptBlock *block = blockWith(program, id, args);
        QElapsedTimer clock;
        clock.start();
        runOffThread([&] {
            bleCommThread thread;
            thread.execute(block);
        });
        QVERIFY(clock.elapsed() < 2500);
        QVERIFY(fixture::linkTo(m_port));
        // The whole received stream is compared, so a repeated request would show up as a second
        // copy of the frame.
        QCOMPARE(peer.received.toHex(), frame);
    }

    void r3Replies_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<double>("expected");
        // The value starts at byte 3 and is a four-byte float, low byte first: 00 00 48 42 is
        // 0x42480000, which is 50. A reply too short to hold it gives 0, as the next row shows.
        QTest::newRow("2389 float 50") << 2389 << QByteArray::fromHex("717a04000048420d0a") << 50.0;
        QTest::newRow("2389 short") << 2389 << QByteArray::fromHex("717a0400") << 0.0;
        // The flag is in byte 3, but the reply must have at least five bytes. The four-byte reply
        // in the next row holds the same flag and still gives 0.
        QTest::newRow("2381 5-byte flag 1") << 2381 << QByteArray::fromHex("717a040100") << 1.0;
        QTest::newRow("2381 4-byte reply") << 2381 << QByteArray::fromHex("717a0401") << 0.0;
        QTest::newRow("2381 flag 0") << 2381 << QByteArray::fromHex("717a040000") << 0.0;
        QTest::newRow("2382 int -2") << 2382 << QByteArray::fromHex("717a04feffffff0d0a") << -2.0;
        // The block is asked about option o3, whose index is 2. It gives 1 when the reply names
        // that same index and 0 for another one.
        QTest::newRow("2408 colour index 2") << 2408 << QByteArray::fromHex("717a0402000000") << 1.0;
        QTest::newRow("2408 colour index 1") << 2408 << QByteArray::fromHex("717a0401000000") << 0.0;
    }
    void r3Replies()
    {
        QFETCH(int, id);
        QFETCH(QByteArray, reply);
        QFETCH(double, expected);
        CannedPeer peer(reply);
        QVERIFY(fixture::linkTo(peer.port()));
        ScriptProgram program(familyMenu);
        const ScriptBlock *block = blockWith(program, id, {"m:ports:1", "m:option:o3"});
        double value = -1;
        runOffThread([&] {
            bleCommThread thread;
            value = thread.execute(block);
        });
        QVERIFY(fixture::linkTo(m_port));
        QCOMPARE(value, expected);
    }

    void r3WithoutFrames()
    {
        double value = -1;
        // These blocks work without the controller, so no frame may appear. The first compares its
        // number with the code of an image; the expected result is worked out from the same
        // CodeGen table, so the test does not fix the code itself.
        QCOMPARE(framesOf(2410, {"n:3", "", "s:3"}, &value), QStringList{});
        QCOMPARE(value, double(CodeGen::imageCode("3") == 3));
        QCOMPARE(framesOf(2406, {}, &value), QStringList{});
        QCOMPARE(value, 0.0);
        QCOMPARE(framesOf(2405, {}, &value), QStringList{});
        QVERIFY(value >= 0.0 && value < 1.0);
    }

    // What the frames left on the simulated robot.
    void simulatorKeepsTheRobotsState()
    {
        framesOf(100, {"m:ports:2", "n:-40"});
        framesOf(115, {"s:1,2,3,4,5,6,7,8", "m:ports:4"});
        framesOf(122, {"m:ports:1", "n:1", "n:2", "n:3"});
        framesOf(107, {"m:ports:3", "m:magnet:k_absorption"});
        // A copy taken before the stop-all below, which is why the last check asks the simulator
        // again. The power -40 checked here makes the later 0 meaningful: it can only come from
        // the stop.
        const ControllerSim::DeviceState state = sim().deviceState();
        QCOMPARE(state.motorPowers.value(2), -40);
        // The frame has room for twelve rows and eight were given, so just the first eight bytes
        // are compared.
        QCOMPARE(state.ledRows.value(4).left(8).toHex(), QByteArray("0102030405060708"));
        QCOMPARE(state.rgbLights.value(1), 0x010203u);
        QCOMPARE(state.magnets.value(3), 1);
        framesOf(104, {"m:motors:k_all"});
        QCOMPARE(sim().deviceState().motorPowers.value(2), 0);
    }

private:
    // Builds the expected pattern from the symbol table itself. The symbol rows therefore check
    // how a pattern is placed in the frame, not whether the pattern is the right one. Each
    // comma-separated hex word gives its low byte as two digits.
    static QString ledSymbolHex(const QString &p_id)
    {
        QString hex;
        for (const QString &row : ledSymbolEntry(p_id).rows.split(','))
            hex += QString::asprintf("%02x", row.trimmed().toUInt(nullptr, 16) & 0xFF);
        return hex;
    }
};

// Starts a core application without a GUI, which is enough for sockets and timers. The moc file
// has to be included after the class, as the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestFamilies)
#include "tst_families.moc"
