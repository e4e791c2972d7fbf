/*
 * Checks the two-way lookup between numeric block ids and opcode strings, with chosen samples and
 * with a walk over the whole row table. The lookups share one process-wide table, which a missed
 * id lookup can extend until the table is sealed. Qt Test runs slots in declaration order, so the
 * slot that adds a row and then seals the table has to stay last: the earlier ones expect the
 * empty opcode to be unknown.
 */
#include "blockidrows.h"
#include "blockids.h"

#include <QSet>
#include <QtTest>

// Runs without BlockCatalog::init, so the table is still open for start-up misses.
class TestBlockIds : public QObject
{
    Q_OBJECT

private slots:
    void knownRows_data();
    void knownRows();
    void unknownOpcodes_data();
    void unknownOpcodes();
    void everyRowRoundTrips();
    void digitTubeClearHasItsOwnOpcode();
    void missBeforeAndAfterSealing();
};

void TestBlockIds::knownRows_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("opcode");
    QTest::newRow("motor") << 100 << "actionMotor";
    QTest::newRow("main") << 0 << "main";
    QTest::newRow("call") << 1 << "call";
    QTest::newRow("getParam") << 2 << "getParam";
    QTest::newRow("readVariable") << 800 << "readVariable";
    QTest::newRow("plus") << 504 << "+";
    QTest::newRow("equals") << 510 << "==";
    QTest::newRow("not equal") << 511 << "!=";
    QTest::newRow("setVar") << 801 << "setVar:to:";
    QTest::newRow("changeVar") << 802 << "changeVar:by:";
    QTest::newRow("digit tube clear") << 120 << "action_digitron_clear";
    QTest::newRow("last") << 2519 << "ai_light_r3";
}

void TestBlockIds::knownRows()
{
    QFETCH(int, id);
    QFETCH(QString, opcode);
    QCOMPARE(blockOpcode(id), opcode);
    QCOMPARE(blockId(opcode), id);
}

void TestBlockIds::unknownOpcodes_data()
{
    QTest::addColumn<QString>("opcode");
    QTest::newRow("upper case") << "ActionMotor";
    QTest::newRow("leading blank") << " actionMotor";
    QTest::newRow("trailing blank") << "actionMotor ";
    QTest::newRow("empty") << "";
    QTest::newRow("never existed") << "no_such_block";
}

void TestBlockIds::unknownOpcodes()
{
    QFETCH(QString, opcode);
    // Searching by opcode must not grow the table, unlike a miss by id before sealing, which adds
    // a row.
    const int before = blockIdCount();
    QCOMPARE(blockId(opcode), -1);
    QCOMPARE(blockIdCount(), before);
}

void TestBlockIds::everyRowRoundTrips()
{
    QCOMPARE(kBlockIdRowCount, 690);
    QSet<int> ids;
    QSet<QString> opcodes;
    for (int i = 0; i < kBlockIdRowCount; ++i) {
        const int id = kBlockIdRows[i].id;
        const QString opcode = QString::fromUtf8(kBlockIdRows[i].opcode);
        QVERIFY2(!opcode.isEmpty(), qPrintable(QString::number(id)));
        QCOMPARE(blockOpcode(id), opcode);
        QCOMPARE(blockId(opcode), id);
        ids.insert(id);
        opcodes.insert(opcode);
        // Ids must rise strictly from row to row, so gaps are allowed but a repeated or misplaced
        // id is not.
        if (i > 0)
            QVERIFY(kBlockIdRows[i - 1].id < id);
    }
    QCOMPARE(ids.size(), 690);
    QCOMPARE(opcodes.size(), 690);
    for (int gap : {502, 503, 605, 607, 716, 2143})
        QVERIFY(!ids.contains(gap));
}

void TestBlockIds::digitTubeClearHasItsOwnOpcode()
{
    // Without its own row, the digit-tube clear block carried the empty opcode and
    // blockId("") found it; it must save, load and generate like any other block.
    QCOMPARE(blockOpcode(120), QStringLiteral("action_digitron_clear"));
    QCOMPARE(blockId(QString()), -1);
    QCOMPARE(blockId(QStringLiteral("action_digitron_clear")), 120);
}

void TestBlockIds::missBeforeAndAfterSealing()
{
    QVERIFY(!blockIdsSealed());
    const int before = blockIdCount();
    QCOMPARE(blockOpcode(3000), QString());
    // The first miss on 3000 stores a row with an empty opcode and the second finds it, so the
    // count rises by one, not two.
    QCOMPARE(blockIdCount(), before + 1);
    QCOMPARE(blockOpcode(3000), QString());
    QCOMPARE(blockIdCount(), before + 1);
    // The start-up miss leaves an empty row behind, which the smallest such id answers.
    QCOMPARE(blockId(QString()), 3000);

    sealBlockIds();
    QVERIFY(blockIdsSealed());
    // Once sealed, a miss warns and returns an empty string. ignoreMessage has to come before the
    // call, and the test fails if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, "blockOpcode: no block id 3001");
    QCOMPARE(blockOpcode(3001), QString());
    QCOMPARE(blockIdCount(), before + 1);
    QCOMPARE(blockOpcode(100), QStringLiteral("actionMotor"));
}

QTEST_GUILESS_MAIN(TestBlockIds)
#include "tst_blockids.moc"
