/*
 * Feeds small block programs, written as JSON rows, through the snapshot builder and a
 * ScriptRunner, then checks what they leave behind. Calculation rows are judged by the shared
 * variable "r", which is read after the run. Frame rows compare the bytes the simulator recorded
 * since a count taken before the run, and the hat rows do the same around a manual stop. All rows
 * share one simulator process and one link set up in initTestCase, so the sensor values given
 * there decide what the reporter blocks read.
 */
#include "onlinefixture.h"

#include "argvalidator.h"
#include "blockcatalog.h"
#include "commonhelper.h"
#include "program.h"
#include "programjson.h"
#include "protocol.h"
#include "scriptrunner.h"
#include "scriptsnapshot.h"
#include "simprocess.h"
#include "trtext.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {

// Scripts written as the project file holds them, with ' for " to keep the rows short.
Program programOf(QString p_scripts)
{
    // The parameter is a by-value copy, so the quotes can be replaced in place. A text inside a
    // row therefore cannot contain an apostrophe. A row that is not valid JSON parses to an empty
    // document and gives a program without scripts.
    const QJsonArray stacks = QJsonDocument::fromJson(p_scripts.replace('\'', '"').toUtf8()).array();
    Program program;
    for (const QJsonValue &stack : stacks) {
        ProgramScript script;
        script.blocks = ProgramJson::readStack(stack.toArray(), 3);
        program.scripts.push_back(script);
    }
    return program;
}

// Bytes 2 to 17 of a 20-byte frame, the part a block decides.
QByteArray body(const QByteArray &p_frame)
{
    // Sixteen bytes become 32 lower-case hex digits, so expected values must be in lower case too.
    // The two lead bytes, the sequence number at 18 and the checksum at 19 are left out and
    // checked separately.
    return p_frame.mid(2, 16).toHex();
}

// Lets a row list just the leading bytes: "0d 02 9c" becomes "0d029c" followed by 26 zeros, which
// also asserts that the unused bytes of the frame are zero. Spaces are for reading and may stand
// anywhere.
QByteArray padded(QByteArray p_hex)
{
    p_hex.replace(' ', "");
    return p_hex.leftJustified(32, '0');
}

}  // namespace

// Whole programs, read from their file form, run by the canvas's runner against the
// simulated controller in its own process: the values scripts compute and the frames
// their blocks send.
class TestProgramCases : public QObject
{
    Q_OBJECT

private:
    // Runs every start script of the program to its end; false when it does not end.
    bool runToEnd(const QString &p_scripts, int p_timeoutMs = 10000)
    {
        // The snapshot is built with the start hats for controller type 1, so a script under
        // another kind of hat does not count as started.
        const auto program = ScriptSnapshot::build(programOf(p_scripts), ScriptRunner::startHatIds(1));
        ScriptRunner runner;
        // The return value is the number of scripts started. Zero means that no hat matched, and
        // waiting would then let a broken row pass as a finished run.
        if (runner.runProgram(program) == 0)
            return false;
        QElapsedTimer clock;
        clock.start();
        // qWait keeps the event loop turning, which the runner's signals and thread clean-up need.
        // Lingering threads are waited for as well, so that one row's leftovers do not run into
        // the next, but the result depends on isRunning alone.
        while ((runner.isRunning() || runner.lingeringCount() > 0) && clock.elapsed() < p_timeoutMs)
            QTest::qWait(5);
        return !runner.isRunning();
    }

    SimProcess m_sim;

private slots:
    void initTestCase()
    {
        // The texts, validators, block catalog and primitives are process-wide tables, filled once
        // here before the first program is read or run.
        TRText::instance()->init();
        ArgValidator::registerAll();
        BlockCatalog::init();
        primitives::initPrimitives();
        // The number before "=" is the sensor byte of the query frames below: 5 is asked with "16
        // 05", 13 with "16 0d", 15 with "16 0f" and 3 with "16 03". 65280 is 0xFF00, and sensor 3
        // answers with five probe values.
        QVERIFY(m_sim.start({"--sensor", "5=2000", "--sensor", "13=-10", "--sensor", "15=65280", "--sensor",
                             "3=100,2000,300,1600,500"}));
        QVERIFY(fixture::linkTo(m_sim.port()));
    }

    void values_data()
    {
        QTest::addColumn<QString>("scripts");
        QTest::addColumn<float>("expected");
        // Each program leaves its result in the variable "r".
        const auto set = [](const QString &p_value) {
            // Rows that expect 0 or add to "r" follow rows that left it nonzero, so they also rely
            // on every run starting with its variables cleared.
            return QStringLiteral("[[['main',''],['setVar:to:','','r',%1]]]").arg(p_value);
        };
        QTest::newRow("7 mod 3") << set("['math_modulo','','7','3']") << 1.0f;
        // The result takes the sign of the dividend, as C's % does; a floored modulo would give 2.
        QTest::newRow("-7 mod 3") << set("['math_modulo','','-7','3']") << -1.0f;
        // Both operands are cut to whole numbers first: 7 mod 3 is 1. A floating remainder would
        // give 0.1, and rounding first would give 8 mod 4, which is 0.
        QTest::newRow("7.9 mod 3.9") << set("['math_modulo','','7.9','3.9']") << 1.0f;
        QTest::newRow("round 2.5") << set("['math_round','','2.5']") << 3.0f;
        // Halves round away from zero, so -2.5 gives -3 and not -2.
        QTest::newRow("round -2.5") << set("['math_round','','-2.5']") << -3.0f;
        QTest::newRow("random 3 to 3") << set("['dataRandom','','3','3']") << 3.0f;
        QTest::newRow("text as number reads 0") << set("['+','','abc','2']") << 2.0f;
        // Both texts read as the number 0, so the comparison is 0 == 0.
        QTest::newRow("two texts compare equal") << set("['==','','apple','pear']") << 1.0f;
        // An exact comparison in double precision would fail here, because 0.1 + 0.2 is slightly
        // more than 0.3 there.
        QTest::newRow("0.1 + 0.2 = 0.3") << set("['==','',['+','','0.1','0.2'],'0.3']") << 1.0f;
        QTest::newRow("-1 < 2") << set("['<','','-1','2']") << 1.0f;
        QTest::newRow("2 > 2") << set("['>','','2','2']") << 0.0f;
        // The logic operators take a nonzero operand as true, so 0.3 counts here although the "if
        // 0.3" row below does not run its body.
        QTest::newRow("0.3 and 5") << set("['&&','',['+','','0.3','0'],['+','','5','0']]") << 1.0f;
        QTest::newRow("not 0") << set("['!','',['+','','0','0']]") << 1.0f;
        QTest::newRow("sqrt 16") << set("['math_mathOp','','k_sqrt','16']") << 4.0f;
        QTest::newRow("abs -2.5") << set("['math_mathOp','','k_abs','-2.5']") << 2.5f;
        QTest::newRow("pow10 2") << set("['math_mathOp','','k_pow10','2']") << 100.0f;
        QTest::newRow("7 / 2") << set("['/','','7','2']") << 3.5f;
        QTest::newRow("change of an unset variable")
            << "[[['main',''],['changeVar:by:','','r','2.5'],['changeVar:by:','','r','-1']]]" << 1.5f;

        // Wraps a control block whose body adds 1 to "r", so the expected value is the number of
        // times the body ran. The replace works on a copy because QString::replace changes the
        // string it is called on.
        const auto count = [](const QString &p_control) {
            return QStringLiteral("[[['main',''],%1]]")
                .arg(QString(p_control).replace("BODY", "[['changeVar:by:','','r','1']]"));
        };
        // Counts are truncated, not rounded: 2.9 runs twice, and the sum 1.5 + 1.6 = 3.1 further
        // down runs three times. Negative counts and texts run nothing.
        QTest::newRow("repeat 2.9") << count("['controlFor','','2.9',BODY]") << 2.0f;
        QTest::newRow("repeat -1") << count("['controlFor','','-1',BODY]") << 0.0f;
        QTest::newRow("repeat 0") << count("['controlFor','','0',BODY]") << 0.0f;
        QTest::newRow("repeat a text") << count("['controlFor','','three',BODY]") << 0.0f;
        QTest::newRow("repeat a sum") << count("['controlFor','',['+','','1.5','1.6'],BODY]") << 3.0f;
        // The next rows fix the threshold of a condition: 0.3 and 0.5 are false for if and while,
        // 0.6 is true.
        QTest::newRow("if 0.3") << count("['controlIf','',['+','','0.3','0'],BODY]") << 0.0f;
        QTest::newRow("if 0.6") << count("['controlIf','',['+','','0.6','0'],BODY]") << 1.0f;
        QTest::newRow("if/else 0.5 takes else")
            << count("['controlIfElse','',['+','','0.5','0'],[],BODY]") << 1.0f;
        QTest::newRow("while 0.5 runs nothing") << count("['controlWhile','',['+','','0.5','0'],BODY]") << 0.0f;
        // The condition is tested before each pass. At r = 3 the test 3 > 3 is still false, so the
        // body runs once more and leaves 4.
        QTest::newRow("repeat until r > 3")
            << count("['controlUntil','',['>','',['readVariable','','r'],'3'],BODY]") << 4.0f;
        // Exactly 0.5 already satisfies an until, whereas it is false for if and while. The "wait
        // until 0.5" row expects the same, so the two kinds of condition cannot share one
        // comparison.
        QTest::newRow("repeat until 0.5 runs nothing")
            << count("['controlUntil','',['+','','0.5','0'],BODY]") << 0.0f;
        // The break leaves the enclosing loop and not just the if: r reaches 3, the loop ends, and
        // the block after it adds 100.
        QTest::newRow("break in an if ends the repeat, the next block runs")
            << "[[['main',''],['controlFor','','10',[['changeVar:by:','','r','1'],"
               "['controlIf','',['==','',['readVariable','','r'],'3'],[['controlBreak','']]]]],"
               "['changeVar:by:','','r','100']]]"
            << 103.0f;
        QTest::newRow("break ends forever")
            << "[[['main',''],['controlForever','',[['changeVar:by:','','r','1'],"
               "['controlIf','',['>','',['readVariable','','r'],'4'],[['controlBreak','']]]]]]]"
            << 5.0f;
        QTest::newRow("wait until 0.5 ends at once")
            << "[[['main',''],['controlWaitUntil','',['+','','0.5','0']],['setVar:to:','','r','1']]]" << 1.0f;
        // Both scripts run at the same time and share variables. The 0.1 s wait makes the second
        // script really wait for x instead of finding it already set.
        QTest::newRow("another script's variable")
            << "[[['main',''],['controlWait','','0.1'],['setVar:to:','','x','5']],"
               "[['main',''],['controlWaitUntil','',['==','',['readVariable','','x'],'5']],"
               "['setVar:to:','','r',['readVariable','','x']]]]"
            << 5.0f;

        // Procedures: number and boolean parameters bound, a text one reads 0.
        const QString define = "['procDef','','add %n %b %s',['n','flag','word'],['1','false',''],false],"
                               "['changeVar:by:','','r',['getParam','','n','r']],"
                               "['changeVar:by:','','r',['*','',['getParam','','flag','b'],'10']],"
                               "['changeVar:by:','','r',['*','',['getParam','','word','r'],'100']]";
        // The body adds n, flag times 10 and word times 100: 2.5 + 1 * 10 + 0 * 100 = 12.5.
        // Reading the argument 7 as a number would give 712.5.
        QTest::newRow("procedure parameters")
            << "[[" + define + "],[['main',''],['call','','add %n %b %s','2.5',['true',''],'7']]]" << 12.5f;
        QString fewerNames = define;
        fewerNames.replace("['n','flag','word']", "['n','flag']");
        QTest::newRow("a definition with fewer parameters than the call's arguments does nothing")
            << "[[" + fewerNames + "],[['main',''],['call','','add %n %b %s','2.5',['true',''],'7']]]" << 0.0f;
        // Each level adds k before and after its inner call: 3 + 2 + 1 on the way down and 1 + 2 +
        // 3 on the way back make 12. If the inner call overwrote k, the additions after it would
        // be lost.
        QTest::newRow("recursion sees its own level")
            << "[[['procDef','','down %n',['k'],['1'],false],"
               "['controlIf','',['>','',['getParam','','k','r'],'0'],"
               "[['changeVar:by:','','r',['getParam','','k','r']],"
               "['call','','down %n',['-','',['getParam','','k','r'],'1']],"
               "['changeVar:by:','','r',['getParam','','k','r']]]]],"
               "[['main',''],['call','','down %n','3']]]"
            << 12.0f;
        QTest::newRow("the first of two definitions runs")
            << "[[['procDef','','twice',[],[],false],['setVar:to:','','r','1']],"
               "[['procDef','','twice',[],[],false],['setVar:to:','','r','2']],"
               "[['main',''],['call','','twice']]]"
            << 1.0f;
        QTest::newRow("timer right after the start")
            << "[[['main',''],['setVar:to:','','r',['<','',['sensor_timer_so',''],'0.2']]]]" << 1.0f;
    }
    void values()
    {
        QFETCH(QString, scripts);
        QFETCH(float, expected);
        QVERIFY(runToEnd(scripts));
        QCOMPARE(bleCommThread::variable("r"), expected);
    }

    void divisionByZeroIsInfinite()
    {
        QVERIFY(runToEnd("[[['main',''],['setVar:to:','','r',['/','','1','0']]]]"));
        // isinf accepts both infinities, so the sign needs a check of its own.
        QVERIFY(std::isinf(bleCommThread::variable("r")));
        QVERIFY(bleCommThread::variable("r") > 0);
    }

    // The frames representative blocks send, bytes 2 to 17, and what their reporters read back.
    void frames_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QList<QByteArray>>("expected");
        QTest::addColumn<float>("result");
        // The speed is limited to -100 and sent as a signed byte: 256 - 100 = 156 = 0x9c. Port
        // letters become numbers, with B as 2.
        QTest::newRow("motor -150 on port B")
            << "['action_motor_so','','B','-150']" << QList<QByteArray>{"0d 02 9c"} << 0.0f;
        // The two motors turn in opposite directions, 0x32 for 50 and 0xce for -50. The distance
        // goes low byte first: "6003" is 0x0360 = 864 for one full turn.
        QTest::newRow("move up 360 degrees")
            << "['action_move_distance_ipad_zippa','','A','B','k_direction_up','50','360']"
            << QList<QByteArray>{"1b 01 32 02 ce 6003"} << 0.0f;
        // The distances are 2 * 864 = 1728 (0x06c0) and 4 * 864 = 3456 (0x0d80). The motor with
        // half the way gets half the speed, 25 (0x19), so both have the same time to cover.
        QTest::newRow("double turns 2 and 4")
            << "['action_move_double_cycles_zippa','','A','2','B','4','50']"
            << QList<QByteArray>{"20 01 19 c006 02 ce 800d"} << 0.0f;
        // The colour value is not limited: 300 is 0x12c and just its low byte 0x2c is sent.
        QTest::newRow("RGB red 300")
            << "['action_light_RGB_zippa','','C','300','2','3']" << QList<QByteArray>{"16 0e 03 2c 02 03"} << 0.0f;
        QTest::newRow("buzzer alarm ambulance")
            << "['action_buzzer_zippa','','k_alarm','k_ambulance']" << QList<QByteArray>{"1e 02 02"} << 0.0f;
        QTest::newRow("stop all motors") << "['action_stopmoto_zippa','','k_all']" << QList<QByteArray>{"12"} << 0.0f;
        // Two frames are expected, in this order. The second carries the speed limited to 100
        // (0x64) and the time in whole milliseconds: 1234.5 is cut to 1234 = 0x04d2, low byte
        // first.
        QTest::newRow("timed patrol 1.2345 s at 150")
            << "['patrolline_time_zippa','','150','1.2345']" << QList<QByteArray>{"24 02", "24 02 64 d204"} << 0.0f;
        QTest::newRow("light 2000 reads 50")
            << "['setVar:to:','','r',['sensor_light_so','','2']]" << QList<QByteArray>{"16 05 02"} << 50.0f;
        // The reply byte has to be read as signed, since 0xF6 unsigned would be 246.
        QTest::newRow("temperature 0xF6 reads -10")
            << "['setVar:to:','','r',['sensor_temperature_so','','3']]" << QList<QByteArray>{"16 0d 03 01"}
            << -10.0f;
        // Temperature and humidity ask the same sensor number and differ in the last byte. The
        // simulator holds one value for that number, hence -10 here too.
        QTest::newRow("humidity asks with byte 5 = 0")
            << "['setVar:to:','','r',['sensor_humidity_so','','4']]" << QList<QByteArray>{"16 0d 04 00"}
            << -10.0f;
        QTest::newRow("ultrasonic 0xFF00 reads 0")
            << "['setVar:to:','','r',['sensor_ultrasonic_zippa','','B']]" << QList<QByteArray>{"16 0f 02"} << 0.0f;
        QTest::newRow("ultrasonic 0xFF00 is an obstacle")
            << "['setVar:to:','','r',['sensor_ultrasonic_detect_zippa','','D']]" << QList<QByteArray>{"16 0f 04"}
            << 1.0f;
        // The probe number is not part of the query; the block picks its value from the five in
        // the reply. The third probe holds 300, which reads as 12, and the fourth holds 1600,
        // which is above the 1500 of the next row.
        QTest::newRow("integrated grey, third probe, on port 5")
            << "['setVar:to:','','r',['sensor_integration_gray_so','','5','3']]" << QList<QByteArray>{"16 03 05"}
            << 12.0f;
        QTest::newRow("integrated grey detection, fourth probe above 1500")
            << "['setVar:to:','','r',['sensor_integ_gray_detect_std','','5','4','k_black_line']]"
            << QList<QByteArray>{"16 03 05"} << 1.0f;
    }
    void frames()
    {
        QFETCH(QString, block);
        QFETCH(QList<QByteArray>, expected);
        QFETCH(float, result);
        // The simulator keeps the frames of earlier rows, so a row looks at what was added after
        // this count.
        const int before = m_sim.frames().size();
        QVERIFY(runToEnd("[[['main','']," + block + "]]"));
        // A script can end before the other process has reported its last frame, so the count is
        // polled.
        QTRY_COMPARE_WITH_TIMEOUT(m_sim.frames().size(), before + expected.size(), 2000);
        const QList<QByteArray> frames = m_sim.frames().mid(before);
        for (int index = 0; index < expected.size(); ++index) {
            const QByteArray &frame = frames.at(index);
            QCOMPARE(body(frame), padded(expected.at(index)));
            QCOMPARE(frame.left(2), QByteArray("qz"));
            // A fresh sequence number and the complement of the byte sum from byte 2.
            QVERIFY(quint8(frame[18]) >= 1 && quint8(frame[18]) <= 125);
            // The sum wraps at 256 and covers bytes 2 to 18, sequence number included; the two
            // lead bytes are left out.
            quint8 sum = 0;
            for (int at = 2; at <= 18; ++at)
                sum = quint8(sum + quint8(frame[at]));
            QCOMPARE(quint8(frame[19]), quint8(~sum));
        }
        // Blocks that report nothing do not touch "r", so their rows expect 0.
        QCOMPARE(bleCommThread::variable("r"), result);
    }

    // An obstacle hat polls its sensor until stopped and runs its body after every
    // poll that finds one (0xFF00 reads as distance 0); the stop-all ends the run.
    void pollingHats_data()
    {
        QTest::addColumn<QString>("hat");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("zippa, port B") << "['event_sensor_ultrasonic_zippa','','B']" << QByteArray("16 0f 02");
        QTest::newRow("tn4, port D is 4") << "['event_sensor_ultrasonic_tn4','','D']" << QByteArray("16 0f 04");
    }
    void pollingHats()
    {
        QFETCH(QString, hat);
        QFETCH(QByteArray, query);
        const int before = m_sim.frames().size();
        // The body counts the polls that found an obstacle. Such a script has no end of its own,
        // so runToEnd cannot be used here.
        QString scripts = "[[" + hat + ",['changeVar:by:','','r','1']]]";
        const auto program = ScriptSnapshot::build(programOf(scripts), ScriptRunner::startHatIds(1));
        ScriptRunner runner;
        QCOMPARE(runner.runProgram(program), 1);
        QTRY_VERIFY_WITH_TIMEOUT(bleCommThread::variable("r") >= 3.0f, 5000);
        runner.stopRun();
        QTRY_VERIFY_WITH_TIMEOUT(runner.lingeringCount() == 0, 3000);
        // The stop-all leaves on its own path after stopRun and may reach the simulator late, so
        // its arrival is awaited before the frames are copied.
        QTRY_COMPARE_WITH_TIMEOUT(quint8(m_sim.frames().last()[2]), quint8(protocol::CmdStopAll), 2000);
        const QList<QByteArray> frames = m_sim.frames().mid(before);
        // Three counted polls plus the stop-all make at least four frames. The loop leaves out the
        // last one, which must not be a query.
        QVERIFY(frames.size() >= 4);
        for (int index = 0; index + 1 < frames.size(); ++index)
            QCOMPARE(body(frames.at(index)), padded(query));
        QCOMPARE(body(frames.last()), padded("1a"));
        // The stop-all carries sequence number 0, outside the 1 to 125 used by the block frames
        // above.
        QCOMPARE(quint8(frames.last()[18]), quint8(0));
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestProgramCases)
#include "tst_programcases.moc"
