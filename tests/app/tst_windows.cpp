#include "../common/testhome.h"
#include "../common/windowcheck.h"

#include "aboutdialog.h"
#include "appresources.h"
#include "application.h"
#include "commonhelper.h"
#include "config.h"
#include "controllertypes.h"
#include "mainwindow.h"
#include "fwupgradedialog.h"
#include "settingsdialog.h"
#include "simulatordialog.h"
#include "startup.h"
#include "trtext.h"
#include "upgradedialog.h"

#include <QtTest>

#include <functional>

using WindowFactory = std::function<QWidget *()>;
Q_DECLARE_METATYPE(WindowFactory)

// Every window opened on a plain desktop, grabbed from the screen and looked at: nothing
// black, blank or clipped. The pictures are kept for people to look at too.
class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initAppResources();
        CommonHelper::loadStyleSheet(QStringLiteral(":/style-outside-school.qss"));
    }

    void dialogs_data()
    {
        QTest::addColumn<WindowFactory>("open");
        QTest::newRow("software update") << WindowFactory([] {
            auto *dialog = new UpgradeDialog(nullptr);
            dialog->show();
            return dialog;
        });
        QTest::newRow("controller settings") << WindowFactory([] {
            auto *dialog = new SettingsDialog(nullptr);
            dialog->show();
            return dialog;
        });
        QTest::newRow("debugger") << WindowFactory([] {
            auto *dialog = new SimulatorDialog(nullptr);
            dialog->show();
            return dialog;
        });
        QTest::newRow("bluetooth firmware") << WindowFactory([] {
            auto *dialog = new FWUpgradeDialog(nullptr);
            dialog->show();
            return dialog;
        });
        QTest::newRow("about") << WindowFactory([] {
            auto *dialog = new aboutDialog;
            dialog->show();
            return dialog;
        });
    }

    // The main window of every controller type, as the studio opens it (maximised).
    void mainWindowOfEveryType_data()
    {
        QTest::addColumn<int>("type");
        QList<int> types = acceptedControllerTypes.values();
        std::sort(types.begin(), types.end());
        for (int type : types)
            QTest::newRow(qPrintable(QStringLiteral("main window type %1").arg(type))) << type;
    }

    void mainWindowOfEveryType()
    {
        QFETCH(int, type);
        if (!m_window) {
            m_window = startup::createMainWindow();
            QVERIFY(QTest::qWaitForWindowExposed(m_window));
        }
        CommonHelper::instance()->setControllerType(type, true);
        QTest::qWait(200);
        check(m_window, QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-'));
    }

    void dialogs()
    {
        QFETCH(WindowFactory, open);
        QScopedPointer<QWidget> window(open());
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        check(window.data(), QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-'));
    }

    void cleanupTestCase() { delete m_window; }

private:
    static void check(QWidget *p_window, const QString &p_name)
    {
        const QImage shot = windowcheck::grab(p_window);
        const QString path = windowcheck::save(shot, p_name);
        const QStringList problems = windowcheck::problems(p_window, shot);
        QVERIFY2(problems.isEmpty(), qPrintable(path + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "))));
    }

    MainWindow *m_window = nullptr;
};

int main(int argc, char **argv)
{
    TestHome home;
    Application app(argc, argv);
    startup::setApplicationIdentity();
    startup::initServices();
    TestWindows test;
    const int result = QTest::qExec(&test, argc, argv);
    startup::releaseServices();
    return result;
}

#include "tst_windows.moc"
