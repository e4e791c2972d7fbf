/*
 * Pins down the contents and order of the named menus, because other code works with the position
 * of a choice in its menu. The slots check totals, names that must be absent, single positions,
 * the sizes that number ranges are built on, and menus whose entries name other menus. They share
 * one table that initTestCase fills, and the slot that inserts a menu runs last, so the totals
 * hold until then.
 */
#include "blockcatalog.h"

#include <QSet>
#include <QtTest>

class TestMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void totals();
    void absentNames_data();
    void absentNames();
    void positions_data();
    void positions();
    void countsCodeGenerationRelies();
    void categoryMenusNameMenus();
    void pitchAndPianoShareNotes();
    // Last: it adds a menu of its own.
    void insertedMenusReplaceTheirNames();
};

void TestMenus::initTestCase()
{
    BlockCatalog::buildMenus();
}

void TestMenus::totals()
{
    const QMap<QString, QStringList> &menus = BlockCatalog::menus();
    QCOMPARE(menus.size(), 105);
    int entries = 0;
    for (auto it = menus.constBegin(); it != menus.constEnd(); ++it) {
        QVERIFY2(it.value().size() >= 1 && it.value().size() <= 33, qPrintable(it.key()));
        // indexOf returns the first place of a value, so the position of a repeated entry could
        // never be returned.
        QCOMPARE(QSet<QString>(it.value().begin(), it.value().end()).size(), it.value().size());
        entries += it.value().size();
    }
    QCOMPARE(entries, 558);
}

void TestMenus::absentNames_data()
{
    QTest::addColumn<QString>("name");
    // Block labels may use "null" and "var" as menu names, but this table has no entry for them.
    QTest::newRow("null") << "null";
    QTest::newRow("var") << "var";
    QTest::newRow("empty") << "";
    QTest::newRow("capital") << "Motor";
    QTest::newRow("ports-4 vs Mports-4 spelling") << "mports-4";
}

void TestMenus::absentNames()
{
    QFETCH(QString, name);
    QVERIFY(!BlockMenuTable::has(name));
    QVERIFY(BlockMenuTable::entries(name).isEmpty());
    QCOMPARE(BlockMenuTable::indexOf(name, QStringLiteral("A")), -1);
    // None of the lookups above may create an entry for the missing name.
    QCOMPARE(BlockCatalog::menus().size(), 105);
}

void TestMenus::positions_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("position");
    // Positions count from 0. ai_status has k_down at 0 and status has it at 1, so one menu cannot
    // stand in for the other.
    QTest::newRow("ai_status reversed") << "ai_status" << "k_down" << 0;
    QTest::newRow("status") << "status" << "k_down" << 1;
    QTest::newRow("switch") << "switch" << "k_on" << 0;
    QTest::newRow("switch case") << "switch" << "K_on" << -1;
    // The position is not the value shown: in ports-2-11 the value 2 is at 0 and 11 is at 9.
    QTest::newRow("ports-2-11 starts at 2") << "ports-2-11" << "2" << 0;
    QTest::newRow("ports-2-11 ends at 11") << "ports-2-11" << "11" << 9;
    QTest::newRow("steering head 17") << "steering-id-head" << "17" << 0;
    QTest::newRow("steering head 18") << "steering-id-head" << "18" << 1;
    QTest::newRow("images number 0") << "k_images_number" << "0" << 0;
    QTest::newRow("images 0") << "images" << "0" << 0;
    QTest::newRow("images dragon") << "images" << "k_images_dragon" << 32;
    QTest::newRow("motor-4-all") << "motor-4-all" << "A" << 1;
    QTest::newRow("motor-3-all") << "motor-3-all" << "k_all" << 0;
    QTest::newRow("motor-2-all") << "motor-2-all" << "B" << 2;
    QTest::newRow("led lights") << "led_light_options" << "1" << 1;
    // The slash is part of the value, so "C/D" is one entry and "C" alone is not found. In
    // motor-3-all the leading k_all moves it from 2 to 3.
    QTest::newRow("C/D one entry") << "motor-3" << "C/D" << 2;
    QTest::newRow("C alone not in motor-3") << "motor-3" << "C" << -1;
    QTest::newRow("C/D in motor-3-all") << "motor-3-all" << "C/D" << 3;
    QTest::newRow("piano i") << "k_piano" << "i" << 7;
    QTest::newRow("piano no 8") << "k_piano" << "8" << -1;
    QTest::newRow("piano_7 no i") << "k_piano_7" << "i" << -1;
    QTest::newRow("operator !=") << "operator" << "!=" << 3;
    QTest::newRow("crosswalk 2 first") << "crosswalk" << "k_crosswalk_2" << 0;
    // Keys must match the stored spelling letter for letter. Respelling one in the table would
    // turn its lookups into -1.
    QTest::newRow("satrt typo kept") << "k_buzzer_other" << "k_satrt_sound" << 1;
    QTest::newRow("start spelt right") << "k_buzzer_other" << "k_start_sound" << -1;
    QTest::newRow("patrol 1ine") << "patrol_mode" << "k_patrol_1ine" << 0;
    QTest::newRow("patrol 1ane") << "patrol_mode" << "k_patrol_1ane" << 1;
    QTest::newRow("patrol line spelt right") << "patrol_mode" << "k_patrol_line" << -1;
    QTest::newRow("Mports-4") << "Mports-4" << "M1" << 0;
    QTest::newRow("ports-4") << "ports-4" << "M1" << -1;
    QTest::newRow("pitch C6") << "pitch" << "C6" << 7;
    QTest::newRow("sound_piano no C6") << "sound_piano" << "C6" << -1;
    QTest::newRow("led_color order") << "led_color" << "color_cyan" << 3;
    QTest::newRow("light_color order") << "light_color" << "light_color_orange" << 6;
    QTest::newRow("lines") << "lines" << "k_line8" << 7;
    QTest::newRow("digital ports") << "digital_port" << "D6" << 5;
    QTest::newRow("number keys") << "number_key" << "k_key_9" << 9;
    QTest::newRow("zodiac") << "k_images_zodiac" << "k_images_pig" << 11;
    QTest::newRow("pi gesture") << "pi_gesture_type" << "k_pi_gesture_insult" << 23;
    QTest::newRow("mathOp") << "mathOp" << "k_pow10" << 13;
}

void TestMenus::positions()
{
    QFETCH(QString, menu);
    QFETCH(QString, value);
    QFETCH(int, position);
    // An unknown menu gives -1 too, so without this check a mistyped menu name would pass in the
    // rows that expect -1.
    QVERIFY(BlockMenuTable::has(menu));
    QCOMPARE(BlockMenuTable::indexOf(menu, value), position);
}

// Runs last although it is defined in the middle, because Qt Test follows the declarations. Any
// earlier, its menu would raise the count of 105 checked by totals and absentNames.
void TestMenus::insertedMenusReplaceTheirNames()
{
    // A key listed twice is at its first place; a menu inserted again replaces the old.
    const QString name = QStringLiteral("tf_test_menu");
    BlockMenuTable::insert({{name, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")}}});
    QCOMPARE(BlockMenuTable::indexOf(name, QStringLiteral("a")), 0);
    QCOMPARE(BlockMenuTable::indexOf(name, QStringLiteral("b")), 1);
    BlockMenuTable::insert({{name, {QStringLiteral("b")}}});
    QCOMPARE(BlockMenuTable::indexOf(name, QStringLiteral("a")), -1);
    QCOMPARE(BlockMenuTable::indexOf(name, QStringLiteral("b")), 0);
    QCOMPARE(BlockMenuTable::entries(name), QStringList{QStringLiteral("b")});
}

void TestMenus::countsCodeGenerationRelies()
{
    // Sound numbers are base + position: 1, 6, 15, 22 and 26.
    const QList<QPair<QString, int>> sizes = {
        {"k_hello", 5}, {"k_animal", 9}, {"k_vehicle", 7}, {"k_emotion", 4}, {"k_piano", 8},
        {"k_piano_7", 7}, {"pi_gesture_type", 24}, {"images", 33}, {"ports", 12},
        {"steering-id", 18}, {"color_space", 8}, {"img_color_filter", 10}};
    // Each base is the previous one plus the size of its menu: 1 + 5 = 6, 6 + 9 = 15, 15 + 7 = 22
    // and 22 + 4 = 26. An entry added to k_animal would make its last number collide with the
    // first of k_vehicle.
    for (const auto &size : sizes)
        QCOMPARE(BlockMenuTable::entries(size.first).size(), size.second);
}

void TestMenus::categoryMenusNameMenus()
{
    for (const char *category : {"soundType", "soundType_d4", "soundType_pro", "buzzer", "images_type"}) {
        // The entries of these menus are themselves names of menus, so each must lead to a list
        // that exists and has choices.
        for (const QString &entry : BlockMenuTable::entries(QString::fromLatin1(category))) {
            QVERIFY2(BlockMenuTable::has(entry), qPrintable(entry));
            QVERIFY(!BlockMenuTable::entries(entry).isEmpty());
        }
    }
}

void TestMenus::pitchAndPianoShareNotes()
{
    const QStringList pitch = BlockMenuTable::entries(QStringLiteral("pitch"));
    const QStringList piano = BlockMenuTable::entries(QStringLiteral("sound_piano"));
    // pitch has the same seven notes in the same order and then C6 at 7, so positions 0 to 6 mean
    // the same note in both.
    QCOMPARE(pitch.mid(0, 7), piano);
}

QTEST_GUILESS_MAIN(TestMenus)
#include "tst_menus.moc"
