/*
 * Builds the function tree's categories for a set of controller types and compares them with fixed
 * tables, the runtime header and the translation catalogues. The controller type and the loaded
 * language are shared, program-wide state: categoriesFor sets the type and then builds a fresh
 * list, so a list reflects what was set just before it. The data tables expect the Chinese source
 * texts, and the language test therefore switches back to Simplified Chinese when it is done. One
 * test drives the real widget with the mouse, and the last one runs lupdate on the sources. The
 * environment variable TF_SOURCE_DIR must name the source tree for the header and catalogue
 * checks.
 */
#include "../common/languagecheck.h"
#include "../common/testhome.h"
#include "commonhelper.h"
#include "config.h"
#include "functiontree.h"
#include "language.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

// The API help tree per controller type, its help texts and what a double click hands out.
class TestFunctionTree : public QObject
{
    Q_OBJECT

    TestHome m_home;

    // buildCategories takes no type argument and reads the one set here, so the two calls must
    // stay in this order. The type remains set after the return, and a test that needs a certain
    // type has to set it itself.
    static QList<FunctionTree::Category_t> categoriesFor(int p_type)
    {
        CommonHelper::instance()->setControllerType(p_type, false);
        QList<FunctionTree::Category_t> categories;
        FunctionTree::buildCategories(categories);
        return categories;
    }

    // These are the same ten types that categories_data has rows for. A new type belongs in both
    // places, or the runtime and language tests will pass over it. The list is a function static,
    // so the returned reference stays valid.
    static const QList<int> &allTypes()
    {
        static const QList<int> types{0, 1, 2, 4, 7, 13, 14, 16, 19, 20};
        return types;
    }

    // The Han characters of the catalogue's source texts that no Traditional Chinese translation uses.
    static QSet<QChar> simplifiedOnlyCharacters()
    {
        // The catalogue maps source text to translation, so keys give the characters of the source
        // texts and values those of the translations.
        const QHash<QString, QString> catalogue = languagecheck::readCatalogue(QStringLiteral("zh_tw"));
        QSet<QChar> sources;
        QSet<QChar> translations;
        for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it) {
            for (const QChar c : it.key())
                sources.insert(c);
            for (const QChar c : it.value())
                translations.insert(c);
        }
        QSet<QChar> only;
        // The difference drops each character both scripts share, since it is correct in
        // Traditional text too. The Han filter then drops letters, digits and punctuation that
        // happen to occur in the sources alone. An unread catalogue would give an empty set, which
        // flags nothing, so the caller checks for a known member.
        for (const QChar c : sources - translations) {
            if (languagecheck::isHan(c))
                only.insert(c);
        }
        return only;
    }

    // The source texts of the context "FunctionTree" in a catalogue file.
    static QSet<QString> contextSources(const QString &p_path)
    {
        QFile file(p_path);
        // A file that cannot be opened gives an empty set, which the caller sees as a mismatch
        // with the extracted texts.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QSet<QString> sources;
        QXmlStreamReader xml(&file);
        QString context;
        // atEnd is also true after a parse error, so a malformed file ends the loop with the
        // sources read up to that point.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // A context's name element comes before its messages, so the last name read tells
            // which context a source belongs to. A text that occurs twice is kept once, because
            // the result is a set.
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source") && context == QLatin1String("FunctionTree"))
                sources << xml.readElementText();
        }
        return sources;
    }

    // The returned pointer points into the caller's list, so that list must outlive it and stay
    // unchanged. The result is null when no category of that name holds the function.
    static const FunctionTree::Function_t *find(const QList<FunctionTree::Category_t> &p_categories,
                                                const QString &p_category, const QString &p_name)
    {
        for (const FunctionTree::Category_t &category : p_categories) {
            if (category.name != p_category)
                continue;
            for (const FunctionTree::Function_t &function : category.functions) {
                if (function.name == p_name)
                    return &function;
            }
        }
        return nullptr;
    }

    // The first click of a double click, then the second, as the user's mouse sends them.
    static void doubleClick(FunctionTree &p_tree, const QModelIndex &p_index)
    {
        // visualRect is in viewport coordinates, which is why the events go to the viewport and
        // not to the tree. The row must be expanded and laid out first, as a hidden row has no
        // valid rectangle to aim at.
        const QPoint at = p_tree.visualRect(p_index).center();
        QTest::mouseClick(p_tree.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(p_tree.viewport(), Qt::LeftButton, {}, at);
    }

private slots:
    void initTestCase() { Config::init(); }

    void categories_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("counts");
        // The two lists run in parallel: the nth count is the number of functions in the nth
        // category. For type 20, for example, the first category holds 5 functions and the last
        // 16.
        const QStringList five{"运动", "声光", "传感器", "数学", "巡线"};
        QTest::newRow("type 1") << 1 << five << QList<int>{10, 11, 18, 16, 11};
        QTest::newRow("type 0") << 0 << five << QList<int>{10, 11, 18, 16, 11};
        QTest::newRow("type 13") << 13 << five << QList<int>{10, 11, 18, 16, 11};
        QTest::newRow("type 2") << 2 << QStringList{"运动", "声光", "传感器", "数学", "AI", "巡线"}
                                << QList<int>{15, 15, 21, 16, 10, 13};
        QTest::newRow("type 4") << 4 << QStringList{"运动", "声光", "传感器", "数学", "AI", "巡线", "高级"}
                                << QList<int>{17, 17, 22, 16, 2, 11, 5};
        QTest::newRow("type 14") << 14 << QStringList{"运动", "声光", "传感器", "数学", "AI", "巡线", "高级"}
                                 << QList<int>{17, 17, 22, 16, 2, 11, 5};
        QTest::newRow("type 7") << 7 << five << QList<int>{9, 4, 2, 16, 7};
        QTest::newRow("type 16") << 16 << five << QList<int>{9, 13, 28, 16, 7};
        QTest::newRow("type 19") << 19 << five << QList<int>{14, 8, 16, 16, 7};
        QTest::newRow("type 20") << 20 << QStringList{"运动", "声光", "传感器", "数学"} << QList<int>{5, 10, 12, 16};
    }

    void categories()
    {
        QFETCH(int, type);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, counts);
        const QList<FunctionTree::Category_t> list = categoriesFor(type);
        QStringList shown;
        QList<int> sizes;
        for (const FunctionTree::Category_t &category : list) {
            shown << category.name;
            sizes << category.functions.size();
            // A double click hands out an example, so an entry without one fails here by name.
            for (const FunctionTree::Function_t &function : category.functions)
                QVERIFY2(!function.examples.isEmpty(), qPrintable(function.name));
        }
        // Names are compared before sizes, and both in order: a missing or moved category shows up
        // as a wrong name instead of a puzzling count.
        QCOMPARE(shown, names);
        QCOMPARE(sizes, counts);
    }

    void helpTexts_data()
    {
        // The help text is one string: a line break, the description, one numbered line per
        // parameter and a closing line break. The rows cover its variants, such as no parameters,
        // an open range (3~n), a shared line for several parameters (5~9) and port or servo ranges
        // that depend on the type.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("example");

        QTest::newRow("set_magnet") << 1 << "声光" << "set_magnet"
                                    << "\n设置电磁铁。\n参数1 : 传感器端口(P1~P5)\n参数2 : 状态\n"
                                    << "set_magnet(P1,switch_on)";
        QTest::newRow("stop_move") << 1 << "运动" << "stop_move" << "\n停止移动小车\n" << "stop_move()";
        QTest::newRow("servo_id_change") << 4 << "运动" << "servo_id_change"
                                         << "\n修改舵机ID。\n参数1 : 原舵机ID号(1~18)\n参数2 : 新舵机ID号(1~18)\n"
                                         << "servo_id_change(1,2)";
        QTest::newRow("servo of type 19") << 19 << "运动" << "set_servo_angle"
                                          << "\n转动舵机到某角度。\n参数1 : 舵机ID号(S1~S8)\n参数2 : 转动动力(0~100)\n"
                                             "参数3 : 目标角度(-150~150)\n"
                                          << "set_servo_angle(S1,40,0)";
        QTest::newRow("show") << 4 << "声光" << "show"
                              << "\n显示字符串到第n行。\n参数1 : 显示的目标行号(1~8)\n参数2 : 字符串显示格式字符\n"
                                 "参数3~n : 显示的内容(可选参数)\n"
                              << "show(1,\"\")";
        QTest::newRow("single patrol, 5~9") << 1 << "巡线" << "patrol_single_initialization"
                                            << "\n巡线初始化 单灰度。\n参数1 : 左电机端口(A/B/C/D)\n"
                                               "参数2 : 左电机动力(-100~100)\n参数3 : 右电机端口(A/B/C/D)\n"
                                               "参数4 : 右电机动力(-100~100)\n参数5~9 : 单灰度传感器端口(P1~P5)\n"
                                            << "patrol_single_initialization(A,100,B,-100,P1,P2,P3,P4,P5)";
        QTest::newRow("temperature on type 4") << 4 << "传感器" << "get_temperature"
                                               << "\n获取温度值。\n参数1 : 传感器端口(P2~P11)\n"
                                               << "get_temperature(P2)";
        QTest::newRow("button example") << 14 << "传感器" << "button_pressed" << "\n检测是否按下按键。\n参数1 : 按键ID\n"
                                        << "button_state(key_enter)";
        QTest::newRow("AI of type 2") << 2 << "AI" << "pi_face_reg_strat"
                                      << "\n人脸注册开始\n参数1 : 人脸ID(1~255)\n参数2 : 名称\n参数3 : 延时时间(1~10)\n"
                                      << "pi_face_reg_strat(1, \"\", 3)";
        QTest::newRow("math without parameters") << 16 << "数学" << "math_acos" << "\n三角函数acos\n" << "math_acos(0)";
        QTest::newRow("speed of type 19") << 19 << "巡线" << "patrol_speed" << "\n巡线前进\n参数1 : 巡线动力(0~100)\n参数2 : 1\n"
                                          << "patrol_speed(30)";
    }

    void helpTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, category);
        QFETCH(QString, name);
        QFETCH(QString, help);
        QFETCH(QString, example);
        const QList<FunctionTree::Category_t> list = categoriesFor(type);
        const FunctionTree::Function_t *function = find(list, category, name);
        // find returns null for an unknown entry, and QVERIFY leaves the method before the pointer
        // is used.
        QVERIFY(function);
        QCOMPARE(function->help, help);
        // value(0) yields an empty string for an empty list where at(0) would assert, so a lost
        // example is reported as a plain mismatch.
        QCOMPARE(function->examples.value(0), example);
    }

    // Every entry of every controller type names a function the firmware runtime declares.
    void namesExistInRuntime()
    {
        // Without TF_SOURCE_DIR the path would begin at /firmware, and the open check below stops
        // the test.
        QFile header(qEnvironmentVariable("TF_SOURCE_DIR") + "/firmware/runtime/zelvorine.h");
        QVERIFY(header.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(header.readAll());
        QSet<QString> declared;
        // Takes the word in front of each opening parenthesis, with or without spaces between
        // them. That covers function declarations without parsing C, and also macros that take
        // arguments.
        QRegularExpressionMatchIterator it = QRegularExpression("\\b(\\w+)\\s*\\(").globalMatch(text);
        while (it.hasNext())
            declared << it.next().captured(1);
        for (int type : allTypes()) {
            // The temporary list lives until this loop ends, so the references into it stay valid
            // inside.
            for (const FunctionTree::Category_t &category : categoriesFor(type)) {
                for (const FunctionTree::Function_t &function : category.functions) {
                    QVERIFY2(declared.contains(function.name), qPrintable(function.name));
                    for (const QString &example : function.examples) {
                        // The text before the first parenthesis is the called function:
                        // "servo_id_change(1,2)" gives "servo_id_change". It is looked up
                        // separately from the entry's own name, so a mistyped example fails even
                        // when the entry is right.
                        const QString called = example.section('(', 0, 0);
                        QVERIFY2(declared.contains(called), qPrintable(example));
                    }
                }
            }
        }
    }

    void doubleClickHandsOutTheExample_data()
    {
        // The number goes to the FunctionTree constructor: 0 gives the C form with a cast and
        // braces, 1 the Python form with a tuple.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("C") << 0 << "display_custom(A,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}})";
        QTest::newRow("Python") << 1 << "display_custom(A,(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0))";
    }

    void doubleClickHandsOutTheExample()
    {
        QFETCH(int, language);
        QFETCH(QString, expected);
        // Set before the tree is constructed, as the rows and texts looked up below are those of
        // type 19.
        CommonHelper::instance()->setControllerType(19, false);
        FunctionTree tree(language);
        tree.resize(400, 600);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QSignalSpy spy(&tree, &FunctionTree::itemDoubleClicked);
        auto *model = qobject_cast<QStandardItemModel *>(tree.model());
        // Rows follow the category order, so row 1 is the second category. The text check on the
        // next line guards against a changed order.
        const QModelIndex soundLight = model->index(1, 0);
        QCOMPARE(model->data(soundLight).toString(), QString("声光"));

        // A category row only opens and closes.
        const QRect categoryRect = tree.visualRect(soundLight);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, categoryRect.center());
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, categoryRect.center());
        QCOMPARE(spy.count(), 0);
        // The clicks above may have left the category open or closed. An explicit expand gives a
        // known state either way, as it does nothing on an open row.
        tree.expand(soundLight);
        // Rows may be laid out a little later, so this waits. Row 3 is the lowest one clicked
        // below, and its rectangle stays invalid while the category is closed.
        QTRY_VERIFY(tree.visualRect(model->index(3, 0, soundLight)).isValid());

        const QModelIndex custom = model->index(2, 0, soundLight);
        QCOMPARE(model->data(custom).toString(), QString("display_custom"));
        doubleClick(tree, custom);
        // The helper sends a single click and then a double click, so a count of one also shows
        // that the single click hands out nothing.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), expected);

        // An entry with one example gives that example in both editors.
        const QModelIndex off = model->index(3, 0, soundLight);
        doubleClick(tree, off);
        QCOMPARE(spy.last().at(0).toString(), QString("off_LED(A)"));
        // The tooltip carries the same kind of help text that helpTexts compares.
        QCOMPARE(model->data(custom, Qt::ToolTipRole).toString(),
                 QString("\n自定义情感屏显示。\n参数1 : 传感器端口(A/B/C/D)\n参数2 : 情感屏显示信息\n"));
    }

    // Every category, description and parameter of every controller type reads in the studio's
    // language: English, French and Korean show no Han character, Traditional Chinese no
    // character only the Simplified source texts use.
    void helpReadsInEachLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("en") << int(Language::English);
        QTest::newRow("fr") << int(Language::French);
        QTest::newRow("ko") << int(Language::Korean);
        QTest::newRow("zh_tw") << int(Language::ChineseTraditional);
    }

    void helpReadsInEachLanguage()
    {
        QFETCH(int, language);
        const QSet<QChar> simplified = simplifiedOnlyCharacters();
        QVERIFY(simplified.contains(QChar(0x4F20))); // 传: the catalogue was read
        // The translator has to be loaded before the lists are built, because a category holds
        // finished strings. Each categoriesFor call below builds anew and so picks up this
        // language.
        Language::instance()->loadTranslator(language);
        const auto foreign = [&](const QString &p_text) {
            for (const QChar c : p_text) {
                // Traditional Chinese is itself written in Han characters, so it gets the narrower
                // set; for the other languages one Han character is enough.
                if (language == Language::ChineseTraditional ? simplified.contains(c) : languagecheck::isHan(c))
                    return true;
            }
            return false;
        };
        // Hits are collected instead of failing at the first one, so a single run shows several
        // untranslated texts.
        QStringList found;
        for (int type : allTypes()) {
            for (const FunctionTree::Category_t &category : categoriesFor(type)) {
                if (foreign(category.name))
                    found << category.name;
                for (const FunctionTree::Function_t &function : category.functions) {
                    // Function names are code and are not tested, just the help. The two-string
                    // form of arg fills %2 and %3 in one pass, so a percent marker inside a name
                    // is not replaced again.
                    if (foreign(function.help))
                        found << QStringLiteral("type %1 %2:%3").arg(type).arg(function.name, function.help);
                }
            }
        }
        // This must come before the final check: a failing QVERIFY2 returns at once and would
        // leave the foreign language loaded for whatever runs next.
        Language::instance()->loadTranslator(Language::ChineseSimplified);
        // A category name is added once per controller type, so repeats would otherwise fill the
        // ten lines shown. Help entries carry their type number and stay apart.
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.mid(0, 10).join(QLatin1Char('\n'))));
    }

    // The catalogues' help texts are those the translation tool extracts from the tree's sources,
    // each translated: a text the tool does not see is one the next catalogue update drops.
    void catalogueEntriesAreExtracted()
    {
        // The tool is looked up on the PATH, and a machine without it skips the test instead of
        // failing it.
        const QString lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
        if (lupdate.isEmpty())
            QSKIP("lupdate is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = qEnvironmentVariable("TF_SOURCE_DIR");
        const QDir editors(source + QStringLiteral("/studio/editors"));
        QStringList arguments{QStringLiteral("-silent")};
        // The name pattern takes in each file that starts with "functiontree", so texts moved into
        // a new file of that prefix are still found.
        for (const QString &name : editors.entryList({QStringLiteral("functiontree*")}, QDir::Files))
            arguments << editors.filePath(name);
        // lupdate merges into a .ts file that already exists. A new file in the temporary
        // directory holds just what the sources contain now.
        const QString extracted = dir.filePath(QStringLiteral("extracted.ts"));
        arguments << QStringLiteral("-ts") << extracted;
        QProcess tool;
        tool.start(lupdate, arguments);
        // The limit is in milliseconds, so one minute. A tool that fails to start also returns
        // false here.
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);

        const QSet<QString> found = contextSources(extracted);
        // Guards the comparison below: if the pattern matched nothing or extraction broke, two
        // nearly empty sets could agree and the test would prove little.
        QVERIFY(found.size() > 250);
        for (const char *lang : {"en", "fr", "ko", "zh_tw"}) {
            const QString catalogue = source + QStringLiteral("/studio/common/translations/tessera_%1.ts").arg(lang);
            // Set equality works both ways: it catches a text missing from the catalogue and one
            // the catalogue still lists though the sources have dropped it.
            QCOMPARE(contextSources(catalogue), found);
            const QHash<QString, QString> translated = languagecheck::readCatalogue(QString::fromLatin1(lang));
            // value returns an empty string for an absent text as well as for an empty
            // translation, so both fail here with the language and the text in the message.
            for (const QString &text : found)
                QVERIFY2(!translated.value(text).isEmpty(), qPrintable(QString::fromLatin1(lang) + ": " + text));
        }
    }
};

QTEST_MAIN(TestFunctionTree)
#include "tst_functiontree.moc"
