/*
 * Compares the text table of TRText with the expected rows under the different catalogues, and
 * checks that filling and reading leave its set of keys alone. The table is a singleton that
 * outlives the single tests, so a test that depends on particular texts first calls
 * useCatalogue(), which installs one translator and refills the table. cleanup() takes that
 * translator out again after each test or data row. Tests that look at keys and counts alone use
 * the table as they find it.
 */
#include "trtextexpected.h"

#include "trtext.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <vector>

// The test functions run in the order declared here. The first one installs no catalogue and calls
// no init(), so it also expects instance() to hand out a table that is already filled.
class TestTRText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void fillsEveryKeyOnce();
    void textsUnderCatalogue_data();
    void textsUnderCatalogue();
    void wholeTableUnderCatalogue_data();
    void wholeTableUnderCatalogue();
    void otherCataloguesKeepStructure_data();
    void otherCataloguesKeepStructure();
    void withoutCatalogue();
    void fillingTwiceKeepsTheTable();
    void lookupDoesNotInsert();
    void concurrentReaders();

private:
    // Installs p_file as the only translator (an empty path installs an empty one) and refills.
    void useCatalogue(const QString &p_file);
    // Owned by this object and null while no catalogue is installed; cleanup() relies on the null.
    QTranslator *m_translator = nullptr;
};

// The catalogues live in tf_common's resources, which a static library must register.
static void registerCatalogues()
{
    // The name is that of the resource collection, not a path inside it.
    Q_INIT_RESOURCE(languages);
}

void TestTRText::initTestCase()
{
    // Without this the ":/languages/..." paths used below could not be opened.
    registerCatalogues();
    QStandardPaths::setTestModeEnabled(true);
}

// Called by Qt Test after each test function and data row, and by useCatalogue() before it
// installs another translator. Resetting the pointer to null makes a second call do nothing
// instead of deleting twice.
void TestTRText::cleanup()
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
}

void TestTRText::useCatalogue(const QString &p_file)
{
    cleanup();
    m_translator = new QTranslator;
    // An empty path leaves the translator without any entries, so lookups fall back to the source
    // texts.
    if (!p_file.isEmpty())
        QVERIFY2(m_translator->load(p_file), qPrintable(p_file));
    // The translator has to be in place before init(), which fills the table with the texts it
    // gives at that moment.
    QCoreApplication::installTranslator(m_translator);
    TRText::instance()->init();
}

// Beyond the table's own texts: "untitled" and the About box's resource line in the chosen
// language, and the words of the recognition, vision and learning blocks keyed by their text.
static const int kAddedTexts = 3 + 108;

void TestTRText::fillsEveryKeyOnce()
{
    // The number is written out because the loops run up to expectedTextCount: rows lost from the
    // expected table would otherwise go unnoticed.
    QCOMPARE(expectedTextCount, 715);
    TRText *table = TRText::instance();
    // 715 expected keys and 111 added ones make 826. A higher count means a key that neither
    // number accounts for.
    QCOMPARE(table->count(), 715 + kAddedTexts);
    QSet<QString> keys;
    int plain = 0, chineseKeys = 0;
    for (int i = 0; i < expectedTextCount; ++i) {
        const QString key = QString::fromUtf8(expectedTexts[i].key);
        QVERIFY2(table->contains(key), expectedTexts[i].key);
        // The set swallows duplicates, so its size of 715 further down proves that no key is
        // listed twice.
        keys.insert(key);
        plain += expectedTexts[i].plain;
        // Counts the keys that neither start with "k_" nor are "!=", which leaves those that are
        // Chinese text themselves. As with plain, a bool adds 0 or 1.
        chineseKeys += !key.startsWith(QLatin1String("k_")) && key != QLatin1String("!=");
    }
    QCOMPARE(keys.size(), 715);
    QCOMPARE(plain, 13);
    QCOMPARE(chineseKeys, 44);
    QVERIFY(keys.contains(QStringLiteral("!=")));
}

// Picks out single lookups whose result is easy to get wrong: an unknown key comes back unchanged,
// and keys match exactly, so "K_motion" and " k_motion" are both unknown.
void TestTRText::textsUnderCatalogue_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    const QString en = QStringLiteral(":/languages/tessera_en.qm");
    const QString zhCn = QStringLiteral(":/languages/tessera_zh_cn.qm");
    // Makes useCatalogue() install an empty translator, for the rows that expect the source text.
    const QString none;
    // Source text and simplified-Chinese text are not always the same: "k_delete_page" gives
    // "删除-u" without a catalogue but "删除" under zh_cn. For "k_var" the source text is the key
    // itself.
    const struct
    {
        const char *name;
        QString catalogue;
        const char *key;
        const char *text;
    } rows[] = {
        {"empty key", en, "", ""},
        {"no key", en, "k_no_such_key", "k_no_such_key"},
        {"read-only marker en", en, "[只读]", "[只读]"},
        {"read-only marker zh_cn", zhCn, "[只读]", "[只读]"},
        {"case matters", en, "K_motion", "K_motion"},
        {"blanks matter", en, " k_motion", " k_motion"},
        {"port en", en, "k_port7", "7"},
        {"port zh_cn", zhCn, "k_port7", "7"},
        {"port none", none, "k_port12", "12"},
        {"lumio en", en, "k_lumio", "Lumio tessera"},
        {"lumio zh_cn", zhCn, "k_lumio", "Lumio tessera"},
        {"lumio none", none, "k_lumio", "Lumio tessera"},
        {"version en", en, "k_trans_version", "en_v0.0.1"},
        {"version zh_cn", zhCn, "k_trans_version", "zh_cn_v0.0.1"},
        {"version zh_tw", ":/languages/tessera_zh_tw.qm", "k_trans_version", "zh_tw_v0.0.1"},
        {"version fr", ":/languages/tessera_fr.qm", "k_trans_version", "fr_v0.0.1"},
        {"version ko", ":/languages/tessera_ko.qm", "k_trans_version", "ko_v0.0.1"},
        {"version ja", ":/languages/tessera_ja.qm", "k_trans_version", "ja_v0.0.1"},
        {"ja translates nothing else", ":/languages/tessera_ja.qm", "k_motion", "运动"},
        {"motion en", en, "k_motion", "Motion"},
        {"not equal en", en, "!=", "not equal"},
        {"not equal zh_cn", zhCn, "!=", "不等于"},
        // The servo panels speak the chosen language too; each label keeps its own side.
        {"limb en", en, "k_left_arm", "Robot's right arm"},
        {"limb opposite side", en, "k_right_leg", "Robot's left leg"},
        {"random blank", en, "k_random_num", " "},
        {"modulo blank", en, "k_modulo", " "},
        {"Chinese key en", en, "确定", "confirm"},
        {"Chinese key zh_cn", zhCn, "取消", "取消"},
        {"No en", en, "k_No", "No"},
        {"no en", en, "k_no", "No"},
        {"No zh_cn", zhCn, "k_No", "否"},
        {"no zh_cn", zhCn, "k_no", "否"},
        {"line break en", en, "k_readfile_error", "Failed to read file%1:\n%2."},
        {"line break zh_cn", zhCn, "k_readfile_error", "读取文件失败 %1:\n%2."},
        {"var zh_cn", zhCn, "k_var", "变量"},
        {"repeat zh_cn", zhCn, "k_repeat_forever", "重复执行"},
        {"touch zh_cn", zhCn, "k_touch_switch", "触碰开关"},
        {"flame 2 zh_cn", zhCn, "k_sensor_type_flame_2", " "},
        {"delete page zh_cn", zhCn, "k_delete_page", "删除"},
        {"delete page en", en, "k_delete_page", "Delete"},
        {"port text zh_cn", zhCn, "k_ultrasonic_port", "超声传感器 端口"},
        {"motion zh_cn", zhCn, "k_motion", "运动"},
        {"var none", none, "k_var", "k_var"},
        {"delete page none", none, "k_delete_page", "删除-u"},
        {"version none", none, "k_trans_version", "k_trans_version"},
        {"motion fr", ":/languages/tessera_fr.qm", "k_motion", "Mouvement"},
        {"motion ko", ":/languages/tessera_ko.qm", "k_motion", "동작"},
        {"motion zh_tw", ":/languages/tessera_zh_tw.qm", "k_motion", "運動"},
        {"var zh_tw", ":/languages/tessera_zh_tw.qm", "k_var", "變量"},
        {"limb fr", ":/languages/tessera_fr.qm", "k_left_leg", "Jambe droite du robot"},
        {"line break fr", ":/languages/tessera_fr.qm", "k_readfile_error", "Impossible de lire le fichier %1 :\n%2."},
    };
    // Keys and texts hold Chinese and accented characters as UTF-8 bytes, so they are decoded
    // explicitly.
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.catalogue << QString::fromUtf8(row.key) << QString::fromUtf8(row.text);
}

void TestTRText::textsUnderCatalogue()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, key);
    QFETCH(QString, text);
    useCatalogue(catalogue);
    const QString found = TRText::instance()->text(key);
    QCOMPARE(found, text);
    if (key.isEmpty())
        QVERIFY(found.isEmpty());
}

void TestTRText::wholeTableUnderCatalogue_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("en") << QStringLiteral(":/languages/tessera_en.qm");
    QTest::newRow("zh_cn") << QStringLiteral(":/languages/tessera_zh_cn.qm");
}

void TestTRText::wholeTableUnderCatalogue()
{
    QFETCH(QString, catalogue);
    // The file name selects the expected column. "tessera_zh_cn.qm" ends in "cn.qm" and so does
    // not match.
    const bool english = catalogue.endsWith(QLatin1String("en.qm"));
    useCatalogue(catalogue);
    TRText *table = TRText::instance();
    QCOMPARE(table->count(), 715 + kAddedTexts);
    for (int i = 0; i < expectedTextCount; ++i) {
        const ExpectedText &row = expectedTexts[i];
        const char *want = english ? row.english : row.zhCn;
        // A null column means the catalogue has no text of its own for this row, so the source
        // text is expected.
        if (!want)
            want = row.source;
        QCOMPARE(table->text(QString::fromUtf8(row.key)), QString::fromUtf8(want));
    }
}

void TestTRText::otherCataloguesKeepStructure_data()
{
    QTest::addColumn<QString>("catalogue");
    // For these languages there is no column of expected texts, so the test compares the form of a
    // text with its source instead of its wording.
    for (const char *name : {"fr", "ko", "zh_tw"})
        QTest::newRow(name) << QStringLiteral(":/languages/tessera_%1.qm").arg(QLatin1String(name));
}

// Every text keeps the placeholders and line breaks of its source; the
// entries without an English text have none in these languages either.
void TestTRText::otherCataloguesKeepStructure()
{
    QFETCH(QString, catalogue);
    useCatalogue(catalogue);
    TRText *table = TRText::instance();
    QCOMPARE(table->count(), 715 + kAddedTexts);
    for (int i = 0; i < expectedTextCount; ++i) {
        const ExpectedText &row = expectedTexts[i];
        const QString source = QString::fromUtf8(row.source);
        const QString text = table->text(QString::fromUtf8(row.key));
        // A null English text marks an entry that stays untranslated, so the source has to show
        // unchanged and the checks below do not apply.
        if (!row.english) {
            QCOMPARE(text, source);
            continue;
        }
        // Tested by itself because an empty text would pass the checks below whenever the source
        // has no line break and no placeholder.
        QVERIFY2(!text.isEmpty(), row.key);
        QCOMPARE(text.count(QLatin1Char('\n')), source.count(QLatin1Char('\n')));
        // Compared in both directions: a translation may not lose "%2", nor gain one that its
        // source lacks. Presence is compared here, not the number of occurrences.
        for (const QLatin1String placeholder : {QLatin1String("%1"), QLatin1String("%2")})
            QCOMPARE(text.contains(placeholder), source.contains(placeholder));
    }
}

void TestTRText::withoutCatalogue()
{
    // Refilling without any translations must replace all the texts of a catalogue used earlier;
    // one left over would differ from its source here.
    useCatalogue(QString());
    TRText *table = TRText::instance();
    for (int i = 0; i < expectedTextCount; ++i)
        QCOMPARE(table->text(QString::fromUtf8(expectedTexts[i].key)), QString::fromUtf8(expectedTexts[i].source));
}

void TestTRText::fillingTwiceKeepsTheTable()
{
    useCatalogue(QStringLiteral(":/languages/tessera_en.qm"));
    TRText *table = TRText::instance();
    // A copy of the texts after the first fill, to compare row by row with those after the second.
    QStringList once;
    for (int i = 0; i < expectedTextCount; ++i)
        once << table->text(QString::fromUtf8(expectedTexts[i].key));
    // Called directly, with the same translator still installed, so neither the texts nor the
    // count has a reason to change.
    table->init();
    QCOMPARE(table->count(), 715 + kAddedTexts);
    for (int i = 0; i < expectedTextCount; ++i)
        QCOMPARE(table->text(QString::fromUtf8(expectedTexts[i].key)), once.at(i));
    QVERIFY(TRText::instance() == table);
}

void TestTRText::lookupDoesNotInsert()
{
    TRText *table = TRText::instance();
    // A lookup that inserted missing keys, as the [] operator of a map does, would raise this
    // count. It would also change the table while other threads read it.
    const int before = table->count();
    QCOMPARE(table->text(QStringLiteral("k_missing_one")), QStringLiteral("k_missing_one"));
    QCOMPARE(table->text(QString()), QString());
    QCOMPARE(table->count(), before);
    QVERIFY(!table->contains(QStringLiteral("k_missing_one")));
}

// Readers on several threads at once, as the online interpreter threads do.
void TestTRText::concurrentReaders()
{
    // The table is filled before the threads start and nothing refills it while they run, so they
    // share it purely for reading.
    useCatalogue(QStringLiteral(":/languages/tessera_en.qm"));
    const TRText *table = TRText::instance();
    // The threads just count mismatches; the verdict is given in the test's own thread once they
    // have ended.
    QAtomicInt wrong;
    std::vector<QThread *> threads;
    // Four threads of 200 rounds over 715 rows make 572,000 lookups, enough for the reads to
    // overlap.
    for (int t = 0; t < 4; ++t) {
        threads.push_back(QThread::create([table, &wrong] {
            for (int round = 0; round < 200; ++round) {
                for (int i = 0; i < expectedTextCount; ++i) {
                    const ExpectedText &row = expectedTexts[i];
                    const QString want = QString::fromUtf8(row.english ? row.english : row.source);
                    if (table->text(QString::fromUtf8(row.key)) != want)
                        wrong.ref();
                }
                // Looks up a missing key as well, because that is the case in which a lookup might
                // be tempted to write.
                if (table->text(QStringLiteral("k_out_of_range_x")) != QLatin1String("k_out_of_range_x"))
                    wrong.ref();
            }
        }));
        threads.back()->start();
    }
    for (QThread *thread : threads) {
        // Waits up to 60 seconds for a thread. Destroying a QThread that is still running aborts
        // the program, so the delete comes after the wait has succeeded.
        QVERIFY(thread->wait(60000));
        delete thread;
    }
    QCOMPARE(wrong.loadRelaxed(), 0);
    // The 800 lookups of the missing key must not have added an entry.
    QCOMPARE(table->count(), 715 + kAddedTexts);
}

QTEST_MAIN(TestTRText)
#include "tst_trtext.moc"
