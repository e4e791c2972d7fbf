/*
 * Checks which block categories and blocks the palette offers for a controller type under the two
 * block styles. The style is a field of the shared CommonHelper and the type is set on the shared
 * CommandList, so a test sets both, style first, and then reads the resulting categories. One
 * broad test goes through the combinations and resolves the listed opcodes in the block catalogue;
 * the others compare chosen orders, lists, names and colours with fixed values. After each test
 * the style goes back to 1, while the type stays as it was, so each test has to call setType
 * itself.
 */
#include "blockcatalog.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "language.h"
#include "trtext.h"

#include <QtTest>

namespace {

// Keeps the order in which CommandList returns the categories, because categoryOrder compares
// sequences and not sets.
QVector<int> categoryIds()
{
    QVector<int> ids;
    for (const CommandList::Category &category : CommandList::instance()->categories())
        ids.append(category.id);
    return ids;
}

void setStyle(int p_style)
{
    // Writes straight into the shared helper and does not touch CommandList, so the tests call
    // setType afterwards and then read the categories.
    CommonHelper::instance()->m_blockStyle = p_style;
}

} // namespace

class TestPalette : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void everyListResolves_data();
    void everyListResolves();
    void categoryOrder_data();
    void categoryOrder();
    void lists_data();
    void lists();
    void soundLightNameInEnglish();
    void missingCategoryIsTheSharedEmptyOne();
    void iconBlockLightCategoryName();
};

void TestPalette::initTestCase()
{
    // The opcodes in the lists are resolved through BlockCatalog::specOf, which needs the
    // catalogue in place.
    BlockCatalog::init();
}

void TestPalette::cleanup()
{
    // Qt Test calls this after each test function and each data row, even a failed one. Tests that
    // do not set a style of their own rely on it.
    setStyle(1);
}

void TestPalette::cleanupTestCase()
{
    // Runs after the last cleanup(), which still writes to this instance.
    CommonHelper::destroyInstance();
}

// Every controller type (and values beyond them) under both block styles: each listed
// opcode has a catalogue record, each shown category a name, icons and a colour.
void TestPalette::everyListResolves_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("type");
    // Two styles and the types 0 to 22 make 46 rows.
    for (int style = 1; style <= 2; ++style) {
        for (int type = 0; type <= 22; ++type)
            QTest::addRow("style %d type %d", style, type) << style << type;
    }
}

void TestPalette::everyListResolves()
{
    QFETCH(int, style);
    QFETCH(int, type);
    setStyle(style);
    CommandList *list = CommandList::instance();
    list->setType(type);
    // The type is reported as it was given, even 0 or 22, which have no lists of their own and use
    // the standard categories.
    QCOMPARE(list->type(), type);
    QVERIFY(!list->categories().isEmpty());
    QSet<int> ids;
    for (const CommandList::Category &category : list->categories()) {
        // Categories are fetched by id, so a second one with the same id in a list could not be
        // told apart from the first.
        QVERIFY2(!ids.contains(category.id), qPrintable(QString::number(category.id)));
        ids.insert(category.id);
        // The light category of the general icon-block lists is the one without a name.
        if (!(style == 2 && category.id == 12 && type != 13 && type != 15 && type != 21))
            QVERIFY2(!category.name.isEmpty(), qPrintable(QString::number(category.id)));
        QVERIFY(!category.pressedIcon.isEmpty());
        QVERIFY(!category.normalIcon.isEmpty());
        // A default QColor is invalid, as in the shared empty category, so this catches a category
        // that never got its colour. The alpha check below rules out a transparent one.
        QVERIFY(category.color.isValid());
        QCOMPARE(category.color.alpha(), 255);
        for (const QString &entry : category.blocks) {
            // Gaps stand in the block list as special tokens among the opcodes. They have no
            // catalogue record, so they are checked for their width and skipped before the lookup.
            if (CommonHelper::isSeparatorToken(entry)) {
                QCOMPARE(CommonHelper::separatorGap(entry), 2);
                continue;
            }
            // Four fields are the least a block definition has, so neither an empty result nor a
            // three-field separator record passes.
            QVERIFY2(BlockCatalog::specOf(entry).size() >= 4, qPrintable(entry));
        }
    }
}

void TestPalette::categoryOrder_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<int>>("ids");
    // The basis for the other rows, which leave out or insert single ids: type 2 has 17 between 7
    // and 6, type 19 lacks 21, and types 5 and 21 lack 6.
    const QVector<int> standard = {8, 13, 9, 21, 15, 14, 4, 7, 6, 3, 24};
    QTest::newRow("type 1") << 1 << 1 << standard;
    QTest::newRow("type 2 adds AI") << 1 << 2 << QVector<int>{8, 13, 9, 21, 15, 14, 4, 7, 17, 6, 3, 24};
    QTest::newRow("type 19 has no events") << 1 << 19 << QVector<int>{8, 13, 9, 15, 14, 4, 7, 6, 3, 24};
    QTest::newRow("type 5 has no line following") << 1 << 5 << QVector<int>{8, 13, 9, 21, 15, 14, 4, 7, 3, 24};
    QTest::newRow("type 21") << 1 << 21 << QVector<int>{8, 13, 9, 21, 15, 14, 4, 7, 3, 24};
    // Types 0 and 22 fall back to the standard order and do not give an empty palette.
    QTest::newRow("type 0") << 1 << 0 << standard;
    QTest::newRow("type 22") << 1 << 22 << standard;
    // Under style 2 the palette shrinks to four categories, and 12 comes last although it is a
    // lower number than 25.
    QTest::newRow("icon blocks") << 2 << 1 << QVector<int>{0, 2, 25, 12};
    QTest::newRow("icon blocks tn7") << 2 << 15 << QVector<int>{0, 2, 25, 12};
}

void TestPalette::categoryOrder()
{
    QFETCH(int, style);
    QFETCH(int, type);
    QFETCH(QVector<int>, ids);
    setStyle(style);
    CommandList::instance()->setType(type);
    QCOMPARE(categoryIds(), ids);
}

void TestPalette::lists_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("blocks");
    // Built by the same helper that recognises the tokens, so the rows do not depend on how a
    // token is written.
    const QString gap = CommonHelper::separatorToken(2);

    QTest::newRow("events of type 1") << 1 << 1 << 21 << QStringList{"sub_task", "event_sensor_touch"};
    QTest::newRow("events of type 3") << 1 << 3 << 21 << QStringList{"sub_task"};
    // Type 0 shares its category order with type 1 but not the contents: the touch event is
    // missing here.
    QTest::newRow("events outside the types") << 1 << 0 << 21 << QStringList{"sub_task"};
    QTest::newRow("events of type 15") << 1 << 15 << 21
        << QStringList{"event_press_start", "event_sensor_touch_tn7", "event_sensor_ultrasonic_tn7"};
    // An empty category is still present in the list. The test tells this apart from a category
    // that does not exist.
    QTest::newRow("motion of type 3 is empty") << 1 << 3 << 8 << QStringList{};
    QTest::newRow("loops of type 10 lack while") << 1 << 10 << 15
        << QStringList{"controlForever", "controlFor", "controlUntil", "controlBreak", gap, "controlWait", "controlWaitUntil"};
    // Differs from the type 10 row by controlWhile alone; the gap and the wait blocks are the
    // same.
    QTest::newRow("loops of type 22 keep while") << 1 << 22 << 15
        << QStringList{"controlForever", "controlFor", "controlWhile", "controlUntil", "controlBreak", gap,
                       "controlWait", "controlWaitUntil"};
    // Two gaps in succession stay two entries and must not be merged.
    QTest::newRow("two gaps in a row") << 1 << 21 << 9
        << QStringList{"sensor_touch_tn7", gap, "sensor_ultrasonic_tn7", "sensor_ultrasonic_detect_tn7", gap, gap,
                       "sensor_timer_so", "sensor_reset_so"};
    QTest::newRow("line following of type 2 with omni set-up") << 1 << 2 << 6
        << QStringList{"patrollineInit_so", "patrolline_init_s_gray_std", gap, "patrolline_omni_integrated_init_std",
                       "patrolline_omni_single_init_std", gap, "patrollineEnvironment", "patrolline_goline",
                       "patrollineInterroad", "patrollineTime", "patrollineTurn", "patrollineStartmotorTime",
                       "patrollineStartmotorDistance", "patrolline_startmotor_sensor_so", "patrollineButton"};
    QTest::newRow("line following of d4") << 1 << 17 << 6
        << QStringList{"patrolline_interroad_d4", "patrolline_time_d4", "patrolline_turn_d4", "patrolline_turnleft_d4",
                       "patrolline_turnright_d4", "patrolline_move_time_d4", "patrolline_move_distance_d4"};
    QTest::newRow("AI of type 2") << 1 << 2 << 17
        << QStringList{"advance_image_reco_std", "advance_image_reco_item_std"};
    QTest::newRow("logic") << 1 << 7 << 14
        << QStringList{"controlIf", "controlIfElse", gap, "<", ">", "==", "!=", gap, "&&", "||", "!"};
    QTest::newRow("own blocks empty") << 1 << 1 << 3 << QStringList{};
    QTest::newRow("icon loops of type 13") << 2 << 13 << 2
        << QStringList{"hori_control_forever", "hori_control_for", gap, "hori_control_until_ultrasonic_tn4",
                       "hori_control_wait_until_ultrasonic_tn4", gap, "hori_control_until_touch_tn4",
                       "hori_control_wait_until_touch_tn4"};
    // Under style 2 one category holds the driving blocks, the wait block and the motor blocks.
    // Type 21 uses the motor blocks with the _tn7 ending.
    QTest::newRow("icon motion of type 21 without line following") << 2 << 21 << 0
        << QStringList{"hori_action_move_forward_time", "hori_action_move_backward_time",
                       "hori_action_move_turnleft_time", "hori_action_move_turnright_time", gap,
                       "hori_action_move_speed", "hori_action_move_forward", "hori_action_move_backward",
                       "hori_action_move_turnleft", "hori_action_move_turnright", "hori_action_move_stop", gap,
                       "hori_control_wait", gap, "hori_action_motor_cw_tn7", "hori_action_motor_cw_time_tn7",
                       "hori_action_motor_ccw_tn7", "hori_action_motor_ccw_time_tn7", "hori_action_motor_stop_tn7"};
    QTest::newRow("icon light of type 19") << 2 << 19 << 12 << QStringList{"hori_av_light"};
}

void TestPalette::lists()
{
    QFETCH(int, style);
    QFETCH(int, type);
    QFETCH(int, category);
    QFETCH(QStringList, blocks);
    setStyle(style);
    CommandList::instance()->setType(type);
    const CommandList::Category &found = CommandList::instance()->category(category);
    // Compared by address, because an absent category also has an empty block list: without this
    // check, the rows that expect no blocks would pass for a category that is not there.
    QVERIFY(&found != &CommandList::emptyCategory());
    QCOMPARE(found.blocks, blocks);
}

void TestPalette::soundLightNameInEnglish()
{
    // Sets no style and so works with the value 1 that cleanup() restores.
    CommandList::instance()->setType(1);
    const QString name = CommandList::instance()->category(13).name;
    // In English the name is a fixed two-line text and not the translation of k_AV; in other
    // languages it is that translation.
    if (Language::instance()->languageId() == Language::English)
        QCOMPARE(name, QStringLiteral("Light\nSpeaker"));
    else
        QCOMPARE(name, TRText::instance()->text(QStringLiteral("k_AV")));
    QCOMPARE(CommandList::instance()->category(8).color, QColor(0xFF, 0x59, 0x75));
}

void TestPalette::missingCategoryIsTheSharedEmptyOne()
{
    CommandList::instance()->setType(1);
    // Type 1 has no category 17; in the order table above it appears for type 2.
    const CommandList::Category &ai = CommandList::instance()->category(17);
    QCOMPARE(&ai, &CommandList::emptyCategory());
    QVERIFY(!ai.color.isValid());
    // Id 0 does not mark a missing category, since 0 is also the id of a real one under style 2.
    // Callers have to compare the address with emptyCategory(), as the check above does.
    QCOMPARE(ai.id, 0);
}

void TestPalette::iconBlockLightCategoryName()
{
    setStyle(2);
    // Type 1 uses the general icon lists, whose light category has no name. Type 13 has a list of
    // its own, with a translated name and the _tn4 block, so both the name and the contents change
    // with the type.
    CommandList::instance()->setType(1);
    QVERIFY(CommandList::instance()->category(12).name.isEmpty());
    CommandList::instance()->setType(13);
    QCOMPARE(CommandList::instance()->category(12).name, TRText::instance()->text(QStringLiteral("k_AV")));
    QCOMPARE(CommandList::instance()->category(12).blocks, QStringList{"hori_av_light_tn4"});
}

QTEST_GUILESS_MAIN(TestPalette)
#include "tst_palette.moc"
