/*
 * Checks how the program picks its language at start, how the language menu and the restart
 * question behave, and whether the catalogues cover the texts in the code. The tests work on
 * shared state: the Language singleton, the Config values, the installer test value and the
 * registered main window. init() resets the last three and the dialog parent before a test, but
 * not the loaded translators, so a test that depends on the current language loads it first. Modal
 * boxes block the calling test, so a timer armed beforehand answers them from inside the box's own
 * event loop.
 */
#include "commonhelper.h"
#include "config.h"
#include "installerlanguage.h"
#include "language.h"
#include "mainwindowhooks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Stands in for the main window: records restart requests and parents message boxes.
class FakeMainWindow : public MainWindowHooks
{
public:
    // The language tests look at restarts and at the dialog parent, so this hook and
    // switchCentralWidget() do nothing.
    void updateBlockPalette() override {}
    void requestRestart() override { ++restarts; }
    void switchCentralWidget(int) override {}
    QWidget *dialogParent() override { return &widget; }

    // Part of the window object, which a test keeps on its stack. Whoever was given its address
    // has to be reset before the window goes; init() and cleanupTestCase() also do that when a
    // failed check leaves the test early.
    QWidget widget;
    int restarts = 0;
};

// A copy of what the box showed, taken while it was still open, so a test can check it after
// changeLanguage() has returned.
struct SeenBox
{
    QWidget *parent = nullptr;
    QString title;
    QString text;
    // Starts as true so that the check for "no default button" cannot pass when no box was seen.
    bool defaultButtonSet = true;
    bool seen = false;
};

// Answers the next message box with p_button and records what it showed.
void answerNextMessageBox(QMessageBox::StandardButton p_button, SeenBox *p_seen)
{
    // Allocated on the heap because this function returns before the box opens. p_seen has to live
    // until the box has been answered.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, p_button, p_seen] {
        // Until a message box is the active modal widget the cast gives null, and the next tick 10
        // ms later tries again.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Everything is read before the click, because the click closes the box.
        p_seen->seen = true;
        p_seen->parent = box->parentWidget();
        p_seen->title = box->windowTitle();
        p_seen->text = box->text();
        p_seen->defaultButtonSet = box->defaultButton() != nullptr;
        box->button(p_button)->click();
        timer->stop();
        // The timer is still running its own slot here, so its deletion waits for the event loop.
        timer->deleteLater();
    });
    timer->start();
}

// A catalogue carries its own version as the translation of this key, which tells the tests which
// one is installed. With none installed, translate() hands back the key itself.
QString installedCatalogueVersion()
{
    return QCoreApplication::translate("TRText", "k_trans_version");
}

} // namespace

// Qt Test calls init() before each test function and also before each row of startupChoice(), so
// one row's stored language cannot decide the next.
class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void startupChoice_data();
    void startupChoice();
    void loadTranslatorKeepsOneCatalogue();
    void menuEntries();
    void changeAnsweredNo();
    void changeAnsweredYes();
    void menuEntryTriggersChange();
    void classTextsTranslated();
};

void TestLanguage::initTestCase()
{
    // Comes before Config::init(), so that standard locations looked up from here on are the test
    // ones and not the user's.
    QStandardPaths::setTestModeEnabled(true);
    Config::init();
}

void TestLanguage::init()
{
    Config::clear();
    // A null QVariant plays an installer that left no language, the same as "absent" in the
    // startup rows.
    InstallerLanguage::setTestValue(QVariant());
    CommonHelper::setMainWindow(nullptr);
    Language::instance()->setDialogParent(nullptr);
}

void TestLanguage::cleanupTestCase()
{
    CommonHelper::setMainWindow(nullptr);
    Language::instance()->setDialogParent(nullptr);
    // Drops the override altogether, whereas init() sets an empty one. The settings file the tests
    // saved is removed after it.
    InstallerLanguage::clearTestValue();
    QFile::remove(Config::filePath());
}

// The rows fix the order of precedence: the configured text, then the installer's number, then the
// locale. In "configured wins" the text "5" beats installer 2052 and locale zh_CN, giving id 5 and
// the Korean catalogue.
void TestLanguage::startupChoice_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QVariant>("installer");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("catalogue");

    const QVariant absent;
    // With nothing configured and no installer value the locale decides. Of the Chinese locales
    // here zh_CN gives 1 and the others 3, French gives 4 in either country, and a language
    // without an entry, such as de_DE, gives English, 2.
    QTest::newRow("Hong Kong") << "" << absent << "zh_HK" << 3 << "zh_tw_v0.0.1";
    QTest::newRow("China") << "" << absent << "zh_CN" << 1 << "zh_cn_v0.0.1";
    QTest::newRow("Singapore") << "" << absent << "zh_SG" << 3 << "zh_tw_v0.0.1";
    QTest::newRow("Taiwan") << "" << absent << "zh_TW" << 3 << "zh_tw_v0.0.1";
    QTest::newRow("Macau") << "" << absent << "zh_MO" << 3 << "zh_tw_v0.0.1";
    QTest::newRow("France") << "" << absent << "fr_FR" << 4 << "fr_v0.0.1";
    QTest::newRow("Canada French") << "" << absent << "fr_CA" << 4 << "fr_v0.0.1";
    QTest::newRow("Korea") << "" << absent << "ko_KR" << 5 << "ko_v0.0.1";
    QTest::newRow("Germany") << "" << absent << "de_DE" << 2 << "en_v0.0.1";
    QTest::newRow("Japan") << "" << absent << "ja_JP" << 2 << "en_v0.0.1";
    // An installer number beats the locale, whether it is stored as a number or as text: "2052" on
    // en_US still gives 1.
    QTest::newRow("installer French, Chinese locale") << "" << QVariant(1036) << "zh_CN" << 4 << "fr_v0.0.1";
    QTest::newRow("installer French, English locale") << "" << QVariant(1036) << "en_US" << 4 << "fr_v0.0.1";
    QTest::newRow("installer as text") << "" << QVariant("2052") << "en_US" << 1 << "zh_cn_v0.0.1";
    QTest::newRow("installer English") << "" << QVariant(1033) << "zh_CN" << 2 << "en_v0.0.1";
    QTest::newRow("installer traditional") << "" << QVariant(1028) << "en_US" << 3 << "zh_tw_v0.0.1";
    QTest::newRow("installer Korean") << "" << QVariant(1042) << "en_US" << 5 << "ko_v0.0.1";
    // 1041 matches none of the offered languages, so the locale decides again: en_US gives 2,
    // ko_KR gives 5. Text that is no number falls through in the same way.
    QTest::newRow("installer Japanese, English locale") << "" << QVariant(1041) << "en_US" << 2 << "en_v0.0.1";
    QTest::newRow("installer Japanese, Korean locale") << "" << QVariant(1041) << "ko_KR" << 5 << "ko_v0.0.1";
    QTest::newRow("installer no number") << "" << QVariant("abc") << "zh_CN" << 1 << "zh_cn_v0.0.1";
    QTest::newRow("configured wins") << "5" << QVariant(2052) << "zh_CN" << 5 << "ko_v0.0.1";
    QTest::newRow("configured Chinese") << "1" << absent << "en_US" << 1 << "zh_cn_v0.0.1";
    // A configured text never falls through to the installer or the locale. "abc" becomes id 0 and
    // "9" stays 9, and both load the English catalogue.
    QTest::newRow("configured no number") << "abc" << QVariant(2052) << "zh_CN" << 0 << "en_v0.0.1";
    QTest::newRow("configured unknown id") << "9" << absent << "zh_CN" << 9 << "en_v0.0.1";
}

void TestLanguage::startupChoice()
{
    QFETCH(QString, configured);
    QFETCH(QVariant, installer);
    QFETCH(QString, locale);
    QFETCH(int, id);
    QFETCH(QString, catalogue);

    // An empty column means the key stays unset, as init() left it, rather than being stored as
    // empty text.
    if (!configured.isEmpty())
        Config::setString(QString::fromLatin1(CONFIG_ID_LANG), configured);
    InstallerLanguage::setTestValue(installer);

    Language::instance()->init(QLocale(locale));
    // Id and catalogue are compared separately because they can disagree: id 9 comes with
    // en_v0.0.1.
    QCOMPARE(Language::instance()->languageId(), id);
    QCOMPARE(installedCatalogueVersion(), catalogue);
}

void TestLanguage::loadTranslatorKeepsOneCatalogue()
{
    Language *language = Language::instance();
    // Loads two languages in a row, so a first catalogue that was not taken out would show up in
    // the translator count below.
    language->loadTranslator(Language::ChineseSimplified);
    language->loadTranslator(Language::French);
    QCOMPARE(installedCatalogueVersion(), QStringLiteral("fr_v0.0.1"));
    // Ours and Qt's own, so standard buttons speak the chosen language too.
    QCOMPARE(language->findChildren<QTranslator *>().size(), 2);
    // "QPlatformTheme" is the context Qt uses for the texts of its standard buttons, so this
    // lookup is answered by Qt's own French catalogue.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Oui"));

    // An id without a catalogue of its own loads English but keeps its number.
    language->loadTranslator(0);
    QCOMPARE(language->languageId(), 0);
    QCOMPARE(installedCatalogueVersion(), QStringLiteral("en_v0.0.1"));
    // Qt's source texts are English already, so the count falls from 2 to 1. The "&Yes" check then
    // shows that Qt's French translator has gone as well.
    QCOMPARE(language->findChildren<QTranslator *>().size(), 1);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

void TestLanguage::menuEntries()
{
    Language *language = Language::instance();
    language->loadTranslator(Language::English);
    QMenu menu;
    language->createMenu(&menu);
    QCOMPARE(menu.actions().size(), 1);
    QMenu *submenu = menu.actions().first()->menu();
    QVERIFY(submenu);
    QCOMPARE(submenu->title(), QStringLiteral("Select Language"));

    // Languages are listed under their own names, whatever language is loaded. Their order is not
    // that of the ids: the second entry is id 3 and the third is id 2.
    const QStringList texts = {QStringLiteral("简体中文"), QStringLiteral("繁體中文"), QStringLiteral("English"),
                               QStringLiteral("Français"), QStringLiteral("한국어")};
    const QList<QAction *> actions = submenu->actions();
    QCOMPARE(actions.size(), texts.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions.at(i)->text(), texts.at(i));
        QVERIFY(actions.at(i)->shortcut().isEmpty());
        QVERIFY(actions.at(i)->isCheckable());
        // Index 2 is the English entry, matching the language loaded above.
        QCOMPARE(actions.at(i)->isChecked(), i == 2);
    }

    language->checkMenuEntry(Language::Korean);
    for (int i = 0; i < actions.size(); ++i)
        QCOMPARE(actions.at(i)->isChecked(), i == 4);

    // An id of no entry (a stored text that was no number) checks nothing.
    language->checkMenuEntry(0);
    for (QAction *action : actions)
        QVERIFY(!action->isChecked());
}

void TestLanguage::changeAnsweredNo()
{
    Language *language = Language::instance();
    language->loadTranslator(Language::English);
    QMenu menu;
    language->createMenu(&menu);

    SeenBox seen;
    // Has to be armed before changeLanguage(), which does not return until the box has been
    // answered.
    answerNextMessageBox(QMessageBox::No, &seen);
    language->changeLanguage(Language::French);

    QVERIFY(seen.seen);
    QCOMPARE(seen.parent, nullptr); // no main window registered
    QCOMPARE(seen.title, QStringLiteral("Tip"));
    QVERIFY(!seen.defaultButtonSet);
    // The choice is stored even when the restart is refused, while the running program keeps its
    // language and catalogue, as the next two checks show.
    QCOMPARE(Config::getString(QString::fromLatin1(CONFIG_ID_LANG)), QStringLiteral("4"));
    QCOMPARE(language->languageId(), int(Language::English));
    QCOMPARE(installedCatalogueVersion(), QStringLiteral("en_v0.0.1"));
    const QList<QAction *> actions = menu.actions().first()->menu()->actions();
    // The menu marks the stored choice, not the running language: index 3 is French, index 2
    // English.
    QVERIFY(actions.at(3)->isChecked());
    QVERIFY(!actions.at(2)->isChecked());

    // The stored choice is saved at once.
    Config::clear();
    // The values in memory were just cleared, so the "4" below can come only from the settings
    // file.
    Config::load();
    QCOMPARE(Config::getString(QString::fromLatin1(CONFIG_ID_LANG)), QStringLiteral("4"));
}

void TestLanguage::changeAnsweredYes()
{
    FakeMainWindow window;
    // The window is registered twice for two purposes: CommonHelper leads to the restart request,
    // and the dialog parent is what the box is placed on.
    CommonHelper::setMainWindow(&window);
    Language::instance()->setDialogParent(&window.widget);
    Language *language = Language::instance();
    language->loadTranslator(Language::ChineseSimplified);

    SeenBox seen;
    answerNextMessageBox(QMessageBox::Yes, &seen);
    // Offered even for the language already in use.
    language->changeLanguage(Language::ChineseSimplified);

    QVERIFY(seen.seen);
    QCOMPARE(seen.parent, &window.widget);
    QCOMPARE(seen.title, QStringLiteral("提示"));
    QCOMPARE(seen.text, QStringLiteral("切换语言需要重启软件,现在重启"));
    // Exactly one request: answering Yes must neither be ignored nor ask for a restart twice.
    QCOMPARE(window.restarts, 1);
    QCOMPARE(Config::getString(QString::fromLatin1(CONFIG_ID_LANG)), QStringLiteral("1"));
    // The window lives on this function's stack, so both pointers to it are dropped before it is
    // destroyed.
    CommonHelper::setMainWindow(nullptr);
    Language::instance()->setDialogParent(nullptr);
}

void TestLanguage::menuEntryTriggersChange()
{
    Language *language = Language::instance();
    language->loadTranslator(Language::English);
    QMenu menu;
    language->createMenu(&menu);
    const QList<QAction *> actions = menu.actions().first()->menu()->actions();
    // The language ids in menu order; triggering index 1, for instance, has to store "3".
    const int ids[] = {1, 3, 2, 4, 5};
    for (int i = 0; i < actions.size(); ++i) {
        // A fresh record for each entry, so a box seen in an earlier pass cannot satisfy the
        // check.
        SeenBox seen;
        answerNextMessageBox(QMessageBox::No, &seen);
        actions.at(i)->trigger();
        QVERIFY(seen.seen);
        QCOMPARE(Config::getString(QString::fromLatin1(CONFIG_ID_LANG)), QString::number(ids[i]));
        QVERIFY(actions.at(i)->isChecked());
    }
}

// Every text the studio's classes pass through their translation context (tr) has its
// translation in each catalogue a language loads, with the same placeholders and line breaks;
// the simplified-Chinese catalogue leaves the source text. The texts are taken from the code
// by lupdate, so a new tr() text without translations fails here. The "TRText" context is
// fixed entry by entry by its own table (common.trtext).
void TestLanguage::classTextsTranslated()
{
    const QString lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
    if (lupdate.isEmpty())
        QSKIP("lupdate (qttools5-dev-tools) is not installed");
    QTemporaryDir dir;
    const QString codeTexts = dir.filePath(QStringLiteral("code.ts"));
    QProcess scan;
    // Scans the studio folder below TF_SOURCE_DIR and writes the texts found to a temporary file,
    // leaving the real catalogues untouched.
    scan.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                         QStringLiteral("-recursive"), qEnvironmentVariable("TF_SOURCE_DIR") + QStringLiteral("/studio"),
                         QStringLiteral("-ts"), codeTexts});
    QVERIFY(scan.waitForFinished(120000));
    QCOMPARE(scan.exitCode(), 0);

    QFile file(codeTexts);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QList<QPair<QString, QString>> texts;
    QString context;
    while (!xml.atEnd()) {
        // A context's name comes before its messages in a .ts file, so the name read last belongs
        // to the source texts that follow it.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source") && context != QLatin1String("TRText"))
            texts.append({context, xml.readElementText()});
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Guards against a scan that found next to nothing, for example in a wrong folder; the loops
    // below would then pass without having checked much.
    QVERIFY2(texts.size() > 100, qPrintable(QString::number(texts.size())));

    Language::instance()->loadTranslator(Language::English); // registers the catalogues
    const QRegularExpression placeholder(QStringLiteral("%\\d"));
    // Faults are collected rather than failing at the first, so one run lists all the missing
    // texts.
    QStringList faults;
    for (const int id : {int(Language::English), int(Language::French), int(Language::Korean),
                         int(Language::ChineseTraditional), int(Language::ChineseSimplified)}) {
        // This translator is loaded but not installed, so it answers from its own file alone and
        // an empty result means that the file has no translation.
        QTranslator catalogue;
        QVERIFY(catalogue.load(Language::catalogueFile(id)));
        for (const auto &text : qAsConst(texts)) {
            const QByteArray contextName = text.first.toUtf8();
            const QByteArray source = text.second.toUtf8();
            const QString translated = catalogue.translate(contextName.constData(), source.constData());
            const QString where = Language::catalogueFile(id) + QStringLiteral(" ") + text.first + QStringLiteral(": ") + text.second;
            // The source texts are Simplified Chinese already, so a missing entry or an identical
            // one is fine here and only a different text is a fault.
            if (id == Language::ChineseSimplified) {
                if (!translated.isEmpty() && translated != text.second)
                    faults << where + QStringLiteral(" changed to ") + translated;
                continue;
            }
            QStringList sourceMarks;
            QStringList translatedMarks;
            for (auto it = placeholder.globalMatch(text.second); it.hasNext();)
                sourceMarks << it.next().captured();
            for (auto it = placeholder.globalMatch(translated); it.hasNext();)
                translatedMarks << it.next().captured();
            // A translation may put placeholders in another order, so the sorted lists are
            // compared: "%2 ... %1" matches "%1 ... %2". As lists they keep repeats, so dropping
            // one of two "%1" is still noticed.
            sourceMarks.sort();
            translatedMarks.sort();
            if (translated.isEmpty())
                faults << where + QStringLiteral(" has no translation");
            else if (sourceMarks != translatedMarks || text.second.count('\n') != translated.count('\n'))
                faults << where + QStringLiteral(" loses a placeholder or line break: ") + translated;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Creates the QApplication that the menus and message boxes need.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
