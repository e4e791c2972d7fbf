/*
 * Runs the placement checks on small programs written as JSON in the test rows. programOf turns a
 * row's text into a Program, a check returns its verdicts, and compare holds them against the ids
 * the row expects. The ids are plain numbers, which works because the stacks are read as version 3
 * arrays, where the second element is the id. Nothing touches a file or a canvas.
 */
#include "placementchecks.h"
#include "program.h"
#include "programjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// The placement checks over the program alone: each row gives stacks (one per line,
// block ids as plain numbers) and the ids that must be reported misplaced.
class TestChecks : public QObject
{
    Q_OBJECT

private:
    // Each line becomes a script of its own, which lets a row test that one script does not affect
    // another.
    static Program programOf(const QString &p_stacks)
    {
        Program program;
        for (const QString &stack : p_stacks.split(QLatin1Char('\n'))) {
            ProgramScript script;
            script.blocks = ProgramJson::readStack(QJsonDocument::fromJson(stack.toUtf8()).array(), 3);
            program.scripts.append(script);
        }
        return program;
    }

    // Tests three things: which ids are misplaced, in the order reported; that there is a verdict
    // for each checked block, placed or not; and that allPlaced agrees with the list.
    static void compare(const QVector<PlacementChecks::Verdict> &p_verdicts, const QStringList &p_misplaced,
                        int p_checked)
    {
        QStringList misplaced;
        for (const PlacementChecks::Verdict &verdict : p_verdicts)
            if (!verdict.placed)
                misplaced << verdict.blockId;
        QCOMPARE(misplaced, p_misplaced);
        QCOMPARE(p_verdicts.size(), p_checked);
        QCOMPARE(PlacementChecks::allPlaced(p_verdicts), p_misplaced.isEmpty());
    }

private slots:
    void loopBreaks_data()
    {
        QTest::addColumn<QString>("stacks");
        QTest::addColumn<QStringList>("misplaced");
        QTest::newRow("first in a for body") << R"([["controlFor","1","5",[["controlBreak","2"]]]])" << QStringList{};
        QTest::newRow("further down a while body")
            << R"([["controlWhile","1",false,[["controlWait","2","1"],["controlBreak","3"]]]])" << QStringList{};
        QTest::newRow("else mouth of an if in a loop")
            << R"([["controlForever","1",[["controlIfElse","2",false,[],[["controlBreak","3"]]]]]])" << QStringList{};
        QTest::newRow("until body") << R"([["controlUntil","1",false,[["controlBreak","2"]]]])" << QStringList{};
        // The break follows the loop in the column and is not in its mouth, so the loop does not
        // cover it.
        QTest::newRow("below a loop") << R"([["controlFor","1","5",[]],["controlBreak","2"]])" << QStringList{"2"};
        QTest::newRow("top of its script") << R"([["controlBreak","1"]])" << QStringList{"1"};
        QTest::newRow("if outside any loop")
            << R"([["controlIfElse","1",false,[["controlBreak","2"]],[]]])" << QStringList{"2"};
        QTest::newRow("below a nested loop inside a loop")
            << R"([["controlForever","1",[["controlFor","2","5",[]],["controlBreak","3"]]]])" << QStringList{};
        // The line break needs an ordinary literal, since in a raw one \n would stay a backslash
        // and an n.
        QTest::newRow("one of two scripts")
            << "[[\"controlBreak\",\"1\"]]\n" R"([["controlForever","2",[["controlBreak","3"]]]])"
            << QStringList{"1"};
    }

    void loopBreaks()
    {
        QFETCH(QString, stacks);
        QFETCH(QStringList, misplaced);
        const QVector<PlacementChecks::Verdict> verdicts = PlacementChecks::loopBreaks(programOf(stacks));
        // The expected number of verdicts is how often the opcode occurs in the row's text, so a
        // row must not use that word for anything else.
        compare(verdicts, misplaced, stacks.count(QStringLiteral("controlBreak")));
    }

    // A getParam block holds its id, then the parameter name, which is looked up among the names
    // in the procDef that heads the same script.
    void paramReporters_data()
    {
        QTest::addColumn<QString>("stacks");
        QTest::addColumn<QStringList>("misplaced");
        QTest::newRow("declared in its definition")
            << R"([["procDef","1","jump %n",["x"],["1"],false],["controlWait","2",["getParam","3","x","r"]]])"
            << QStringList{};
        QTest::newRow("undeclared name")
            << R"([["procDef","1","jump %n",["x"],["1"],false],["controlWait","2",["getParam","3","y","r"]]])"
            << QStringList{"3"};
        QTest::newRow("in a main script although declared elsewhere")
            << "[[\"procDef\",\"1\",\"jump %n\",[\"x\"],[\"1\"],false]]\n"
               R"([["main","4"],["controlWait","2",["getParam","3","x","r"]]])"
            << QStringList{"3"};
        // Block 3 names b, which is declared, and block 5 names c, which is not. Two verdicts are
        // expected and one is misplaced, so the check has to go down into slots and mouths.
        QTest::newRow("deep in a mouth of the definition")
            << R"([["procDef","1","go %n %n",["a","b"],["1","2"],false],)"
               R"(["controlIf","2",["getParam","3","b","b"],[["controlWait","4",["getParam","5","c","r"]]]]])"
            << QStringList{"5"};
    }

    void paramReporters()
    {
        QFETCH(QString, stacks);
        QFETCH(QStringList, misplaced);
        const QVector<PlacementChecks::Verdict> verdicts = PlacementChecks::paramReporters(programOf(stacks));
        compare(verdicts, misplaced, stacks.count(QStringLiteral("getParam")));
    }

    // With no blocks there are no verdicts, and an empty list counts as all placed.
    void emptyProgramPasses()
    {
        QVERIFY(PlacementChecks::allPlaced(PlacementChecks::loopBreaks(Program())));
        QVERIFY(PlacementChecks::allPlaced(PlacementChecks::paramReporters(Program())));
    }
};

QTEST_MAIN(TestChecks)
#include "tst_checks.moc"
