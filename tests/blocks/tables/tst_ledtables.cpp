/*
 * Checks the built-in LED pattern tables and the drawer that reads and writes their text form,
 * eight comma-separated hex values. The tables are built once in initTestCase after the
 * translations; the tests then send patterns through LedMatrixDrawer and back, and look up entries
 * by name or id. Further tests cover a second build of the tables and malformed pattern text.
 */
#include "ledmatrixdrawer.h"
#include "ledtables.h"
#include "trtext.h"

#include <QtTest>

class TestLedTables : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void emoticonRowsRoundTrip();
    void symbolRowsRoundTrip();
    void symbolLookup_data();
    void symbolLookup();
    void emoticonLookup();
    void rebuildReplaces();
    void rowText_data();
    void rowText();
};

namespace {

// Brings a stored pattern into the form the drawer writes, which has lower-case digits: "0x4A"
// becomes "0x4a". The first two characters of an item are dropped unseen, so it has to start with
// a two-character prefix.
QString lowerItems(const QString &p_text)
{
    QStringList items = p_text.split(QLatin1Char(','));
    for (QString &item : items)
        item = QStringLiteral("0x") + item.mid(2).toLower();
    return items.join(QLatin1Char(','));
}

QString roundTrip(const QString &p_text)
{
    // A new drawer per call keeps an earlier pattern from showing through when a text is rejected.
    LedMatrixDrawer drawer;
    drawer.fromText(p_text);
    return drawer.toText();
}

} // namespace

void TestLedTables::initTestCase()
{
    // The tables carry translated texts, which emoticonLookup and symbolRowsRoundTrip compare with
    // TRText, so the translations are loaded before the tables are built.
    TRText::instance()->init();
    initLedEmoticons();
    initLedSymbols();
}

void TestLedTables::emoticonRowsRoundTrip()
{
    const QList<LedEmoticon> &table = ledEmoticons();
    QCOMPARE(table.size(), 12);
    int frames = 0;
    for (const LedEmoticon &emoticon : table) {
        QVERIFY(emoticon.name.startsWith(QLatin1String("k_emoticon_")));
        QVERIFY(!emoticon.frames.isEmpty());
        // A frame is a pair of patterns, and both halves are checked. An emoticon may have several
        // frames: the 12 emoticons have 20 between them.
        for (const LedEyeFrame &frame : emoticon.frames) {
            QCOMPARE(roundTrip(frame.first), lowerItems(frame.first));
            QCOMPARE(roundTrip(frame.second), lowerItems(frame.second));
            ++frames;
        }
    }
    QCOMPARE(frames, 20);
    // The round trip would accept whatever well-formed pattern the table holds, so one entry is
    // also compared with fixed values.
    QCOMPARE(roundTrip(table.first().frames.first().first), QStringLiteral("0x0,0x18,0x3c,0x3c,0x24,0x18,0x0,0x0"));
}

void TestLedTables::symbolRowsRoundTrip()
{
    const QList<LedSymbolEntry> &table = ledSymbols();
    QCOMPARE(table.size(), 53);
    for (int i = 0; i < table.size(); ++i) {
        // Ids are the position plus one, as text without padding. Index 45 below is therefore
        // symbol "46", and index 52 is "53", the last one.
        QCOMPARE(table[i].id, QString::number(i + 1));
        QCOMPARE(roundTrip(table[i].rows), lowerItems(table[i].rows));
    }
    QCOMPARE(table[45].character, TRText::instance()->text(QStringLiteral("大心")));
    QCOMPARE(table[52].character, QStringLiteral("stop"));
}

void TestLedTables::symbolLookup_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("character");
    // Ids run from "1" to "53", so "0" and "54" lie just outside. " 1" shows that ids are compared
    // without trimming. Symbol "10" is the digit zero, which is why its character is "0" and not
    // empty.
    QTest::newRow("zero") << "0" << "";
    QTest::newRow("past end") << "54" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("leading blank") << " 1" << "";
    QTest::newRow("digit zero") << "10" << "0";
    QTest::newRow("letter A") << "20" << "A";
}

void TestLedTables::symbolLookup()
{
    QFETCH(QString, id);
    QFETCH(QString, character);
    const LedSymbolEntry entry = ledSymbolEntry(id);
    QCOMPARE(entry.character, character);
    // An entry is either complete or wholly empty: a failed lookup must not return rows or an id
    // without a character.
    QCOMPARE(entry.rows.isEmpty(), character.isEmpty());
    QCOMPARE(entry.id.isEmpty(), character.isEmpty());
}

void TestLedTables::emoticonLookup()
{
    // Names are matched with regard to case. Those in the table begin with lower-case k_emoticon_,
    // so this spelling gets an empty entry.
    QVERIFY(ledEmoticonEntry(QStringLiteral("K_EMOTICON_EYE")).name.isEmpty());
    QVERIFY(ledEmoticonEntry(QStringLiteral("K_EMOTICON_EYE")).frames.isEmpty());
    const LedEmoticon dizzy = ledEmoticonEntry(QStringLiteral("k_emoticon_dizzy"));
    QCOMPARE(dizzy.frames.size(), 4);
    QCOMPARE(dizzy.frames.last().first, QStringLiteral("0x0,0x38,0x44,0x42,0x4A,0x32,0x4,0x18"));
    QCOMPARE(dizzy.text, TRText::instance()->text(QStringLiteral("k_emoticon_dizzy")));
    QCOMPARE(ledEmoticonEntry(QStringLiteral("k_emoticon_naughty")).frames.first().second,
             QStringLiteral("0x0,0x0,0x24,0x18,0x18,0x24,0x0,0x0"));
}

void TestLedTables::rebuildReplaces()
{
    // A second build must replace the entries; appending would give 24 emoticons and 106 symbols.
    initLedEmoticons();
    initLedSymbols();
    QCOMPARE(ledEmoticons().size(), 12);
    QCOMPARE(ledSymbols().size(), 53);
}

void TestLedTables::rowText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    // Sets the highest bit of the first item and the lowest bit of the last, so a mirrored or
    // shifted reading would show.
    QTest::newRow("corners") << "0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x1" << "0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x1";
    // Anything but eight items rejects the whole text: seven or nine valid values both leave an
    // empty matrix, not a partly filled one.
    QTest::newRow("seven items") << "0x1,0x1,0x1,0x1,0x1,0x1,0x1" << "0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0";
    QTest::newRow("nine items") << "0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1,0x1" << "0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0";
    // An item holds eight bits, so 0x1FF comes back as 0xff. The items after it are unaffected.
    QTest::newRow("wide item") << "0x1FF,0x0,0x0,0x0,0x0,0x0,0x0,0x0" << "0xff,0x0,0x0,0x0,0x0,0x0,0x0,0x0";
    // An empty or unreadable item counts as zero but keeps its place, so the 0x3 after it stays in
    // the third position.
    QTest::newRow("empty item") << "0x3,,0x3,0x0,0x0,0x0,0x0,0x0" << "0x3,0x0,0x3,0x0,0x0,0x0,0x0,0x0";
    QTest::newRow("bad item") << "0x3,zz,0x3,0x0,0x0,0x0,0x0,0x0" << "0x3,0x0,0x3,0x0,0x0,0x0,0x0,0x0";
}

void TestLedTables::rowText()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(roundTrip(text), written);
}

QTEST_GUILESS_MAIN(TestLedTables)
#include "tst_ledtables.moc"
