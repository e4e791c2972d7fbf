/*
 * Checks the block catalogue as a whole once it has been built: argument hints, categories, icons,
 * colours, value ranges, ids and block records. Some slots compare fixed samples and totals, while
 * others cross-check the tables, for example that an opcode in a record has an id and that a menu
 * or icon named in a label exists. initTestCase has to fill the tables first, and later lookups
 * must leave their sizes unchanged, even when several threads read at once. The palette is a
 * shared object whose type carries over from slot to slot.
 */
#include "argvalidator.h"
#include "blockidrows.h"
#include "blockcatalog.h"
#include "commandlist.h"
#include "trtext.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

class TestCatalog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void hintTotals();
    void hints_data();
    void hints();
    void everyRuledOpcodeHasHints();
    void categoryTable();
    void iconsResolve();
    void iconLookups();
    void ledColors_data();
    void ledColors();
    void ranges_data();
    void ranges();

    void idTableIsSealed();
    void concurrentReadersSeeFixedTables();
    void specOf_data();
    void specOf();
    void digitTubeClearRecord();
    void globalList();
    void specTokensNameKnownTables();
    void categoryColor();
    void categoryIdOf();
    void horiArgJson();
    void paletteNamesOnlyKnownBlocks();

private:
    // Fetches an expected text under its TRText key, so comparisons do not depend on the wording.
    // It needs TRText::init, which has run by the time the _data functions are called, because Qt
    // Test calls initTestCase before them.
    static QString uiText(const char *p_key) { return TRText::instance()->text(QString::fromUtf8(p_key)); }
};

// Hints, category names and block labels contain texts from TRText. If a check fails here, Qt Test
// skips the test slots, so none of them runs on a catalogue that was not built.
void TestCatalog::initTestCase()
{
    TRText::instance()->init();
    ArgValidator::registerAll();
    BlockCatalog::init();
    QVERIFY(BlockCatalog::isInitialised());
}

void TestCatalog::hintTotals()
{
    const auto &hints = BlockCatalog::argHints();
    QCOMPARE(hints.size(), 205);
    int slotCount = 0;
    for (const auto &entry : hints) {
        slotCount += entry.size();
        for (auto it = entry.constBegin(); it != entry.constEnd(); ++it)
            QVERIFY(it.key() >= 0 && it.key() <= 8);
    }
    QCOMPARE(slotCount, 375);
    // blockOpcode returns an empty string for an unknown id, so an entry under the empty opcode
    // would give such a block somebody else's hints.
    QVERIFY(!hints.contains(QString()));
}

void TestCatalog::hints_data()
{
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("hint");
    // Indexes count the arguments from 0, and an argument without a hint gives an empty string. In
    // action_motor_time the hints are at 1, 3 and 4, while 0 and 2 have none.
    QTest::newRow("motor speed") << "actionMotor" << 1 << "-100 ~ 100";
    QTest::newRow("motor port") << "actionMotor" << 0 << "";
    QTest::newRow("motor time 0") << "action_motor_time" << 0 << "";
    QTest::newRow("motor time 1") << "action_motor_time" << 1 << "-100 ~ 100";
    QTest::newRow("motor time 2") << "action_motor_time" << 2 << "";
    QTest::newRow("motor time 3") << "action_motor_time" << 3 << "-100 ~ 100";
    QTest::newRow("motor time 4") << "action_motor_time" << 4 << "0 ~ 60.00s";
    QTest::newRow("notes") << "advanceNotes" << 0 << uiText("k_string");
    QTest::newRow("face reg 0") << "pi_face_reg_strat" << 0 << "1 ~ 255";
    // The limit is appended to the translated text: 50 here and 160 for actionDisplay below,
    // although both use the same key.
    QTest::newRow("face reg 1") << "pi_face_reg_strat" << 1 << uiText("k_string_length_less_than_50") + "50";
    QTest::newRow("face reg 2") << "pi_face_reg_strat" << 2 << "0 ~ 10";
    QTest::newRow("debugger") << "debugger" << 0 << "禁止拖入模块";
    QTest::newRow("chart") << "chart" << 0 << "禁止拖入模块";
    QTest::newRow("strip port") << "looks_led_strip_r3" << 0 << "";
    QTest::newRow("strip lamp") << "looks_led_strip_r3" << 1 << "0 ~ 60";
    QTest::newRow("strip red") << "looks_led_strip_r3" << 2 << "0 ~ 255";
    QTest::newRow("strip blue") << "looks_led_strip_r3" << 4 << "0 ~ 255";
    QTest::newRow("integrated lamp menu") << "looks_integrated_led_r3" << 1 << "";
    QTest::newRow("integrated green") << "looks_integrated_led_r3" << 3 << "0 ~ 255";
    QTest::newRow("move ipad") << "action_move_ipad" << 3 << "-100 ~ 100";
    QTest::newRow("distance zippa") << "action_move_distance_ipad_zippa" << 3 << "0 ~ 100";
    QTest::newRow("display 160") << "actionDisplay" << 1 << uiText("k_string_length_less_than_50") + "160";
    QTest::newRow("std image item") << "advance_image_reco_item_std" << 0 << uiText("k_number");
    QTest::newRow("image item") << "advance_image_reco_item" << 0 << uiText("k_number");
    QTest::newRow("sound has none") << "actionSound" << 0 << "";
}

void TestCatalog::hints()
{
    QFETCH(QString, opcode);
    QFETCH(int, index);
    QFETCH(QString, hint);
    QCOMPARE(ArgHintTable::hint(opcode, index), hint);
}

void TestCatalog::everyRuledOpcodeHasHints()
{
    // Block items attach validators only to blocks with hints: a rule of an
    // opcode without hints would never run.
    const auto &registry = ArgValidator::registry();
    for (auto it = registry.constBegin(); it != registry.constEnd(); ++it)
        QVERIFY2(ArgHintTable::has(it.key()), qPrintable(it.key()));
    QVERIFY(ArgHintTable::has(QStringLiteral("advance_image_reco_item_std")));
}

void TestCatalog::categoryTable()
{
    const QVector<BlockCategory> &table = BlockCategoryTable::rows();
    QCOMPARE(table.size(), 22);
    // Position and id differ. The list holds the id expected at each position: id 21 is at
    // position 11, id 10 at 14 and id 16 at 17, and these are the rows picked out below.
    const QList<int> order = {0, 1, 2, 3, 8, 9, 4, 7, 13, 14, 15, 21, 5, 6, 10, 11, 12, 16, 17, 18, 19, 20};
    for (int i = 0; i < table.size(); ++i) {
        QCOMPARE(table.at(i).id, order.at(i));
        QCOMPARE(table.at(i).color.alpha(), 255);
    }
    QCOMPARE(table.at(11).color, QColor(0x12, 0xE6, 0xDE));
    QCOMPARE(table.at(11).name, uiText("k_event"));
    QCOMPARE(table.at(14).normalIcon, QStringLiteral(":/advance_nol_2.png"));
    QCOMPARE(table.at(17).color, QColor(0xFF, 0xB0, 0x36));
    for (const BlockCategory &row : table) {
        // A QImage made from a path is null when the file is missing and also when it cannot be
        // decoded, so this covers both.
        QVERIFY2(!QImage(row.pressedIcon).isNull(), qPrintable(row.pressedIcon));
        QVERIFY2(!QImage(row.normalIcon).isNull(), qPrintable(row.normalIcon));
    }
}

void TestCatalog::iconsResolve()
{
    const QMap<QString, QString> &icons = BlockIconTable::icons();
    QCOMPARE(icons.size(), 82);
    for (auto it = icons.constBegin(); it != icons.constEnd(); ++it) {
        // Opening shows that the resource exists, the text search that it holds SVG markup, and
        // the QImage load that it can be drawn. The last step needs Qt's SVG image plugin at run
        // time.
        QFile file(it.value());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(it.key() + " " + it.value()));
        QVERIFY2(file.readAll().contains("<svg"), qPrintable(it.value()));
        QVERIFY2(!QImage(it.value()).isNull(), qPrintable(it.value())); // renders as SVG
    }
}

void TestCatalog::iconLookups()
{
    // A path cannot be worked out from the icon name: start leads to event_start_icon.svg and
    // motor_speed_2 to hori_motor_speed_2.svg, so it has to come from the map.
    QCOMPARE(BlockIconTable::path(QStringLiteral("infrared")), QStringLiteral(":/block_icon_infraRed.svg"));
    QCOMPARE(BlockIconTable::path(QStringLiteral("bool_false")), QStringLiteral(":/bool-x-circle.svg"));
    QCOMPARE(BlockIconTable::path(QStringLiteral("start")), QStringLiteral(":/event_start_icon.svg"));
    QCOMPARE(BlockIconTable::path(QStringLiteral("motor_speed_2")), QStringLiteral(":/hori_motor_speed_2.svg"));
    QCOMPARE(BlockIconTable::path(QStringLiteral("hori_av_light")), QStringLiteral(":/hori_av_light.svg"));
    QCOMPARE(BlockIconTable::path(QStringLiteral("no_icon")), QString());
    QCOMPARE(BlockIconTable::icons().size(), 82);
}

void TestCatalog::ledColors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("color");
    QTest::newRow("white") << "color_white" << QColor(255, 255, 255);
    QTest::newRow("purple") << "color_purple" << QColor(255, 0, 255);
    QTest::newRow("cyan") << "color_cyan" << QColor(0, 255, 255);
    // Black is a valid colour and must stay distinct from the invalid QColor of an unknown name,
    // although both have zero red, green and blue.
    QTest::newRow("black") << "color_black" << QColor(0, 0, 0);
    QTest::newRow("empty") << "" << QColor();
    QTest::newRow("other case") << "Color_white" << QColor();
    QTest::newRow("unknown") << "color_orange" << QColor();
}

void TestCatalog::ledColors()
{
    QFETCH(QString, name);
    QFETCH(QColor, color);
    QCOMPARE(LedColorTable::color(name), color);
    QCOMPARE(LedColorTable::color(name).isValid(), color.isValid());
    QCOMPARE(LedColorTable::colors().size(), 9);
    // Every choice of the LED colour menu has a swatch.
    for (const QString &entry : BlockMenuTable::entries(QStringLiteral("led_color")))
        QVERIFY(LedColorTable::color(entry).isValid());
}

void TestCatalog::ranges_data()
{
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<QString>("range");
    // Square brackets stand for an interval with both ends included, braces for a set of single
    // values. The text is compared whole, so even an added blank would fail.
    QTest::newRow("light") << "sensorLight" << "[0,4000]";
    QTest::newRow("light so") << "sensor_light_so" << "[0,100]";
    QTest::newRow("touch") << "sensorTouch" << "{0,1}";
    QTest::newRow("temperature") << "sensor_temperature_so" << "[-20,60]";
    QTest::newRow("d4 obstacle") << "sensor_ultrasonic_obstacle_d4" << "{0,1}";
    QTest::newRow("motion block") << "actionMotor" << "";
    QTest::newRow("empty opcode") << "" << "";
}

void TestCatalog::ranges()
{
    QFETCH(QString, opcode);
    QFETCH(QString, range);
    QCOMPARE(BlockRangeTable::text(opcode), range);
    // This runs after the lookup in each data row, so a lookup that inserted its missing opcode
    // would show up as a 26th entry.
    QCOMPARE(BlockRangeTable::ranges().size(), 25);
}

void TestCatalog::idTableIsSealed()
{
    QVERIFY(blockIdsSealed());
    // A miss during start-up would have left a row with an empty opcode, which this search would
    // find.
    QCOMPARE(blockId(QString()), -1);
    const int rows = blockIdCount();
    QTest::ignoreMessage(QtWarningMsg, "blockOpcode: no block id 4000");
    QCOMPARE(blockOpcode(4000), QString());
    QCOMPARE(blockIdCount(), rows);
}

void TestCatalog::concurrentReadersSeeFixedTables()
{
    // Interpreter threads look ids, menus and hints up without locks while the GUI
    // thread keeps using the catalogue; nobody may change a table underneath them.
    const int rows = blockIdCount();
    const int menus = BlockCatalog::menus().size();
    const int hints = BlockCatalog::argHints().size();
    // Failures are counted, not asserted, in the threads: a QVERIFY inside the lambda would just
    // return from the lambda. The counter is atomic because the readers and this thread may raise
    // it together.
    std::atomic<int> failures{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&failures] {
            for (int round = 0; round < 20; ++round) {
                for (int i = 0; i < kBlockIdRowCount; ++i) {
                    const QString opcode = QString::fromUtf8(kBlockIdRows[i].opcode);
                    if (blockId(opcode) != kBlockIdRows[i].id)
                        ++failures;
                }
                // A known menu and hint are mixed with a missing menu, whose lookup must give -1
                // without adding an entry while other threads read the table.
                if (BlockMenuTable::indexOf(QStringLiteral("ai_status"), QStringLiteral("k_on")) != 1
                    || BlockMenuTable::indexOf(QStringLiteral("no_menu"), QStringLiteral("x")) != -1
                    || ArgHintTable::hint(QStringLiteral("actionMotor"), 1) != QLatin1String("-100 ~ 100"))
                    ++failures;
            }
        });
    }
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < kBlockIdRowCount; ++i) {
            if (blockOpcode(kBlockIdRows[i].id) != QString::fromUtf8(kBlockIdRows[i].opcode))
                ++failures; // no early return: the readers must be joined
        }
        // The result is not needed; the call makes a record lookup overlap with the readers.
        BlockCatalog::specOf(QStringLiteral("controlFor"));
    }
    // Destroying a std::thread that is still joinable ends the program, so the joins come before
    // the checks that can leave the function.
    for (std::thread &reader : readers)
        reader.join();
    QCOMPARE(failures.load(), 0);
    QCOMPARE(blockIdCount(), rows);
    QCOMPARE(BlockCatalog::menus().size(), menus);
    QCOMPARE(BlockCatalog::argHints().size(), hints);
}

void TestCatalog::specOf_data()
{
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<int>("fields");
    QTest::newRow("repeat") << "controlFor" << 5;
    QTest::newRow("program hat") << "main" << 4;
    QTest::newRow("other case") << "ControlFor" << 0;
    QTest::newRow("unknown") << "no_such_block" << 0;
    // Separator records do begin with this text, but it is not an opcode, so the lookup finds
    // nothing.
    QTest::newRow("separator") << "--" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestCatalog::specOf()
{
    QFETCH(QString, opcode);
    QFETCH(int, fields);
    const BlockSpec spec = BlockCatalog::specOf(opcode);
    QCOMPARE(spec.size(), fields);
    // An empty spec has no opcode field, and at() must not be called with an index past the end.
    if (fields)
        QCOMPARE(spec.at(spec_field::Opcode), opcode);
}

void TestCatalog::digitTubeClearRecord()
{
    const BlockSpec spec = BlockCatalog::specOf(QStringLiteral("action_digitron_clear"));
    // The checks below read up to the opcode, the fourth field, so a shorter record has to stop
    // the test here.
    QVERIFY(spec.size() >= 4);
    // The type is a single blank and not an empty string, and the category number is held as text.
    QCOMPARE(spec.at(spec_field::Type), QStringLiteral(" "));
    QCOMPARE(spec.at(spec_field::Category), QStringLiteral("12"));
    QVERIFY(spec.at(spec_field::Label).startsWith(uiText("k_digitron_clear")));
    QCOMPARE(blockId(spec.at(spec_field::Opcode)), 120);
}

void TestCatalog::globalList()
{
    const QList<BlockSpec> &specs = BlockSpecTable::specs();
    // The 658 records are 652 blocks and 6 separators, which the loop below counts apart.
    QCOMPARE(specs.size(), 658);
    QCOMPARE(specs.first().at(spec_field::Opcode), QStringLiteral("actionMotor"));
    QCOMPARE(specs.at(48).at(spec_field::Opcode), QStringLiteral("event_sensor_touch_pro"));
    QCOMPARE(specs.at(48).at(spec_field::Type), QStringLiteral("h"));
    QCOMPARE(specs.last(), (BlockSpec{uiText("k_main"), QStringLiteral("h"), QStringLiteral("21"), QStringLiteral("main")}));

    int separators = 0;
    QSet<QString> opcodes;
    for (const BlockSpec &spec : specs) {
        // Separators have three fields and no opcode, so the size is tested before the opcode is
        // read.
        if (spec.size() < 4) {
            QCOMPARE(spec.size(), 3);
            QCOMPARE(spec.at(0), QStringLiteral("--"));
            ++separators;
            continue;
        }
        const QString opcode = spec.at(spec_field::Opcode);
        // An opcode in a record needs an id and may occur once, since specOf returns a single
        // record for an opcode. The reverse is not required: an id may have no record in this
        // list.
        QVERIFY2(blockId(opcode) >= 0, qPrintable(opcode));
        QVERIFY2(!opcodes.contains(opcode), qPrintable(opcode));
        opcodes.insert(opcode);
    }
    QCOMPARE(separators, 6);
    QCOMPARE(opcodes.size(), 652);
}

void TestCatalog::specTokensNameKnownTables()
{
    // "%m." names a menu of the table ("null" and "var" are the block menus' own);
    // "@" names an icon of the icon map.
    const QRegularExpression menuToken(QStringLiteral("%[md]\\.(\\S+)"));
    // The "@" has to open the label or follow a blank; one inside a word does not count as an
    // icon.
    const QRegularExpression iconToken(QStringLiteral("(?:^|\\s)@(\\S+)"));
    for (const BlockSpec &spec : BlockSpecTable::specs()) {
        if (spec.size() < 4 || spec.at(0).startsWith(QLatin1Char('{')))
            continue;
        auto menus = menuToken.globalMatch(spec.at(0));
        while (menus.hasNext()) {
            const QString name = menus.next().captured(1);
            QVERIFY2(name == QLatin1String("null") || name == QLatin1String("var")
                         || BlockMenuTable::has(name),
                     qPrintable(spec.at(3) + ": " + name));
        }
        auto icons = iconToken.globalMatch(spec.at(0));
        while (icons.hasNext()) {
            const QString name = icons.next().captured(1);
            QVERIFY2(!BlockIconTable::path(name).isEmpty(), qPrintable(spec.at(3) + ": " + name));
        }
    }
}

void TestCatalog::categoryColor()
{
    CommandList *palette = CommandList::instance();
    // The palette keeps its type after a test ends, so a slot that depends on it sets the type
    // first.
    palette->setType(1); // no AI category
    // Addresses are compared because a missing category is answered with one shared empty object.
    // Its colour is invalid, yet categoryColor must still return a valid one.
    QVERIFY(&palette->category(17) == &CommandList::emptyCategory());
    QVERIFY(!palette->category(17).color.isValid());
    QCOMPARE(BlockCatalog::categoryColor(QStringLiteral("17")), QColor(0xFF, 0xB0, 0x36));
    // The category table has ids 0 to 21, so 22 and the non-numeric "abc" check that input outside
    // it still gives a colour.
    QCOMPARE(BlockCatalog::categoryColor(QStringLiteral("22")), QColor(0x80, 0x66, 0xF9));
    QCOMPARE(BlockCatalog::categoryColor(QStringLiteral("abc")), QColor(0xFF, 0x59, 0x75));
    QCOMPARE(BlockCatalog::categoryColor(QStringLiteral("21")), QColor(0x12, 0xE6, 0xDE));

    palette->setType(2); // has its own AI category colour
    // Category 17 now gives a different colour than under type 1, because a colour set by the
    // palette comes before the fallback.
    QCOMPARE(BlockCatalog::categoryColor(QStringLiteral("17")), QColor(0x64, 0x79, 0xFF));
    palette->setType(19); // no event category: the table's colour
    QCOMPARE(BlockCatalog::categoryColor(QStringLiteral("21")), QColor(0x12, 0xE6, 0xDE));
}

void TestCatalog::categoryIdOf()
{
    CommandList *palette = CommandList::instance();
    // The answer depends on the palette in use: the same opcode gives 21 under type 10 and -1
    // under type 1.
    palette->setType(10);
    QCOMPARE(BlockCatalog::categoryIdOf(QStringLiteral("event_press_start")), 21);
    palette->setType(1);
    QCOMPARE(BlockCatalog::categoryIdOf(QStringLiteral("event_press_start")), -1);
    QCOMPARE(BlockCatalog::categoryIdOf(QStringLiteral("controlFor")), 15);
    QCOMPARE(BlockCatalog::categoryIdOf(QStringLiteral("no_such_block")), -1);
}

void TestCatalog::horiArgJson()
{
    // The function returns text with a JSON object whose "body" array holds one argument. Parsing
    // it keeps the test independent of key order and spacing.
    const QJsonObject plain = QJsonDocument::fromJson(
        BlockCatalog::horiArgJson(QStringLiteral("n"), QString()).toUtf8()).object();
    const QJsonObject arg = plain.value(QStringLiteral("body")).toArray().at(0).toObject();
    // Comparing the full key list shows that an empty menu name leaves "menuId" out and does not
    // write it as an empty string.
    QCOMPARE(arg.keys(), QStringList{QStringLiteral("type")});
    QCOMPARE(arg.value(QStringLiteral("type")).toString(), QStringLiteral("n"));

    const QJsonObject menu = QJsonDocument::fromJson(
        BlockCatalog::horiArgJson(QStringLiteral("idd"), QStringLiteral("motor_speed")).toUtf8()).object();
    const QJsonArray body = menu.value(QStringLiteral("body")).toArray();
    QCOMPARE(body.size(), 1);
    QCOMPARE(body.at(0).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("idd"));
    QCOMPARE(body.at(0).toObject().value(QStringLiteral("menuId")).toString(), QStringLiteral("motor_speed"));
}

void TestCatalog::paletteNamesOnlyKnownBlocks()
{
    // After start-up no id in use may miss the sealed id table.
    static int misses = 0;
    // The lambda must capture nothing to convert to the plain function pointer that Qt expects, so
    // the counter it raises has to be static.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &p_message) {
            if (p_message.startsWith(QLatin1String("blockOpcode: no block id")))
                ++misses;
        });
    CommandList *palette = CommandList::instance();
    // Two directions are checked. blockId tests the names listed in the palette, while the counter
    // catches blockOpcode calls with an unknown id made as setType switches the palette.
    for (int type = 0; type <= 22; ++type) {
        palette->setType(type);
        for (const CommandList::Category &category : palette->categories()) {
            for (const QString &entry : category.blocks) {
                if (!entry.startsWith(QLatin1String("separator=")))
                    QVERIFY2(blockId(entry) >= 0, qPrintable(QString::number(type) + ": " + entry));
            }
        }
    }
    qInstallMessageHandler(previous);
    QCOMPARE(misses, 0);
}

QTEST_MAIN(TestCatalog)
#include "tst_catalog.moc"
