/*
 * Stacks of blocks are placed on a shown canvas from JSON, BlockStatusChecker runs over the
 * canvas's scripts, and each test compares its result with the blocks that flash. The result is
 * true when nothing is wrong, and a wrong block is marked by a running animation. The data tables
 * give the stacks and the numbers N of the "@N" blocks expected to flash; withIds turns these into
 * real ids, and byId finds the blocks again.
 */
#include "palettetestsupport.h"

#include "blockstatuschecker.h"

class TestChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initPaletteForTest(); }
    void loopBreaks_data();
    void loopBreaks();
    void paramReporters_data();
    void paramReporters();
    void markClearsWhenFixed();
    void checkRefreshesBoth();
    void emptyListPasses();
};

// Each row: stacks (one per line) and the ids of the blocks that must flash.
void TestChecks::loopBreaks_data()
{
    QTest::addColumn<QString>("stacks");
    QTest::addColumn<QList<int>>("marked");
    QTest::newRow("first in a for body") << R"([["controlFor","@1","5",[["controlBreak","@2"]]]])" << QList<int>{};
    QTest::newRow("further down a while body")
        << R"([["controlWhile","@1",false,[["controlWait","@2","1"],["controlBreak","@3"]]]])" << QList<int>{};
    // The break sits directly in an if, not in a loop, so the search has to go on outwards to the
    // forever block.
    QTest::newRow("else mouth of an if in a loop")
        << R"([["controlForever","@1",[["controlIfElse","@2",false,[],[["controlBreak","@3"]]]]]])" << QList<int>{};
    QTest::newRow("until body") << R"([["controlUntil","@1",false,[["controlBreak","@2"]]]])" << QList<int>{};
    // Following a loop in the same stack is not being inside it, so this break is marked.
    QTest::newRow("below a loop") << R"([["controlFor","@1","5",[]],["controlBreak","@2"]])" << QList<int>{2};
    QTest::newRow("top of its script") << R"([["controlBreak","@1"]])" << QList<int>{1};
    QTest::newRow("if outside any loop")
        << R"([["controlIfElse","@1",false,[["controlBreak","@2"]],[]]])" << QList<int>{2};
    // The inner loop is only a neighbour above the break; the forever around both makes it valid.
    QTest::newRow("below a nested loop inside a loop")
        << R"([["controlForever","@1",[["controlFor","@2","5",[]],["controlBreak","@3"]]]])" << QList<int>{};
}

void TestChecks::loopBreaks()
{
    QFETCH(QString, stacks);
    QFETCH(QList<int>, marked);
    PaletteFixture f;
    for (const QString &stack : stacks.split(QLatin1Char('\n')))
        QVERIFY(f.placeJson(withIds(stack)));
    BlockStatusChecker checker;
    QCOMPARE(checker.checkLoopBreaks(f.pane->scripts()), marked.isEmpty());
    // The rows use ids 1 to 3 at most, and ids missing from a row are skipped. Blocks that are not
    // listed are checked too: they must not flash.
    for (int id = 1; id <= 3; ++id)
        if (ZVBlockBase *block = byId(id))
            QCOMPARE(isFlashing(block), marked.contains(id));
}

void TestChecks::paramReporters_data()
{
    QTest::addColumn<QString>("stacks");
    QTest::addColumn<QList<int>>("marked");
    QTest::newRow("declared in its definition")
        << R"([["procDef","@1","jump %n",["x"],["1"],false],["controlWait","@2",["getParam","@3","x","r"]]])"
        << QList<int>{};
    QTest::newRow("undeclared name")
        << R"([["procDef","@1","jump %n",["x"],["1"],false],["controlWait","@2",["getParam","@3","y","r"]]])"
        << QList<int>{3};
    // The first literal is not a raw string, so its \n is a real line break, on which the test
    // splits the two stacks. The definition of x does not reach into the main script.
    QTest::newRow("in a main script although declared elsewhere")
        << "[[\"procDef\",\"@1\",\"jump %n\",[\"x\"],[\"1\"],false]]\n"
           R"([["main","@4"],["controlWait","@2",["getParam","@3","x","r"]]])"
        << QList<int>{3};
}

void TestChecks::paramReporters()
{
    QFETCH(QString, stacks);
    QFETCH(QList<int>, marked);
    PaletteFixture f;
    for (const QString &stack : stacks.split(QLatin1Char('\n')))
        QVERIFY(f.placeJson(withIds(stack)));
    BlockStatusChecker checker;
    QCOMPARE(checker.checkParamReporters(f.pane->scripts()), marked.isEmpty());
    // isFlashing dereferences its block, so a missing reporter has to fail here first.
    QVERIFY(byId(3));
    QCOMPARE(isFlashing(byId(3)), marked.contains(3));
}

// One checker runs twice over the same blocks while the definition's parameter goes from x to z
// and back. The second run must take away the mark the first one set.
void TestChecks::markClearsWhenFixed()
{
    PaletteFixture f;
    ZVBlockBase *definition = f.placeJson(
        withIds(R"([["procDef","@1","jump %n",["x"],["1"],false],["controlWait","@2",["getParam","@3","x","r"]]])"));
    QVERIFY(definition);
    BlockStatusChecker checker;
    definition->procedure().setParamNames(QStringList{QStringLiteral("z")});
    QVERIFY(!checker.checkParamReporters(f.pane->scripts()));
    QVERIFY(isFlashing(byId(3)));
    definition->procedure().setParamNames(QStringList{QStringLiteral("x")});
    QVERIFY(checker.checkParamReporters(f.pane->scripts()));
    QVERIFY(!isFlashing(byId(3)));
    // Stopping the flash must also leave the block at its natural size.
    QCOMPARE(byId(3)->scale(), 1.0);
}

// Each stack breaks a different rule. A check that stopped at the first failed rule would leave
// one of the two blocks without its flash.
void TestChecks::checkRefreshesBoth()
{
    PaletteFixture f;
    f.placeJson(withIds(R"([["controlBreak","@1"]])"));
    f.placeJson(withIds(R"([["controlWait","@2",["getParam","@3","x","r"]]])"), QPointF(500, 300));
    BlockStatusChecker checker;
    QVERIFY(!checker.check(f.pane->scripts()));
    QVERIFY(isFlashing(byId(1)));
    QVERIFY(isFlashing(byId(3)));
}

// With no scripts there is nothing to mark, so the check passes; no canvas is needed.
void TestChecks::emptyListPasses()
{
    BlockStatusChecker checker;
    QVERIFY(checker.check({}));
}

QTEST_MAIN(TestChecks)
#include "tst_checks.moc"
