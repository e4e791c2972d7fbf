/*
 * Builds scripts from short texts, runs each against a simulator process and compares the frames
 * it received and the value left in variable r. blockOf makes the blocks, while frameText and body
 * bring received and expected frames to the same hex form. The order matters: the controller type
 * is set first, then the simulator starts and is linked, and only then does the runner begin.
 */
#include "onlinefixture.h"

#include "commonhelper.h"
#include "ledtables.h"
#include "protocol.h"
#include "scriptrunner.h"
#include "simprocess.h"

namespace {

QStringList familyMenu(const QString &p_name)
{
    static const QMap<QString, QStringList> menus = {
        {"ports", {"1", "2", "3", "4", "5", "6"}},
        {"motors", {"k_all", "1", "2", "3", "4"}},
        {"move_direction", {"k_direction_up", "k_direction_down", "k_direction_left", "k_direction_right"}},
        {"magnet", {"k_absorption", "k_break_off"}},
        {"cd", {"C", "D"}},
        {"option", {"o1", "o2", "o3", "o4", "o5"}},
    };
    return menus.value(p_name);
}

// One block as "id arg arg ...": "m:menu:value" a menu, "n:value" a number, "s:text" a text.
// "var=name id args..." stores the reporter's value in a script variable.
ScriptBlock *blockOf(ScriptProgram &p_program, const QString &p_text)
{
    QStringList parts = p_text.split(' ', Qt::SkipEmptyParts);
    QString variable;
    // The prefix comes off first, so the id leads in both forms. The text must hold at least an
    // id, and no argument may contain a space, since that is the separator.
    if (parts.first().startsWith("var="))
        variable = parts.takeFirst().mid(4);
    const int id = parts.takeFirst().toInt();
    ScriptBlock *block = p_program.newBlock(QStringLiteral("op%1").arg(id), id);
    for (const QString &arg : qAsConst(parts)) {
        const QString kind = arg.section(':', 0, 0);
        // m:ports:3 gives menu ports and value 3. A lone - adds an empty argument, so the later
        // ones keep their positions.
        if (kind == "m")
            p_program.addLiteral(block, "m", arg.section(':', 2), arg.section(':', 1, 1), "%m." + arg.section(':', 1, 1));
        else if (kind == "-")
            p_program.addEmptyArg(block);
        else
            p_program.addLiteral(block, kind, arg.section(':', 1));
    }
    if (variable.isEmpty())
        return block;
    // The setter is returned in place of the reporter, so the caller chains the setter and the
    // reporter sits inside it as an argument.
    ScriptBlock *set = p_program.newBlock(QStringLiteral("op801"), 801);
    p_program.addLiteral(set, "m", variable, "var");
    p_program.addReporter(set, block, "%n");
    return set;
}

QString rowsOfSymbol(const QString &p_id)
{
    QString hex;
    for (const QString &row : ledSymbolEntry(p_id).rows.split(','))
        hex += QString::asprintf("%02x", row.trimmed().toUInt(nullptr, 16) & 0xFF);
    return hex;
}

// A 20-byte frame's bytes 2 to 17, zero-padded; a variable frame as it came.
QString frameText(const QByteArray &p_frame)
{
    return QString::fromLatin1(p_frame.size() == protocol::kFrameSize ? p_frame.mid(2, 16).toHex() : p_frame.toHex());
}

// Pads to 32 hex digits, the 16 bytes that frameText cuts from a fixed frame. Spaces only help
// reading.
QString body(QString p_hex)
{
    p_hex.remove(' ');
    return p_hex.leftJustified(32, '0');
}

}  // namespace

// One program per model family, run by the canvas's runner under the family's own
// controller type against the simulated controller in its own process over TCP.
class TestFamiliesE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The symbol table must be filled before the data function runs, because a row there calls
        // rowsOfSymbol.
        initLedSymbols();
        primitives::initPrimitives();
    }
    // Each row changes the type in the shared CommonHelper, so the last one is not left behind.
    void cleanupTestCase() { CommonHelper::instance()->setControllerType(1, false); }

    void programRunsWithTheExpectedFrames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QStringList>("blocks");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<float>("result");

        // Numbers go out as bytes: 120 is limited to 100 (64) and -30 becomes e2, but 300 is not
        // limited and keeps its low byte, 2c.
        QTest::newRow("action (zippa, type 10)")
            << 10 << QStringList{"--sensor", "15=42"}
            << QStringList{"150 m:ports:1 n:50", "153 m:ports:1 n:120 m:ports:2 n:-30", "940 s:1 m:ports:3",
                           "943 m:ports:4 n:300 n:2 n:3", "147 - - m:move_direction:k_direction_up n:100 n:0.5",
                           "155 m:motors:k_all", "var=r 1042 m:ports:2"}
            << QStringList{body("0d0132"),
                           body("0b016402e2"),
                           body("16110300" + rowsOfSymbol("1")),
                           body("160e042c0203"),
                           body("1b0164029cb001"),
                           body("12"),
                           body("160f02")}
            << 42.0f;
        QTest::newRow("d4 (type 7)")
            << 7 << QStringList{"--sensor", "15=29"}
            << QStringList{"176 m:move_direction:k_direction_up n:-50", "185 s:#FFA500", "var=r 190"}
            << QStringList{body("0b01ce0232"), body("2009"), body("160f00")} << 1.0f;
        // The reading 1250 is converted before it is stored, to 50 here. D goes out as 04 and C as
        // 03.
        QTest::newRow("tn4 (type 13)")
            << 13 << QStringList{"--sensor", "20=1250"}
            << QStringList{"171 - n:30 - n:-30", "959 m:cd:D m:magnet:k_absorption", "var=r 1071 m:cd:C"}
            << QStringList{body("0b011e02e2"), body("16120401"), body("161403")} << 50.0f;
        QTest::newRow("tn7 (type 15)")
            << 15 << QStringList{"--sensor", "15=77"}
            << QStringList{"173 m:ports:2 n:-20", "970 m:ports:1", "var=r 1082"}
            << QStringList{body("0d02ec"), body("0f03"), body("160f03")} << 77.0f;
        // The second block is expected to send its frame five times. For -300 the frame holds
        // 88ff, which is -120 with the low byte first.
        QTest::newRow("r9 (type 19)")
            << 19 << QStringList{"--sensor", "20=1600"}
            << QStringList{"2423 m:ports:3 n:60", "2429 m:ports:1 n:50 n:-300", "var=r 2448 m:ports:2"}
            << (QStringList{body("0d033c")} + QVector<QString>(5, body("2501 3288ff")).toList()
                + QStringList{body("161402")})
            << 50.0f;
        // Variable frames are compared whole, so body is not used. -150 is limited to -100 (9c),
        // and the two given bytes ff and 81 are filled up with zeros to eight before port 03.
        QTest::newRow("r3 (type 16)")
            << 16 << QStringList{"--variable-frames", "--sensor", "209=35"}
            << QStringList{"2358 m:option:o1 m:ports:2 n:-150", "2371 s:0xFF,0x81 m:ports:3",
                           "var=r 2389 m:ports:1"}
            << QStringList{"717a0600020c01029c", "717a0c00022cff8100000000000003", "717a040001d101"}
            << 35.0f;
    }
    void programRunsWithTheExpectedFrames()
    {
        QFETCH(int, type);
        QFETCH(QStringList, simArgs);
        QFETCH(QStringList, blocks);
        QFETCH(QStringList, expected);
        QFETCH(float, result);
        CommonHelper::instance()->setControllerType(type, false);
        SimProcess sim;
        QVERIFY(sim.start(simArgs));
        QVERIFY(fixture::linkTo(sim.port()));

        auto program = std::make_shared<ScriptProgram>(familyMenu);
        ScriptBlock *hat = program->newBlock(QStringLiteral("op%1").arg(type == 19 ? 1300 : 0), type == 19 ? 1300 : 0);
        ScriptBlock *previous = hat;
        for (const QString &text : qAsConst(blocks)) {
            ScriptBlock *block = blockOf(*program, text);
            previous->next = block;
            previous = block;
        }
        program->addTop(hat);
        ScriptRunner runner;
        QCOMPARE(runner.runProgram(program), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!runner.isRunning(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(runner.lingeringCount() == 0, 2000);
        // The frame list is compared just once, so this pause lets late or surplus frames reach
        // the other process first.
        QTest::qWait(200);

        QStringList frames;
        for (const QByteArray &frame : sim.frames())
            frames << frameText(frame);
        QCOMPARE(frames, expected);
        // frameText drops the first two and last two bytes of a fixed frame, so the complete frame
        // is checked here.
        for (const QByteArray &frame : sim.frames()) {
            if (frame.size() == protocol::kFrameSize)
                QCOMPARE(protocol::checkFrame(frame), protocol::FrameCheck::Ok);
        }
        QCOMPARE(bleCommThread::variable("r"), result);
    }
};

QTEST_GUILESS_MAIN(TestFamiliesE2e)
#include "tst_familiese2e.moc"
