/*
 * Checks the argument rules of blocks on two levels: single rules built on the spot, and the rule
 * chains that a process-wide registry holds for an opcode and a slot index. initTestCase fills the
 * registry once, and later tests fetch the same shared validators from it, so a message left in
 * m_error by one call is still there for the next. Two fakes play the canvas and its key views for
 * the rules that compare a key with those of other blocks. cleanupTestCase empties the registry,
 * after which pointers taken from it are stale.
 */
#include "argvalidator.h"
#include "blockcanvasview.h"
#include "blockkeyview.h"
#include "charlenvalidator.h"
#include "denyblockvalidator.h"
#include "minmaxvalidator.h"
#include "proxyvalidator.h"
#include "regexpvalidator.h"
#include "trtext.h"

#include <QPointer>
#include <QSet>
#include <QtTest>

// The rules only compare block pointers; a stand-in type is enough here.
class ZVBlockBase
{
};

namespace {

// QObject is a base here so that FakeCanvas can hold the view in a QPointer, which turns null by
// itself when a test deletes the view.
class FakeKeyView : public QObject, public BlockKeyView
{
public:
    QList<QPair<ZVBlockBase *, QString>> rows;
    bool hasKeyOfOtherBlock(const QString &p_key, ZVBlockBase *p_block) const override
    {
        // Rows of the asking block are passed over, so a block may keep its own key. With {A, k1}
        // and {B, k2}, asking k2 for A gives true and k1 for A gives false; an empty list gives
        // false.
        for (const auto &row : rows) {
            if (row.first != p_block && row.second == p_key)
                return true;
        }
        return false;
    }
};

// A canvas's views are its own; one destroyed reads as absent, as the canvas's panels do.
class FakeCanvas : public QObject, public BlockCanvasView
{
public:
    QSet<const ZVBlockBase *> blocks;
    QPointer<FakeKeyView> debugView;
    QPointer<FakeKeyView> chartBar;
    bool containsBlock(const ZVBlockBase *p_block) const override { return blocks.contains(p_block); }
    // The conversion to the second base class shifts a live pointer but keeps null as null, so a
    // caller can test the result for an absent view.
    BlockKeyView *debugViewKeys() const override { return debugView.data(); }
    BlockKeyView *chartBarNames() const override { return chartBar.data(); }
};

// Builds the expected message from the two parts the tables give: a key looked up in TRText, then
// a literal added as it is. An empty key skips the lookup, so "" with "0 ~ 60s" gives just the
// range.
QString message(const QString &p_key, const QString &p_literal)
{
    return (p_key.isEmpty() ? QString() : TRText::instance()->text(p_key)) + p_literal;
}

} // namespace

class TestValidators : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void minMax_data();
    void minMax();
    void regExp_data();
    void regExp();
    void regExpAnswersAgainAsAtFirst();
    void charLen_data();
    void charLen();

    void registryTotals();
    void getNeverInserts();
    void rules_data();
    void rules();
    void firstFailureWinsAndSticks();
    void denyBlock();
    void uniqueKeys_data();
    void uniqueKeys();
    void destroyedViewNeverDangles();

private:
    // The class is empty, but members of one type still have distinct addresses, and the addresses
    // are what gets compared.
    ZVBlockBase m_blockA;
    ZVBlockBase m_blockB;
    ZVBlockBase m_paletteBlock;
};

void TestValidators::initTestCase()
{
    TRText::instance()->init();
    ArgValidator::registerAll();
}

void TestValidators::cleanupTestCase()
{
    ArgValidator::cleanup();
    QVERIFY(ArgValidator::registry().isEmpty());
}

void TestValidators::minMax_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    // Empty text counts as 0, so it passes only where the range holds 0: -100 to 100 does, while
    // the 1 to 255 slot in rules_data refuses it.
    QTest::newRow("empty is 0") << -100 << 100 << 1 << "" << true;
    QTest::newRow("lone minus, negatives allowed") << -100 << 100 << 1 << "-" << true;
    QTest::newRow("upper bound") << -100 << 100 << 1 << "100" << true;
    QTest::newRow("lower bound") << -100 << 100 << 1 << "-100" << true;
    QTest::newRow("above") << -100 << 100 << 1 << "101" << false;
    QTest::newRow("below") << -100 << 100 << 1 << "-101" << false;
    QTest::newRow("decimal in integer slot") << -100 << 100 << 1 << "1.5" << false;
    QTest::newRow("letters") << -100 << 100 << 1 << "12a" << false;
    QTest::newRow("lone minus, no negatives") << 0 << 100 << 1 << "-" << false;
    QTest::newRow("minus zero") << 0 << 100 << 1 << "-0" << true;
    QTest::newRow("decimal bound") << 0 << 60 << 2 << "60" << true;
    // Decimal bounds give way by about 0.00001 on both sides: 60.00001 and -0.00001 pass for 0 to
    // 60, while 60.00002 does not.
    QTest::newRow("decimal just inside tolerance") << 0 << 60 << 2 << "60.00001" << true;
    QTest::newRow("decimal beyond tolerance") << 0 << 60 << 2 << "60.00002" << false;
    QTest::newRow("decimal below zero within tolerance") << 0 << 60 << 2 << "-0.00001" << true;
    QTest::newRow("decimal") << 0 << 60 << 2 << "12.5" << true;
    QTest::newRow("comma is no separator") << 0 << 60 << 2 << "12,5" << false;
    QTest::newRow("decimal empty") << 0 << 60 << 2 << "" << true;
    QTest::newRow("decimal letters") << 0 << 60 << 2 << "abc" << false;
    // An unknown kind fails whatever the range says: 5 lies within 0 to 60, and so does the 0 that
    // empty text stands for.
    QTest::newRow("unknown kind, empty") << 0 << 60 << 3 << "" << false;
    QTest::newRow("unknown kind, number") << 0 << 60 << 3 << "5" << false;
}

void TestValidators::minMax()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, passes);
    // Rules belong to the process-wide list, which deletes them at cleanup.
    auto rule = std::make_unique<MinMaxValidator>(min, max, QStringLiteral("range"), kind);
    QCOMPARE(rule->validate(text, nullptr), passes);
    QVERIFY(rule->acceptBlock(&m_blockA));
}

void TestValidators::regExp_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    const QString signed3 = QStringLiteral(R"(^\-?[0-9]{0,3}$)");
    QTest::newRow("empty passes") << signed3 << "" << true;
    QTest::newRow("negative") << signed3 << "-12" << true;
    QTest::newRow("too long") << signed3 << "1234" << false;
    QTest::newRow("letter") << signed3 << "12a" << false;
    // The bar splits the whole pattern, so ^ belongs to the first branch only and $ to the second.
    // A plain search would find "12" at the start of "123" and accept it; the rows demand that the
    // whole text match one branch, 59 the first and 59.99 the second.
    const QString twoDecimals = QStringLiteral(R"(^([0-9]{0,2})|([0-9]{0,2}(\.\d{0,2}))$)");
    QTest::newRow("alternation, first branch") << twoDecimals << "59" << true;
    QTest::newRow("alternation, second branch") << twoDecimals << "59.99" << true;
    QTest::newRow("alternation, whole text must match") << twoDecimals << "1.234" << false;
    QTest::newRow("alternation, prefix only") << twoDecimals << "123" << false;
}

void TestValidators::regExp()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, passes);
    auto rule = std::make_unique<RegExpValidator>(pattern, QStringLiteral("pattern"));
    QCOMPARE(rule->validate(text, nullptr), passes);
}

// The validator keeps the answers it gave; asked again, before and after it has
// dropped them (more texts than it keeps), it answers as the pattern does.
void TestValidators::regExpAnswersAgainAsAtFirst()
{
    RegExpValidator rule(QStringLiteral(R"(^\-?[0-9]{0,3}$)"), QStringLiteral("pattern"));
    // Each round asks 2201 different texts, so the second repeats questions whose answers may have
    // been kept or dropped. By the pattern -999 to 999 pass and four-digit numbers fail, which is
    // what qAbs(i) < 1000 says.
    for (int round = 0; round < 2; ++round)
        for (int i = -1100; i <= 1100; ++i)
            QCOMPARE(rule.validate(QString::number(i), nullptr), qAbs(i) < 1000);
    QVERIFY(rule.validate(QString(), nullptr));
    QVERIFY(!rule.validate(QStringLiteral("12a"), nullptr));
    QVERIFY(!rule.validate(QStringLiteral("12a"), nullptr));
}

void TestValidators::charLen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    QTest::newRow("50 latin") << QString(50, QLatin1Char('a')) << true;
    QTest::newRow("51 latin") << QString(51, QLatin1Char('a')) << false;
    QTest::newRow("50 chinese") << QString(50, QChar(0x4E2D)) << true;
    QTest::newRow("51 chinese") << QString(51, QChar(0x4E2D)) << false;
    // U+1F600 takes two UTF-16 units in a QString, and the length is counted in units: 25 of them
    // make 50 and pass, 26 make 52 and fail. A Chinese character is one unit, so 50 of those pass
    // as well.
    const QString smile = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("25 astral count 50") << smile.repeated(25) << true;
    QTest::newRow("26 astral count 52") << smile.repeated(26) << false;
}

void TestValidators::charLen()
{
    QFETCH(QString, text);
    QFETCH(bool, passes);
    auto rule = std::make_unique<CharLenValidator>(50, QStringLiteral("length"));
    QCOMPARE(rule->validate(text, nullptr), passes);
}

// Pins the size of the rule table. The numbers check each other: 58 slots with one rule, 315 with
// two and 2 with three make 375 slots and 58 + 630 + 6 = 694 rules; by type, 372 + 313 + 5 + 2 + 2
// is 694 again. Adding a rule therefore means changing the total, the count of its type and the
// counts by slot size together.
void TestValidators::registryTotals()
{
    const auto &registry = ArgValidator::registry();
    QCOMPARE(registry.size(), 205);
    int keys = 0;
    int minMax = 0, regExp = 0, charLen = 0, deny = 0, proxy = 0, total = 0;
    int withOne = 0, withTwo = 0, withThree = 0;
    for (const auto &entries : registry) {
        keys += entries.size();
        for (const ArgRuleEntry &entry : entries) {
            withOne += entry.validators.size() == 1;
            withTwo += entry.validators.size() == 2;
            withThree += entry.validators.size() == 3;
            for (BaseValidator *rule : entry.validators) {
                ++total;
                minMax += dynamic_cast<MinMaxValidator *>(rule) != nullptr;
                regExp += dynamic_cast<RegExpValidator *>(rule) != nullptr;
                charLen += dynamic_cast<CharLenValidator *>(rule) != nullptr;
                deny += dynamic_cast<DenyBlockValidator *>(rule) != nullptr;
                proxy += dynamic_cast<ProxyValidator *>(rule) != nullptr;
            }
        }
    }
    QCOMPARE(keys, 375);
    QCOMPARE(total, 694);
    QCOMPARE(regExp, 372);
    QCOMPARE(minMax, 313);
    QCOMPARE(charLen, 5);
    QCOMPARE(deny, 2);
    QCOMPARE(proxy, 2);
    QCOMPARE(withTwo, 315);
    QCOMPARE(withOne, 58);
    QCOMPARE(withThree, 2);
    QVERIFY(registry.contains(QStringLiteral("advance_image_reco_item_std")));
}

void TestValidators::getNeverInserts()
{
    const auto &registry = ArgValidator::registry();
    const int opcodes = registry.size();
    // value() returns a copy and adds nothing for a missing key, so the test's own reads leave the
    // sizes alone. registry is a reference and does show later changes.
    const int motorSlots = registry.value(QStringLiteral("actionMotor")).size();
    QVERIFY(!ArgValidator::get(QStringLiteral("actionMotor"), 0));
    QVERIFY(!ArgValidator::get(QStringLiteral("no_such_block"), 0));
    QCOMPARE(registry.size(), opcodes);
    QCOMPARE(registry.value(QStringLiteral("actionMotor")).size(), motorSlots);

    ArgValidator *first = ArgValidator::get(QStringLiteral("actionMotor"), 1);
    QVERIFY(first);
    // The same pointer comes back, so callers share one validator and its m_error.
    QCOMPARE(ArgValidator::get(QStringLiteral("actionMotor"), 1), first);
}

void TestValidators::rules_data()
{
    // key and literal together make the message expected on failure; passing rows leave them empty
    // because rules() does not compare them. Qt Test turns the char literals into QString as
    // UTF-8.
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("literal");

    QTest::newRow("motor time range first") << "action_motor_time" << 4 << "61" << false << "" << "0 ~ 60s";
    QTest::newRow("motor time two decimals") << "action_motor_time" << 4 << "1.234" << false << "支持两位小数" << "";
    QTest::newRow("motor time 60") << "action_motor_time" << 4 << "60" << true << "" << "";
    QTest::newRow("motor time 59.99") << "action_motor_time" << 4 << "59.99" << true << "" << "";
    QTest::newRow("motor time empty") << "action_motor_time" << 4 << "" << true << "" << "";
    // In this slot the number check speaks before the range: abc fits neither, and the message is
    // that of the number check. Empty text gets past it, counts as 0 and falls below 1.
    QTest::newRow("face reg letters") << "pi_face_reg_strat" << 0 << "abc" << false << "无效数值" << "";
    QTest::newRow("face reg 300") << "pi_face_reg_strat" << 0 << "300" << false << "" << "1 ~ 255";
    QTest::newRow("face reg empty") << "pi_face_reg_strat" << 0 << "" << false << "" << "1 ~ 255";
    QTest::newRow("page empty") << "action_play_page" << 0 << "" << false << "" << "1 ~ 128";
    QTest::newRow("page 0") << "action_play_page" << 0 << "0" << false << "" << "1 ~ 128";
    QTest::newRow("page 1") << "action_play_page" << 0 << "1" << true << "" << "";
    QTest::newRow("page 128") << "action_play_page" << 0 << "128" << true << "" << "";
    QTest::newRow("page 129") << "action_play_page" << 0 << "129" << false << "" << "1 ~ 128";
    QTest::newRow("d4 turn -0") << "patrolline_turnleft_d4" << 0 << "-0" << true << "" << "";
    QTest::newRow("zippa turn -0") << "patrolline_turnleft_zippa" << 0 << "-0" << false << "" << "0 ~ 100";
    QTest::newRow("d4 turn -5") << "patrolline_turnleft_d4" << 0 << "-5" << false << "" << "0 ~ 100";
    QTest::newRow("zippa turn -5") << "patrolline_turnleft_zippa" << 0 << "-5" << false << "" << "0 ~ 100";
    QTest::newRow("debugger seven") << "debugger" << 0 << "abcdefg" << false << "" << "0-9A-Za-z";
    QTest::newRow("debugger underscore") << "debugger" << 0 << "ab_c" << false << "" << "0-9A-Za-z";
    QTest::newRow("chart six") << "chart" << 0 << "abc123" << true << "" << "";
    QTest::newRow("display line 13") << "action_display_line_r9" << 1 << "abcdefghijklm" << false
                                      << "字符串长度不能大于" << " 12";
    QTest::newRow("display line wide char") << "action_display_line_r9" << 1 << "ab中" << false
                                             << "字母/数字/英文符号" << "";
    QTest::newRow("display line empty") << "action_display_line_r9" << 1 << "" << true << "" << "";
    QTest::newRow("modulo negative") << "math_modulo" << 0 << "-123456" << true << "" << "";
    QTest::newRow("modulo decimal") << "math_modulo" << 0 << "1.5" << false << "6位整数" << "";
    QTest::newRow("modulo seven digits") << "math_modulo" << 0 << "1234567" << false << "6位整数" << "";
    QTest::newRow("repeat 999999") << "controlFor" << 0 << "999999" << true << "" << "";
    QTest::newRow("repeat 1000000") << "controlFor" << 0 << "1000000" << false << "小于6位的正整数" << "";
    QTest::newRow("cycles 30.00") << "action_move_cycles_ipad_zippa" << 4 << "30.00" << true << "" << "";
    QTest::newRow("cycles 30.01") << "action_move_cycles_ipad_zippa" << 4 << "30.01" << false << "" << "0 ~ 30";
    QTest::newRow("cycles huge") << "action_move_cycles_ipad_zippa" << 4 << "123456.12" << false << "" << "0 ~ 30";
    QTest::newRow("notes 51") << "advanceNotes" << 0 << QString(51, QLatin1Char('x')) << false
                              << "字符串长度不能大于50" << "";
    QTest::newRow("face reg name 51") << "pi_face_reg_strat" << 1 << QString(51, QLatin1Char('x')) << false
                                      << "字符串长度不能大于50" << "";
    QTest::newRow("display text 160") << "actionDisplay" << 1 << QString(161, QLatin1Char('x')) << false
                                      << "字符串长度不能大于" << " 160";
    QTest::newRow("std image item") << "advance_image_reco_item_std" << 0 << "1.234" << false << "无效数值" << "";
    QTest::newRow("std image item ok") << "advance_image_reco_item_std" << 0 << "-12.5" << true << "" << "";
}

void TestValidators::rules()
{
    QFETCH(QString, opcode);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(bool, passes);
    QFETCH(QString, key);
    QFETCH(QString, literal);
    ArgValidator *validator = ArgValidator::get(opcode, index);
    QVERIFY(validator);
    // The validator is shared and a passing call leaves m_error as it was, so clearing it makes
    // sure that the message compared below comes from this row.
    validator->m_error.clear();
    QCOMPARE(validator->validate(text, &m_blockA), passes);
    if (!passes)
        QCOMPARE(validator->m_error, message(key, literal));
}

void TestValidators::firstFailureWinsAndSticks()
{
    // Range then pattern: letters fail the range, so the pattern is not asked.
    ArgValidator *validator = ArgValidator::get(QStringLiteral("actionMotor"), 1);
    QVERIFY(validator);
    QCOMPARE(validator->validators().size(), 2);
    QVERIFY(!validator->validate(QStringLiteral("abc"), &m_blockA));
    QCOMPARE(validator->m_error, QStringLiteral("-100 ~ 100"));
    QVERIFY(validator->validate(QStringLiteral("50"), &m_blockA));
    // A pass does not clear the old message, so m_error says something about the current input
    // only after a call has returned false.
    QCOMPARE(validator->m_error, QStringLiteral("-100 ~ 100"));
}

void TestValidators::denyBlock()
{
    ArgValidator *validator = ArgValidator::get(QStringLiteral("debugger"), 0);
    QVERIFY(validator);
    QVERIFY(!validator->acceptBlock(&m_blockB));
    QCOMPARE(validator->m_error, QStringLiteral("禁止拖入模块"));
    QVERIFY(validator->validate(QStringLiteral("abc"), &m_blockA));
    // Slots without DenyBlock take any block.
    QVERIFY(ArgValidator::get(QStringLiteral("actionMotor"), 1)->acceptBlock(&m_blockB));
}

void TestValidators::uniqueKeys_data()
{
    QTest::addColumn<QString>("opcode");
    QTest::newRow("debugger") << "debugger";
    QTest::newRow("chart") << "chart";
}

void TestValidators::uniqueKeys()
{
    QFETCH(QString, opcode);
    // Both opcodes go through the same steps; this picks which of the canvas's two key views gets
    // the rows. The other one stays null.
    const bool debugger = opcode == QLatin1String("debugger");
    ArgValidator *validator = ArgValidator::get(opcode, 0);
    QVERIFY(validator);

    // No canvas and no view yet: nothing to collide with.
    QVERIFY(validator->validate(QStringLiteral("k2"), &m_blockA));

    FakeCanvas canvas;
    canvas.blocks = {&m_blockA, &m_blockB};
    QVERIFY(validator->validate(QStringLiteral("k2"), &m_blockA, &canvas)); // no view yet

    FakeKeyView view;
    view.rows = {{&m_blockA, QStringLiteral("k1")}, {&m_blockB, QStringLiteral("k2")}};
    if (debugger)
        canvas.debugView = &view;
    else
        canvas.chartBar = &view;

    QVERIFY(!validator->validate(QStringLiteral("k2"), &m_blockA, &canvas));
    QCOMPARE(validator->m_error, TRText::instance()->text(QStringLiteral("ID不能相同")));
    QVERIFY(validator->validate(QStringLiteral("k1"), &m_blockA, &canvas)); // its own key
    QVERIFY(validator->validate(QStringLiteral("K2"), &m_blockA, &canvas)); // case-sensitive
    // m_blockB holds k2, yet a block that is not in canvas.blocks is not held against the keys
    // there, so it passes.
    QVERIFY(validator->validate(QStringLiteral("k2"), &m_paletteBlock, &canvas)); // palette block
}

void TestValidators::destroyedViewNeverDangles()
{
    ArgValidator *validator = ArgValidator::get(QStringLiteral("debugger"), 0);
    QPointer<FakeCanvas> canvas = new FakeCanvas;
    canvas->blocks = {&m_blockA, &m_blockB};
    auto *view = new FakeKeyView;
    view->rows = {{&m_blockB, QStringLiteral("k2")}};
    canvas->debugView = view;
    // A real collision comes first, so that the passes below are due to the vanished view and not
    // to a key that was free anyway.
    QVERIFY(!validator->validate(QStringLiteral("k2"), &m_blockA, canvas));

    delete view;
    QVERIFY(!canvas->debugViewKeys());
    QVERIFY(validator->validate(QStringLiteral("k2"), &m_blockA, canvas));
    delete canvas;
    QVERIFY(!canvas);
    QVERIFY(validator->validate(QStringLiteral("k2"), &m_blockA, canvas));
}

// A QCoreApplication is enough, as no test here creates a window. The .moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestValidators)
#include "tst_validators.moc"
