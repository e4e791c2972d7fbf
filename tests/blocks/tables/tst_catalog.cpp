/*
 * Pins the block catalogue to a fixed contract: how many records the global list holds, the order
 * in which the builder functions append them, and what selected records look like field by field.
 * The list is built once in initTestCase, and the later tests read that shared result through
 * BlockSpecTable::specs() or BlockCatalog::specOf(). The builders test also runs the builders one
 * at a time on a private list and compares the outcome with the matching slice of the global one.
 * Translated words in expected labels are looked up at run time, so the expectations follow the UI
 * language. The markup test checks BlockRow::compose on its own, without a catalogue record.
 */
#include "blockcatalog.h"
#include "blockids.h"
#include "blockrow.h"
#include "commonhelper.h"
#include "language.h"
#include "trtext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>

using Builder = void (*)(QList<BlockSpec> &);
// Test data travels through QVariant, so the function pointer type has to be declared as a
// metatype before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(Builder)

namespace {

// Fetches a label word from the translation table at run time, so that an expected label changes
// with the UI language instead of being tied to one.
QString text(const char *p_key)
{
    return TRText::instance()->text(QString::fromUtf8(p_key));
}

// Argument slots of a label line, one per token in token order.
int argumentCount(const QString &p_label)
{
    // Matches either a bare slot (%n, %s, %b) or a menu slot (%m, %c or %l, a dot, then everything
    // up to the next blank). "%m.motor-2-all" is therefore one slot, and "%m.null %n" is two. A
    // lone percent sign matches neither form and is not counted.
    static const QRegularExpression token(QStringLiteral("%[nsb]|%[mcl]\\.\\S+"));
    int count = 0;
    auto it = token.globalMatch(p_label);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

int jsonArgumentCount(const QString &p_json)
{
    // An icon block's label is JSON and lists its slots in the "args" array. If that key is
    // absent, as in the label of hori_mainmodule, the chain of conversions ends in an empty array
    // and the count is 0; text that does not parse gives 0 the same way.
    return QJsonDocument::fromJson(p_json.toUtf8()).object().value(QStringLiteral("args")).toArray().size();
}

bool isSeparator(const BlockSpec &p_spec)
{
    // A separator has three fields and so stops short of the opcode. The size is tested first,
    // which keeps the two at() calls within the list.
    return p_spec.size() == 3 && p_spec.at(0) == QLatin1String("--") && p_spec.at(1).isEmpty();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase before the
// others and cleanupTestCase after them. A slot whose name ends in _data is not a test itself: it
// supplies the rows for the slot of the same name without the suffix.
class TestCatalog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void wholeList();
    void opcodesUnique();
    void builders_data();
    void builders();
    void defaultsMatchArguments();
    void records_data();
    void records();
    void negationFollowsLanguage();
    void markup_data();
    void markup();
};

void TestCatalog::initTestCase()
{
    // Has to come before the tests, since they read the finished list and look up records without
    // building anything themselves.
    BlockCatalog::init();
}

void TestCatalog::cleanupTestCase()
{
    CommonHelper::destroyInstance();
}

void TestCatalog::wholeList()
{
    const QList<BlockSpec> &specs = BlockSpecTable::specs();
    // The total is 652 block definitions plus 6 separators. Adding or removing a block changes
    // this number, the count in opcodesUnique, and the start of each later row in builders_data.
    QCOMPARE(specs.size(), 658);
    QCOMPARE(specs.at(0).value(spec_field::Opcode), QStringLiteral("actionMotor"));
    // This record stands between two runs: addSensorBlocks covers 27 to 47 and
    // addRecognitionBlocks starts at 49. It belongs to no row of builders_data, so its place is
    // checked here.
    QCOMPARE(specs.at(48).value(spec_field::Opcode), QStringLiteral("event_sensor_touch_pro"));
    // The closing record, also outside the builder rows: the last run starts at 639 and has 18
    // records, so it ends at 656.
    QCOMPARE(specs.at(657).value(spec_field::Opcode), QStringLiteral("main"));
    int separators = 0;
    for (const BlockSpec &spec : specs)
        separators += isSeparator(spec) ? 1 : 0;
    // One separator comes from the loop blocks, two from the logic blocks and three from the math
    // blocks.
    QCOMPARE(separators, 6);
}

void TestCatalog::opcodesUnique()
{
    QSet<QString> seen;
    for (const BlockSpec &spec : BlockSpecTable::specs()) {
        // Records without an opcode field are passed over, because at() must not be called past
        // the end. A definition that lost its fields would slip through here too, but the final
        // count would then fall below 652.
        if (spec.size() < 4)
            continue;
        const QString opcode = spec.at(spec_field::Opcode);
        // An empty opcode would say nothing in a failure message, so the whole record is printed,
        // its fields joined by bars.
        QVERIFY2(!opcode.isEmpty(), qPrintable(spec.join(QLatin1Char('|'))));
        QVERIFY2(!seen.contains(opcode), qPrintable(opcode));
        // An opcode also needs a numeric id; a negative result counts as having none. The builders
        // test relies on these ids when it compares them with the ranges.
        QVERIFY2(blockId(opcode) >= 0, qPrintable(opcode));
        seen.insert(opcode);
    }
    // The rows of builders_data account for 650 definitions; the records at 48 and 657 make up the
    // rest.
    QCOMPARE(seen.size(), 652);
}

// One row per builder, from its contract: where its run starts in the global list,
// how many definitions and separators it appends, their type letters, categories and ids.
void TestCatalog::builders_data()
{
    QTest::addColumn<Builder>("builder");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("definitions");
    QTest::addColumn<int>("separators");
    // Written as "count word" pairs parted by a comma and a blank, for example "13 reporter, 7
    // boolean, 1 command". The test splits on exactly that, and the words must be keys of its
    // letters map.
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QList<int>>("categories");
    // Inclusive ranges or single ids in the same comma and blank form. "100-104, 109-112" stands
    // for 5 + 4 = 9 ids, which has to equal the number of definitions in the row.
    QTest::addColumn<QString>("ids");

    // The rows follow the build order, so a start is normally the previous start plus that row's
    // definitions and separators: 0 + 9 gives 9 for the next one. A block added to one builder
    // shifts the starts of the rows below it.
    QTest::newRow("addMotionBlocks") << &BlockCatalog::addMotionBlocks << 0 << 9 << 0 << QString("9 command") << QList<int>{0} << QString("100-104, 109-112");
    // Ids need not be contiguous within a builder: 105 to 108 lie in the gap that the motion row
    // leaves between 104 and 109.
    QTest::newRow("addSoundLightBlocks") << &BlockCatalog::addSoundLightBlocks << 9 << 18 << 0 << QString("18 command") << QList<int>{12} << QString("105-108, 113-126");
    QTest::newRow("addSensorBlocks") << &BlockCatalog::addSensorBlocks << 27 << 21 << 0 << QString("13 reporter, 7 boolean, 1 command") << QList<int>{1} << QString("200-220");
    // The start is 49 and not 27 + 21 = 48, because one record that no row covers sits between the
    // two runs.
    QTest::newRow("addRecognitionBlocks") << &BlockCatalog::addRecognitionBlocks << 49 << 5 << 0 << QString("3 boolean, 2 reporter") << QList<int>{16} << QString("608-612");
    QTest::newRow("addIoBlocks") << &BlockCatalog::addIoBlocks << 54 << 5 << 0 << QString("2 command, 2 reporter, 1 boolean") << QList<int>{19} << QString("600-604");
    QTest::newRow("addMotionBlocks_std") << &BlockCatalog::addMotionBlocks_std << 59 << 16 << 0 << QString("16 command") << QList<int>{0, 8} << QString("132-135, 900-906, 919-923");
    QTest::newRow("addSoundLightBlocks_std") << &BlockCatalog::addSoundLightBlocks_std << 75 << 11 << 0 << QString("11 command") << QList<int>{13} << QString("907, 909-918");
    QTest::newRow("addSensorBlocks_std") << &BlockCatalog::addSensorBlocks_std << 86 << 21 << 0 << QString("13 reporter, 6 boolean, 2 command") << QList<int>{9} << QString("1000-1009, 1011, 1013-1022");
    QTest::newRow("addEventBlocks") << &BlockCatalog::addEventBlocks << 107 << 18 << 0 << QString("18 hat") << QList<int>{21} << QString("1300-1316, 1318");
    QTest::newRow("addVisionBlocks") << &BlockCatalog::addVisionBlocks << 125 << 12 << 0 << QString("5 command, 4 reporter, 3 boolean") << QList<int>{17} << QString("1105-1106, 2200-2209");
    QTest::newRow("addIoBlocks_std") << &BlockCatalog::addIoBlocks_std << 137 << 5 << 0 << QString("2 command, 2 reporter, 1 boolean") << QList<int>{20} << QString("1100-1104");
    QTest::newRow("addMotionBlocks_ipad") << &BlockCatalog::addMotionBlocks_ipad << 142 << 5 << 0 << QString("5 command") << QList<int>{0} << QString("127-131");
    QTest::newRow("addDetectionBlocks") << &BlockCatalog::addDetectionBlocks << 147 << 2 << 0 << QString("2 boolean") << QList<int>{9} << QString("1319-1320");
    QTest::newRow("addServoBlocks_r7") << &BlockCatalog::addServoBlocks_r7 << 149 << 4 << 0 << QString("4 command") << QList<int>{8} << QString("1800-1803");
    QTest::newRow("addScreenBlocks_r7") << &BlockCatalog::addScreenBlocks_r7 << 153 << 4 << 0 << QString("4 command") << QList<int>{13} << QString("1900-1903");
    QTest::newRow("addMotionBlocks_r0") << &BlockCatalog::addMotionBlocks_r0 << 157 << 8 << 0 << QString("8 command") << QList<int>{0, 8} << QString("136-143");
    QTest::newRow("addSoundLightBlocks_r0") << &BlockCatalog::addSoundLightBlocks_r0 << 165 << 11 << 0 << QString("11 command") << QList<int>{13} << QString("924-934");
    QTest::newRow("addSensorBlocks_r0") << &BlockCatalog::addSensorBlocks_r0 << 176 << 13 << 0 << QString("8 reporter, 5 boolean") << QList<int>{9} << QString("1023-1035");
    QTest::newRow("addMotionBlocks_zippa") << &BlockCatalog::addMotionBlocks_zippa << 189 << 12 << 0 << QString("12 command") << QList<int>{0, 8} << QString("144-155");
    QTest::newRow("addSoundLightBlocks_zippa") << &BlockCatalog::addSoundLightBlocks_zippa << 201 << 11 << 0 << QString("11 command") << QList<int>{13} << QString("935-945");
    QTest::newRow("addSensorBlocks_zippa") << &BlockCatalog::addSensorBlocks_zippa << 212 << 15 << 0 << QString("9 reporter, 6 boolean") << QList<int>{9} << QString("1036-1050");
    QTest::newRow("addPatrolBlocks_zippa") << &BlockCatalog::addPatrolBlocks_zippa << 227 << 4 << 0 << QString("4 command") << QList<int>{6} << QString("719-722");
    QTest::newRow("addMotionBlocks_zippa5") << &BlockCatalog::addMotionBlocks_zippa5 << 231 << 12 << 0 << QString("12 command") << QList<int>{0, 8} << QString("156-167");
    QTest::newRow("addSoundLightBlocks_zippa5") << &BlockCatalog::addSoundLightBlocks_zippa5 << 243 << 11 << 0 << QString("11 command") << QList<int>{13} << QString("946-956");
    QTest::newRow("addSensorBlocks_zippa5") << &BlockCatalog::addSensorBlocks_zippa5 << 254 << 15 << 0 << QString("9 reporter, 6 boolean") << QList<int>{9} << QString("1051-1065");
    QTest::newRow("addMotionBlocks_tn4") << &BlockCatalog::addMotionBlocks_tn4 << 269 << 5 << 0 << QString("5 command") << QList<int>{0, 8} << QString("168-172");
    QTest::newRow("addSoundLightBlocks_tn4") << &BlockCatalog::addSoundLightBlocks_tn4 << 274 << 11 << 0 << QString("11 command") << QList<int>{13} << QString("957-967");
    QTest::newRow("addSensorBlocks_tn4") << &BlockCatalog::addSensorBlocks_tn4 << 285 << 15 << 0 << QString("9 reporter, 6 boolean") << QList<int>{9} << QString("1066-1080");
    QTest::newRow("addMotionBlocks_tn7") << &BlockCatalog::addMotionBlocks_tn7 << 300 << 3 << 0 << QString("3 command") << QList<int>{8} << QString("173-175");
    QTest::newRow("addSoundLightBlocks_tn7") << &BlockCatalog::addSoundLightBlocks_tn7 << 303 << 6 << 0 << QString("6 command") << QList<int>{13} << QString("968-973");
    QTest::newRow("addSensorBlocks_tn7") << &BlockCatalog::addSensorBlocks_tn7 << 309 << 3 << 0 << QString("2 boolean, 1 reporter") << QList<int>{9} << QString("1081-1083");
    QTest::newRow("addMotionBlocks_d4") << &BlockCatalog::addMotionBlocks_d4 << 312 << 9 << 0 << QString("9 command") << QList<int>{0} << QString("176-184");
    QTest::newRow("addSoundLightBlocks_d4") << &BlockCatalog::addSoundLightBlocks_d4 << 321 << 4 << 0 << QString("4 command") << QList<int>{13} << QString("185-188");
    QTest::newRow("addSensorBlocks_d4") << &BlockCatalog::addSensorBlocks_d4 << 325 << 2 << 0 << QString("1 reporter, 1 boolean") << QList<int>{9} << QString("189-190");
    QTest::newRow("addDebugBlocks") << &BlockCatalog::addDebugBlocks << 327 << 2 << 0 << QString("2 command") << QList<int>{13} << QString("2000-2001");
    QTest::newRow("addPatrolBlocks_d4") << &BlockCatalog::addPatrolBlocks_d4 << 329 << 7 << 0 << QString("7 command") << QList<int>{6} << QString("711-715, 717-718");
    QTest::newRow("addHoriBlocks") << &BlockCatalog::addHoriBlocks << 336 << 32 << 0 << QString("27 command, 4 C-shaped, 1 hat") << QList<int>{0, 2, 3, 12, 25} << QString("2306-2337");
    QTest::newRow("addHoriBlocks_tn4") << &BlockCatalog::addHoriBlocks_tn4 << 368 << 10 << 0 << QString("8 command, 2 C-shaped") << QList<int>{0, 2, 12} << QString("2338-2347");
    QTest::newRow("addHoriBlocks_tn7") << &BlockCatalog::addHoriBlocks_tn7 << 378 << 10 << 0 << QString("8 command, 2 C-shaped") << QList<int>{0, 2, 12} << QString("2348-2357");
    QTest::newRow("addMotionBlocks_r3") << &BlockCatalog::addMotionBlocks_r3 << 388 << 10 << 0 << QString("10 command") << QList<int>{0} << QString("2358-2367");
    QTest::newRow("addLooksBlocks_r3") << &BlockCatalog::addLooksBlocks_r3 << 398 << 13 << 0 << QString("13 command") << QList<int>{12} << QString("2368-2380");
    QTest::newRow("addSensorBlocks_r3") << &BlockCatalog::addSensorBlocks_r3 << 411 << 30 << 0 << QString("22 reporter, 7 boolean, 1 command") << QList<int>{1} << QString("2381-2410");
    QTest::newRow("addPatrolBlocks_r3") << &BlockCatalog::addPatrolBlocks_r3 << 441 << 7 << 0 << QString("7 command") << QList<int>{6} << QString("2411-2417");
    QTest::newRow("addMotionBlocks_r9") << &BlockCatalog::addMotionBlocks_r9 << 448 << 17 << 0 << QString("17 command") << QList<int>{0, 8} << QString("2418-2431, 2441-2443");
    QTest::newRow("addSoundLightBlocks_r9") << &BlockCatalog::addSoundLightBlocks_r9 << 465 << 9 << 0 << QString("9 command") << QList<int>{13} << QString("2432-2440");
    QTest::newRow("addSensorBlocks_r9") << &BlockCatalog::addSensorBlocks_r9 << 474 << 14 << 0 << QString("8 reporter, 6 boolean") << QList<int>{9} << QString("2444-2457");
    QTest::newRow("addEventBlocks_r9") << &BlockCatalog::addEventBlocks_r9 << 488 << 3 << 0 << QString("3 hat") << QList<int>{21} << QString("2458-2460");
    QTest::newRow("addPatrolBlocks_r9") << &BlockCatalog::addPatrolBlocks_r9 << 491 << 10 << 0 << QString("10 command") << QList<int>{6} << QString("2461-2470");
    QTest::newRow("addServoBlocks_j4") << &BlockCatalog::addServoBlocks_j4 << 501 << 4 << 0 << QString("3 command, 1 reporter") << QList<int>{8} << QString("2471-2472, 2474, 2478");
    QTest::newRow("addSoundLightBlocks_j4") << &BlockCatalog::addSoundLightBlocks_j4 << 505 << 12 << 0 << QString("12 command") << QList<int>{13} << QString("2473, 2479-2489");
    QTest::newRow("addSensorBlocks_j4") << &BlockCatalog::addSensorBlocks_j4 << 517 << 12 << 0 << QString("10 reporter, 2 boolean") << QList<int>{9} << QString("2490-2501");
    // The first run with a separator. It takes 7 + 1 = 8 places, so the next row starts at 529 + 8
    // = 537.
    QTest::newRow("addLoopBlocks") << &BlockCatalog::addLoopBlocks << 529 << 7 << 1 << QString("4 C-shaped, 3 command") << QList<int>{15} << QString("301-305, 307-308");
    QTest::newRow("addLogicBlocks") << &BlockCatalog::addLogicBlocks << 537 << 11 << 2 << QString("9 boolean, 1 C-shaped, 1 if/else") << QList<int>{14} << QString("300, 306, 508-516");
    QTest::newRow("addMathBlocks") << &BlockCatalog::addMathBlocks << 550 << 8 << 3 << QString("8 reporter") << QList<int>{4} << QString("501, 504-507, 517-519");
    QTest::newRow("addPatrolBlocks") << &BlockCatalog::addPatrolBlocks << 561 << 13 << 0 << QString("13 command") << QList<int>{6} << QString("702-708, 710, 1200-1204");
    QTest::newRow("addSubtaskBlocks") << &BlockCatalog::addSubtaskBlocks << 574 << 16 << 0 << QString("16 hat") << QList<int>{11} << QString("400-415");
    QTest::newRow("addVariableBlocks") << &BlockCatalog::addVariableBlocks << 590 << 2 << 0 << QString("2 command") << QList<int>{7} << QString("801-802");
    QTest::newRow("addMachineLearningBlocks") << &BlockCatalog::addMachineLearningBlocks << 592 << 47 << 0 << QString("29 command, 18 reporter") << QList<int>{22} << QString("2100-2142, 2144-2147");
    QTest::newRow("addAiBlocks") << &BlockCatalog::addAiBlocks << 639 << 18 << 0 << QString("12 command, 6 reporter") << QList<int>{16} << QString("2502-2519");
}

void TestCatalog::builders()
{
    QFETCH(Builder, builder);
    QFETCH(int, start);
    QFETCH(int, definitions);
    QFETCH(int, separators);
    QFETCH(QString, kinds);
    QFETCH(QList<int>, categories);
    QFETCH(QString, ids);

    // The list starts with a dummy record to prove that a builder appends. If it cleared the list
    // first, removeFirst would take away a real record and the size check would fail; if it
    // inserted at the front, the comparison with the global slice would fail.
    QList<BlockSpec> run{BlockSpec{QStringLiteral("before")}};
    builder(run);
    run.removeFirst();
    // Covers only the sum of both counts. A definition swapped for a separator is caught further
    // down, where the two are counted apart.
    QCOMPARE(run.size(), definitions + separators);
    // The run stands at its place in the build order, record for record.
    QCOMPARE(BlockSpecTable::specs().mid(start, run.size()), run);

    // Translates the words of the kinds column into the type field of a record. A command's type
    // is a single blank, not an empty string. A word absent from this map yields an empty key,
    // which then makes the comparison of kinds fail.
    static const QMap<QString, QString> letters = {
        {"command", " "}, {"reporter", "r"}, {"boolean", "b"}, {"hat", "h"}, {"C-shaped", "c"}, {"if/else", "e"}};
    QMap<QString, int> expectedKinds;
    for (const QString &part : kinds.split(QStringLiteral(", "))) {
        // Splits at the first blank: in "4 C-shaped" it is at index 1, so the left part gives the
        // count 4 and the rest, from index 2, the word. The count is assigned and not added, so a
        // kind may appear once per row.
        const int blank = part.indexOf(QLatin1Char(' '));
        expectedKinds[letters.value(part.mid(blank + 1))] = part.left(blank).toInt();
    }
    QVector<QPair<int, int>> ranges;
    int idCount = 0;
    for (const QString &part : ids.split(QStringLiteral(", "))) {
        // A single id such as "1318" has no hyphen and splits into one piece, which is both first
        // and last, giving a range of one. "1300-1316, 1318" thus counts 17 + 1 = 18.
        const QStringList ends = part.split(QLatin1Char('-'));
        ranges.append({ends.first().toInt(), ends.last().toInt()});
        idCount += ends.last().toInt() - ends.first().toInt() + 1;
    }
    // Checks the row against itself before looking at records, so that a slip in the ids column
    // shows up as such. The check of distinct ids below depends on it.
    QCOMPARE(idCount, definitions);

    QMap<QString, int> seenKinds;
    QSet<int> seenCategories;
    QSet<int> seenIds;
    int seenSeparators = 0;
    for (const BlockSpec &spec : run) {
        // Taken before the separators are skipped, so a separator's category counts as well: one
        // filed under a category the row does not name makes the final comparison fail.
        seenCategories.insert(spec.at(spec_field::Category).toInt());
        if (spec.size() < 4) {
            // A short record is accepted only in the exact separator form; anything else under
            // four fields is an incomplete definition.
            QVERIFY2(isSeparator(spec), qPrintable(spec.join(QLatin1Char('|'))));
            ++seenSeparators;
            continue;
        }
        ++seenKinds[spec.at(spec_field::Type)];
        const int id = blockId(spec.at(spec_field::Opcode));
        // Finds an id outside the row's ranges and names the block in the message. That alone
        // would still let two blocks share an id or leave one unused, which the size of seenIds
        // settles later.
        QVERIFY2(std::any_of(ranges.cbegin(), ranges.cend(),
                             [id](const QPair<int, int> &r) { return id >= r.first && id <= r.second; }),
                 qPrintable(QStringLiteral("%1 (%2)").arg(spec.at(spec_field::Opcode)).arg(id)));
        seenIds.insert(id);
    }
    QCOMPARE(seenSeparators, separators);
    QCOMPARE(seenKinds, expectedKinds);
    // The ids found lie within the ranges, and the ranges hold as many ids as there are
    // definitions. If the distinct ids reach that number too, each listed id is used exactly once.
    QCOMPARE(seenIds.size(), definitions);
    // Compared as sets, so the order of the categories column does not matter, but a category that
    // is listed and not used fails just like one that is used and not listed.
    QCOMPARE(seenCategories, QSet<int>(categories.cbegin(), categories.cend()));
}

// One default per argument slot, except the records whose tables leave the list short.
void TestCatalog::defaultsMatchArguments()
{
    // These opcodes must have fewer defaults than slots, not merely may. Completing the defaults
    // of one of them in the tables therefore means taking it out of this set.
    const QSet<QString> shortLists = {"controlIf", "controlIfElse", "&&", "||", "!", "controlWhile",
                                      "controlUntil", "controlWaitUntil", "+", "-", "*", "/",
                                      "ml_save_image"};
    for (const BlockSpec &spec : BlockSpecTable::specs()) {
        if (spec.size() < 4)
            continue;
        const QString opcode = spec.at(spec_field::Opcode);
        const QString label = spec.at(spec_field::Label);
        // Opcodes with this prefix carry JSON labels, whose slots are listed under "args" and not
        // written as percent tokens, so they need the other counter.
        const bool json = opcode.startsWith(QLatin1String("hori_"));
        const int arguments = json ? jsonArgumentCount(label) : argumentCount(label);
        // Whatever follows the opcode is a default, and empty strings count. The "!=" record has
        // two %n slots and two empty defaults, so it matches.
        const int defaults = spec.size() - spec_field::FirstDefault;
        if (shortLists.contains(opcode))
            QVERIFY2(defaults < arguments, qPrintable(opcode));
        else
            QVERIFY2(defaults == arguments, qPrintable(QStringLiteral("%1: %2 arguments, %3 defaults")
                                                           .arg(opcode).arg(arguments).arg(defaults)));
    }
}

// Records the tables call out, composed from their pieces in the UI language of the run.
void TestCatalog::records_data()
{
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<BlockSpec>("expected");

    // The plain shape of a record: label, type, category, opcode, then the defaults. One %n slot
    // goes with the one default "10".
    QTest::newRow("repeat") << "controlFor"
        << BlockSpec{text("k_repeat_ex") + " %n " + text("k_times"), "c", "15", "controlFor", "10"};
    QTest::newRow("not equal, key passed through") << "!="
        << BlockSpec{"%n " + text("!=") + " %n", "b", "14", "!=", "", ""};
    // A block without slots ends at its opcode: four fields and no empty default after them.
    QTest::newRow("motor, no defaults past the opcode") << "action_read_steering_id"
        << BlockSpec{text("k_action_read_steering_id"), " ", "0", "action_read_steering_id"};
    // The label ends in a blank after the last %n. Trimming labels anywhere on the way into the
    // catalogue would break this row.
    QTest::newRow("trailing blank kept") << "action_motor_two_d4"
        << BlockSpec{text("k_action_motor_two") + " %m.null " + text("k_speed") + " %n " + text("k_motor")
                         + " %m.null " + text("k_speed") + " %n ",
                     " ", "0", "action_motor_two_d4", "A", "40", "B", "40"};
    // The default is the key "k_all" itself, not its translation. Label words are translated when
    // the record is made, but this value is stored as a key.
    QTest::newRow("zippa5 twin with two-port menu") << "action_stopmoto_zippa5"
        << BlockSpec{text("k_stop_motor") + " %m.motor-2-all", " ", "8", "action_stopmoto_zippa5", "k_all"};
    // The pieces are joined with single blanks here, so a doubled blank in the label can only come
    // from inside the translated text and must not be collapsed.
    QTest::newRow("double blank of the key text") << "sensor_integration_gray"
        << BlockSpec{"@5_gray " + text("k_integration_gray") + " " + text("k_port") + " %m.null " + text("k_channel")
                         + " %m.channel", "r", "1", "sensor_integration_gray", "1", "1"};
    QTest::newRow("keys side by side") << "sensor_bluetooth_receiver_j4"
        << BlockSpec{text("k_bluetooth_receiver") + text("k_a_values"), "r", "9", "sensor_bluetooth_receiver_j4"};
    // The opcode is fetched by its id both for the lookup and for the expected record, so its
    // spelling is not repeated here. Id 120 lies in the 113-126 range of addSoundLightBlocks,
    // which also explains category 12.
    QTest::newRow("digit tube clear of id 120") << blockOpcode(120)
        << BlockSpec{text("k_digitron_clear") + " " + text("k_port") + " %m.ports-2-11", " ", "12", blockOpcode(120), "2"};
    QTest::newRow("screen, two blanks") << "av_display_screen"
        << BlockSpec{text("k_display_screen") + "  %n", " ", "13", "av_display_screen", ""};
    // The opcode is the lookup key, so the table and this row have to agree on its spelling letter
    // for letter. Changing it in one place alone makes the lookup fail.
    QTest::newRow("misspelt stored opcode") << "action_dispaly_text_r9"
        << BlockSpec{text("k_show_text") + " %n", " ", "13", "action_dispaly_text_r9", ""};
    // Four pairs of menu and number give 8 slots and the five port menus 5 more. The defaults
    // follow the same order: A, 100 to D, 100 for the pairs, then 1 to 5 for the ports.
    QTest::newRow("omni set-up, thirteen slots") << "patrolline_omni_single_init_std"
        << BlockSpec{text("k_init_motor") + " " + text("k_omni_wheel") + " %m.null %n %m.null %n %m.null %n %m.null %n "
                         + text("k_single_gray_port") + " %m.ports-5 %m.ports-5 %m.ports-5 %m.ports-5 %m.ports-5",
                     " ", "6", "patrolline_omni_single_init_std",
                     "A", "100", "B", "100", "C", "100", "D", "100", "1", "2", "3", "4", "5"};
    // The words are written out and not looked up, so the label is expected to be the same in
    // whichever language the run uses. The three empty strings are the defaults of the three %n
    // slots.
    QTest::newRow("Chinese words, no blank before the letter") << "ml_img_merge"
        << BlockSpec{QString::fromUtf8("合并通道 图像R %n 图像G %n 图像B %n"), "r", "22", "ml_img_merge", "", "", ""};
    QTest::newRow("face registration") << "pi_face_reg_strat"
        << BlockSpec{QString::fromUtf8("人脸注册 ID %n 名称 %s 延时 %n 秒"), " ", "17", "pi_face_reg_strat", "1", "user1", "3"};
    QTest::newRow("sub-task hat") << "sub_task_15"
        << BlockSpec{text("k_subtask"), "h", "11", "sub_task_15"};
    // The JSON is compared as text, so blanks and the order of keys matter. The icon name has no
    // _tn7 ending although the opcode does, and the two entries of "args" match the defaults "1"
    // and "C/D".
    QTest::newRow("icon block JSON as written") << "hori_control_until_touch_tn7"
        << BlockSpec{R"({"body": [{"icon":"hori_control_until_touch"}],"args":[{"type":"b","menuId":"bool_touch"},{"type":"tdd","menuId":"null","columns":2}],"dowhile":true})",
                     "c", "2", "hori_control_until_touch_tn7", "1", "C/D"};
    QTest::newRow("icon hat") << "hori_mainmodule"
        << BlockSpec{R"({"body": [{"icon":"hori_main"}]})", "h", "3", "hori_mainmodule"};
}

void TestCatalog::records()
{
    QFETCH(QString, opcode);
    QFETCH(BlockSpec, expected);
    QCOMPARE(BlockCatalog::specOf(opcode), expected);
}

void TestCatalog::negationFollowsLanguage()
{
    const QString word = text("k_logic_not");
    // English puts the word before its operand, the other languages after it. A run has one
    // language and so checks one of the two forms; covering both takes two runs.
    const QString expected = Language::instance()->languageId() == Language::English
                                 ? word + QStringLiteral(" %b")
                                 : QStringLiteral("%b ") + word;
    QCOMPARE(BlockCatalog::specOf(QStringLiteral("!")).value(spec_field::Label), expected);
}

// The label markup of the tables: keys in braces, doubled braces as literal ones.
void TestCatalog::markup_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("expected");
    // Percent signs mean nothing to the markup: slots and a lone percent pass through unchanged.
    QTest::newRow("plain") << " %n %" << " %n %";
    QTest::newRow("keys in order") << "{k_wait} %n {k_second}" << text("k_wait") + " %n " + text("k_second");
    // A key that has no translation is replaced by its own text, which is how Chinese words can
    // stand directly in braces.
    QTest::newRow("unknown key is itself") << "{人脸注册} ID" << QString::fromUtf8("人脸注册 ID");
    QTest::newRow("empty key") << "a{}b" << "ab";
    // Doubled braces come out as single ones, so JSON labels can pass through compose without
    // their braces being read as keys.
    QTest::newRow("literal braces") << R"({{"body": []}})" << R"({"body": []})";
    QTest::newRow("unclosed key kept") << "x {k_wait" << "x {k_wait";
    // BlockRow::literal has to escape text so that compose gives it back exactly, even with
    // unbalanced or reversed braces.
    QTest::newRow("literal round trip") << BlockRow::literal("{a} }{") << "{a} }{";
}

void TestCatalog::markup()
{
    QFETCH(QString, markup);
    QFETCH(QString, expected);
    QCOMPARE(BlockRow::compose(markup), expected);
}

// The Q_OBJECT class is defined in this source file, so the generated moc code is included after
// it. The guiless main creates a core application without a window system.
QTEST_GUILESS_MAIN(TestCatalog)
#include "tst_catalog.moc"
