/*
 * Each test calls one piece of the generator with hand-written input and compares the exact text
 * or number it returns, so a failure points at one helper rather than at a generated program. The
 * shared tables are set up once, before the first test. Tests with a data function run once per
 * row of their table. The current language is process-wide state: the test that switches it
 * remembers the old one and loads it again after its last comparison.
 */
#include "../common/jsonfixture.h"

#include "blockcatalog.h"
#include "blockcode.h"
#include "commandlist.h"
#include "indentwriter.h"
#include "language.h"
#include "modulecodebase.h"

#include <QtTest>

// The generator framework: value tables, sound numbers, script order, menu lookups,
// the keyword pairs of the Python-to-C translator and the string literal rule.
class TestFramework : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    // Qt Test pairs a test with its table by name alone: the slot ending in _data runs first and
    // fills the rows, then the slot without the ending runs once per row. Rename both together.
    void valueHelpers_data();
    void valueHelpers();
    void numbers();
    void soundNumberInEnglish();
    void scriptOrder();
    void subtaskOrder();
    void menuIndexWarnings();
    void modulesDeclineForeignIds();
    void keywordPairs();
    void quoting_data();
    void quoting();
    void layoutWhereverTheTextIsCut_data();
    void layoutWhereverTheTextIsCut();
};

using Helper = QString (*)(const QString &);
// A test table stores its cells by meta type, so this function pointer type has to be declared
// before it can be a column or be fetched.
Q_DECLARE_METATYPE(Helper)

void TestFramework::initTestCase()
{
    BlockCatalog::init();
    CommandList::instance()->setType(1);
}

// Keys outside a table end in one of two ways, and callers see the difference: ports, servos and
// symbols give an empty string, while colours, rotations, switches and emotions fall back to a
// real name.
void TestFramework::valueHelpers_data()
{
    QTest::addColumn<Helper>("helper");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // The values must be streamed in the order and with the types of the columns above, hence the
    // explicit conversion to QString.
    auto row = [](const char *p_name, Helper p_helper, const char *p_key, const char *p_value) {
        QTest::newRow(p_name) << p_helper << QString::fromUtf8(p_key) << QString::fromUtf8(p_value);
    };
    row("port 12", &CodeGen::portName, "12", "P12");
    row("port 13", &CodeGen::portName, "13", "");
    row("servo all", &CodeGen::servoName, "k_all", "S_ALL");
    row("servo 0", &CodeGen::servoName, "0", "");
    row("colour lower case", &CodeGen::colorName, "#ffffff", "color_white");
    // The same orange is a fallback here and a hit in the next row: the standard table lacks it
    // and gives white, the d4 table has it. The two tables also have different fallback names,
    // color_white and color_white_d4.
    row("orange not standard", &CodeGen::colorName, "#ffa500", "color_white");
    row("orange in d4", &CodeGen::colorNameD4, "#FFA500", "color_orange");
    row("unknown in d4", &CodeGen::colorNameD4, "#123456", "color_white_d4");
    row("emoticon", &CodeGen::emoticonName, "k_emoticon_grim", "LED_emoji_grim");
    row("symbol 1", &CodeGen::symbolName, "1", "LED_symbol_question_mark");
    // Symbol numbers start at 1, and the digits and letters are offset: 10 stands for the digit 0
    // and 20 for the letter A.
    row("symbol 10", &CodeGen::symbolName, "10", "LED_symbol_0");
    row("symbol 20", &CodeGen::symbolName, "20", "LED_symbol_A");
    row("symbol 53", &CodeGen::symbolName, "53", "LED_symbol_stop");
    row("symbol 0", &CodeGen::symbolName, "0", "");
    row("omni unknown", &CodeGen::omniTurnName, "k_direction_up", "1");
    row("rotation unknown", &CodeGen::rotationName, "x", "Motor_CW");
    // The key that switches off is k_down. k_off is not in the table, so it gets the default,
    // which is on.
    row("switch unknown", &CodeGen::switchName, "k_off", "switch_on");
    row("switch off key", &CodeGen::switchName, "k_down", "switch_off");
    row("emotion unknown", &CodeGen::emotionName, "x", "pi_emotion_angry");
    row("gesture", &CodeGen::gestureName, "k_pi_gesture_ILY", "pi_gesture_ILY");
    row("gesture unknown", &CodeGen::gestureName, "x", "pi_gesture_one");
    row("colour index", &CodeGen::colorIndex, "k_color_black", "8");
    row("colour index unknown", &CodeGen::colorIndex, "x", "0");
    row("image", &CodeGen::aiImageName, "k_images_l_turn", "AI_image_turn_around_left");
    row("voice", &CodeGen::aiVoiceName, "k_voice_turn_ring", "AI_voice_turnaround");
    row("turn", &CodeGen::turnName, "k_middle", "turn_center");
    row("compare", &CodeGen::compareName, "!=", "compare_not_equal");
    row("key", &CodeGen::keyName, "k_enter_button", "key_enter");
}

void TestFramework::valueHelpers()
{
    QFETCH(Helper, helper);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(helper(key), value);
}

void TestFramework::numbers()
{
    QCOMPARE(CodeGen::imageCode(QStringLiteral("k_images_pig")), 20);
    QCOMPARE(CodeGen::imageCode(QStringLiteral("nope")), 0);
    // The number is the category's base plus the item's offset. A missing animal gives 5, one
    // below the base, so the base is 6 and k_duck has offset 0.
    QCOMPARE(CodeGen::soundNumber(QStringLiteral("k_animal"), QStringLiteral("k_duck")), 6);
    QCOMPARE(CodeGen::soundNumber(QStringLiteral("k_animal"), QStringLiteral("nope")), 5);
    QCOMPARE(CodeGen::soundNumber(QStringLiteral("k_other"), QStringLiteral("k_pressKey")), 46);
    // Here the miss gives 0, a number without a sound, which is why soundName returns an empty
    // string for the same pair further down.
    QCOMPARE(CodeGen::soundNumber(QStringLiteral("k_other"), QStringLiteral("x")), 0);
    QCOMPARE(CodeGen::soundNumberPiano7(QStringLiteral("k_piano_7"), QStringLiteral("7")), 91);
    QCOMPARE(CodeGen::soundNumberPro(QStringLiteral("k_emotion"), QStringLiteral("k_wow")), 16);
    QCOMPARE(CodeGen::soundName(QStringLiteral("k_piano"), QStringLiteral("i")), QStringLiteral("sound_piano_DO"));
    QCOMPARE(CodeGen::soundNamePiano7(QStringLiteral("k_piano_7"), QStringLiteral("1")),
             QStringLiteral("sound_piano_do"));
    QCOMPARE(CodeGen::soundNamePro(QStringLiteral("k_piano"), QStringLiteral("i")), QStringLiteral("sound_piano_DO"));
    // A missing item gives the base minus one, the last sound of the category before.
    QCOMPARE(CodeGen::soundName(QStringLiteral("k_piano"), QStringLiteral("nope")), QStringLiteral("sound_whistling"));
    QCOMPARE(CodeGen::soundName(QStringLiteral("k_other"), QStringLiteral("x")), QString());
    QCOMPARE(CodeGen::buzzerSound(QStringLiteral("k_music"), QStringLiteral("k_where_dad")), 4);
}

// The hello category is the one whose numbers depend on the language: k_thanks is 3 in Chinese but
// 57 in English. The Pro variant keeps 3 in English too, so the variants cannot be swapped for
// each other.
void TestFramework::soundNumberInEnglish()
{
    Language *language = Language::instance();
    // Language is a singleton, so the tests that run later would see the switch made here. The id
    // is kept to load the same language again at the end.
    const int before = language->languageId();
    language->loadTranslator(Language::ChineseSimplified);
    QCOMPARE(CodeGen::soundNumber(QStringLiteral("k_hello"), QStringLiteral("k_thanks")), 3);
    language->loadTranslator(Language::English);
    QCOMPARE(CodeGen::soundNumber(QStringLiteral("k_hello"), QStringLiteral("k_thanks")), 57);
    QCOMPARE(CodeGen::soundNumberPiano7(QStringLiteral("k_hello"), QStringLiteral("k_bye")), 58);
    QCOMPARE(CodeGen::soundNumberPro(QStringLiteral("k_hello"), QStringLiteral("k_thanks")), 3);
    QCOMPARE(CodeGen::soundName(QStringLiteral("k_hello"), QStringLiteral("k_hi")), QStringLiteral("sound_hi_en"));
    language->loadTranslator(before);
}

void TestFramework::scriptOrder()
{
    // The name becomes the opcode of the script's single block, so topOpcode can tell the scripts
    // apart after sorting.
    auto at = [](const char *p_name, double p_x, double p_y) {
        return ScriptInput{one(QJsonArray{QString::fromLatin1(p_name), 0}), QPointF(p_x, p_y)};
    };
    // Positions are rounded, then compared by y before x. For e, 10.5 rounds to 11, so it follows
    // the three scripts at y 10 although its x is the smallest. The sort has to be stable, or
    // scripts at equal positions could change places.
    QVector<ScriptInput> scripts = {at("a", 5, 10.4), at("b", 1, 30), at("c", 4.6, 10),
                                    at("d", 5, 9.6), at("e", 0, 10.5)};
    CodeGen::sortScripts(scripts);
    QStringList order;
    for (const ScriptInput &script : scripts)
        order << script.topOpcode();
    // a, c and d all sit at (5, 10): they keep their order.
    QCOMPARE(order, QStringList({"a", "c", "d", "e", "b"}));
}

void TestFramework::subtaskOrder()
{
    // The second block is a marker: two scripts with the same hat can then be told apart in the
    // result.
    auto task = [](const char *p_name, const char *p_marker) {
        return ScriptInput{QJsonArray{QJsonArray{QString::fromLatin1(p_name), 0}, QJsonArray{QString::fromLatin1(p_marker), 0}},
                           QPointF()};
    };
    // Tasks come back by number, not in input order, and of two with the same number the later one
    // is kept. The main script, number 16 and the hat without a number are left out, so six
    // scripts become two.
    const QVector<ScriptInput> tasks = CodeGen::subtaskScripts(
            {task("sub_task_8", "x"), task("main", "m"), task("sub_task_2", "first"), task("sub_task_2", "later"),
             task("sub_task_16", "no"), task("sub_task", "no")});
    QCOMPARE(tasks.size(), 2);
    QCOMPARE(tasks.at(0).blocks.at(1).toArray().at(0).toString(), QStringLiteral("later"));
    QCOMPARE(tasks.at(1).topOpcode(), QStringLiteral("sub_task_8"));
    QCOMPARE(CodeGen::taskFunctionName(QStringLiteral("sub_task_15")), QStringLiteral("user_task15"));
    QCOMPARE(CodeGen::taskFunctionName(QStringLiteral("sub_task_0")), QString());
}

void TestFramework::menuIndexWarnings()
{
    // The expected message has to be announced before the call that logs it. The test also fails
    // if the warning does not come, so this checks the warning as well as the result.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not found menu no_such_menu$"));
    QCOMPARE(CodeGen::menuIndex(QStringLiteral("no_such_menu"), QStringLiteral("x")), -1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not found menu item lines item:k_line9$"));
    QCOMPARE(CodeGen::menuIndex(QStringLiteral("lines"), QStringLiteral("k_line9")), -1);
    // Indexes count from zero, so k_line3 is 2, and -1 cannot be mistaken for a found item.
    QCOMPARE(CodeGen::menuIndex(QStringLiteral("lines"), QStringLiteral("k_line3")), 2);
    QCOMPARE(CodeGen::menuPosition(QStringLiteral("no_such_menu"), QStringLiteral("x")), -1);
}

void TestFramework::modulesDeclineForeignIds()
{
    blockCode generator;
    // The text is filled beforehand to show that a declined id leaves the caller's output
    // untouched.
    QString output = QStringLiteral("kept");
    QVERIFY(!generator.moduleGenerate(2357, QJsonArray(), output));
    QVERIFY(!generator.moduleGenerate(2520, QJsonArray(), output));
    QVERIFY(!generator.moduleGenerate(2476, QJsonArray(), output));
    QCOMPARE(output, QStringLiteral("kept"));
    // An accepted id may still produce no text. The return value, not an empty output, tells
    // whether a module took the block.
    QVERIFY(generator.moduleGenerate(2365, QJsonArray{"1", "30"}, output));
    QCOMPARE(output, QString());
    QCOMPARE(generator.modules().size(), 4);
    // The generator is the Qt parent of its modules, so they are deleted with it when it goes out
    // of scope.
    for (code_gen::ModuleCodeBase *module : generator.modules())
        QCOMPARE(module->parent(), &generator);
}

void TestFramework::keywordPairs()
{
    QCOMPARE(CodeGen::pythonToCKeywords().size(), 14);
    // The map is sorted by key, and the tab has the lowest character code of the keys.
    QCOMPARE(CodeGen::pythonToCKeywords().firstKey(), QStringLiteral("\t"));
    // The pair for the keyword takes the blanks around it along, and the colon at the end of the
    // line disappears.
    QCOMPARE(CodeGen::applyPythonToCKeywords(QStringLiteral("if a and b:")), QStringLiteral("if a&&b"));
    QCOMPARE(CodeGen::applyPythonToCKeywords(QStringLiteral("\tprint('x') # True")),
             QStringLiteral("    Printf(\"x\") // true"));
}

void TestFramework::quoting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << "abc" << "\"abc\"";
    // The text is a, backslash, quote, b. The backslash is doubled and the quote gets its own.
    // Escaping the quote first in a separate pass would double the backslash just added.
    QTest::newRow("backslash before quote") << "a\\\"b" << "\"a\\\\\\\"b\"";
    QTest::newRow("line breaks") << "a\r\nb" << "\"a\\r\\nb\"";
    QTest::newRow("control and delete") << QString("a") + QChar(0x1b) + QChar(0x7f) << "\"a\\033\\177\"";
    // A C octal escape ends after three digits, so the 7 stays a character of its own. Written as
    // \17 the two would merge into one character with the value 15.
    QTest::newRow("octal stops at three digits") << QString(QChar(0x01)) + "7" << "\"\\0017\"";
    QTest::newRow("unicode kept") << "速度" << "\"速度\"";
}

void TestFramework::quoting()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(CodeGen::quoteText(text), quoted);
}

void TestFramework::layoutWhereverTheTextIsCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("python");
    QTest::addColumn<QString>("expected");
    QTest::newRow("braces") << "a {\nb\n\n  c\n}\nx{}\n" << false << "a {\n    b\n      c\n}\nx{}\n";
    // The depth may go below zero and is not reset: two closing braces give -2, the opening one
    // brings it to -1, and r still stands at the margin.
    QTest::newRow("unbalanced") << "}\n}\nq\n{\nr\n" << false << "}\n}\nq\n{\nr\n";
    QTest::newRow("last line open") << "q {\nr" << false << "q {\n    r\n";
    // Lines longer than the eight characters searched at a time, marks past them.
    QTest::newRow("long lines")
            << "while(speed_of_motor_a<100){\nset_motor(A,var_speed_of_motor);\nif(x){y();}\n}\n" << false
            << "while(speed_of_motor_a<100){\n    set_motor(A,var_speed_of_motor);\n    if(x){y();}\n}\n";
    // A line of blanks is not an empty line: it stays, behind the indent.
    QTest::newRow("line of blanks kept") << "a {\n   \n}\n" << false << "a {\n       \n}\n";
    // Marks become line breaks: the pieces that are only white space go, and a
    // piece after a mark starts at the margin.
    QTest::newRow("python marks")
            << QString::fromUtf8("def f():\n\x01\nif x:\n\x01\npass\nt\x01u\n\x02\n \t\x02\n  \x02\nmain()\n")
            << true << "def f():\n    if x:\n        pass\n        t\nu\nmain()\n";
}

void TestFramework::layoutWhereverTheTextIsCut()
{
    QFETCH(QString, text);
    QFETCH(bool, python);
    QFETCH(QString, expected);
    // Python layout uses the control characters 1 and 2 in place of braces. In its row three
    // opening marks take the depth to 3, with t written at depth 2 before the third, and three
    // closing marks return it to 0 for main().
    const QChar open = python ? QChar(0x0001) : QLatin1Char('{');
    const QChar close = python ? QChar(0x0002) : QLatin1Char('}');
    // Both ends are included, so the first or the second piece can also be empty. The writer must
    // carry an unfinished line and the depth from one append to the next.
    for (int cut = 0; cut <= text.size(); ++cut) {
        QString out;
        IndentWriter writer(out, open, close, python);
        writer.append(QStringView(text).left(cut));
        writer.append(QStringView(text).mid(cut));
        // The last line may lack its line break and is then still pending. Finishing writes it out
        // and adds the break, as the row "last line open" expects.
        writer.finish();
        QVERIFY2(out == expected, qPrintable(QStringLiteral("cut at %1: ").arg(cut) + out));
    }
}

QTEST_MAIN(TestFramework)
#include "tst_framework.moc"
