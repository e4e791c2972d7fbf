/*
 * Checks that the studio, started in one language, shows no text of another: first in the widgets
 * of the main window for a row of controller types, then in the block labels and menu entries of
 * the catalogue. main chooses the language before the services start, and initTestCase ends the
 * run early if the studio came up in a different one. The window is made by the first data row and
 * then switched from type to type.
 */
#include "../common/languagecheck.h"
#include "../common/testhome.h"

#include "application.h"
#include "blockcatalog.h"
#include "commonhelper.h"
#include "config.h"
#include "language.h"
#include "mainwindow.h"
#include "startup.h"
#include "trtext.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QtTest>

using languagecheck::foreignTo;
using languagecheck::languageUnderTest;

// The studio in one language: no text of its windows, menus or blocks in another.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The studio asks its update services as it starts: here they are on this machine.
        Config::setString(QStringLiteral("upgrade.version_service_url"), QStringLiteral("http://127.0.0.1:9"));
        Config::setString(QStringLiteral("upgrade.hotfix_resource_url"), QStringLiteral("http://127.0.0.1:9"));
        QCOMPARE(Language::instance()->languageId(), languageUnderTest());
    }

    void mainWindowTexts_data()
    {
        QTest::addColumn<int>("type");
        for (int type : {1, 2, 3, 5, 6, 19, 20})
            QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type))) << type;
    }

    void mainWindowTexts()
    {
        QFETCH(int, type);
        // The slot runs once for each data row; keeping the window means that later rows check
        // texts after a live switch of controller.
        if (!m_window) {
            m_window = startup::createMainWindow();
            QVERIFY(QTest::qWaitForWindowExposed(m_window));
        }
        CommonHelper::instance()->setControllerType(type, true);
        // Lets the work set going by the type change run before the texts are read.
        QTest::qWait(100);
        QStringList mixed;
        collect(m_window, mixed);
        QVERIFY2(mixed.isEmpty(), qPrintable(mixed.join(QLatin1Char('\n'))));
    }

    void blockTexts()
    {
        BlockCatalog::init();
        QStringList mixed;
        for (const BlockSpec &spec : BlockSpecTable::specs()) {
            const QString text = TRText::instance()->text(spec.value(spec_field::Label));
            if (!foreignTo(text).isEmpty())
                mixed << spec.value(spec_field::Opcode) + QStringLiteral(": ") + text;
        }
        for (auto it = BlockCatalog::menus().cbegin(); it != BlockCatalog::menus().cend(); ++it) {
            for (const QString &entry : it.value()) {
                const QString text = TRText::instance()->text(entry);
                if (!foreignTo(text).isEmpty())
                    mixed << it.key() + QStringLiteral(" menu: ") + text;
            }
        }
        // The lines carry the opcode or menu key, so just repeats within one of them are dropped,
        // before the count for the failure message is taken.
        mixed.removeDuplicates();
        // Each text gets its own warning because the failure message holds just the number.
        for (const QString &text : mixed)
            qWarning().noquote() << "not translated:" << text;
        QVERIFY2(mixed.isEmpty(), qPrintable(QStringLiteral("%1 texts not translated").arg(mixed.size())));
    }

    // Still null when blockTexts was run alone; delete accepts that.
    void cleanupTestCase() { delete m_window; }

private:
    static void collect(QWidget *p_window, QStringList &p_mixed) { p_mixed = languagecheck::foreignTexts(p_window); }

    MainWindow *m_window = nullptr;
};

int main(int argc, char **argv)
{
    TestHome home;
    Application app(argc, argv);
    startup::setApplicationIdentity();
    languagecheck::chooseLanguageUnderTest();
    startup::initServices();
    TestLanguages test;
    const int result = QTest::qExec(&test, argc, argv);
    startup::releaseServices();
    return result;
}

#include "tst_languages.moc"
