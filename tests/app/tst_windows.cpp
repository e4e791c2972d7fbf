#include "../common/testhome.h"
#include "../common/windowcheck.h"

#include "aboutdialog.h"
#include "bluetoothdialog.h"
#include "builddialog.h"
#include "chartbar.h"
#include "codeeditview.h"
#include "controllerdialog.h"
#include "debugview.h"
#include "gotodialog.h"
#include "humaneditor.h"
#include "kflashdialog.h"
#include "makevariable.h"
#include "procedurespeceditor.h"
#include "pythoneditview.h"
#include "replacedialog.h"
#include "searchdialog.h"
#include "toolsdialog.h"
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
        // The studio asks its update services as it starts: here they are on this machine.
        Config::setString(QStringLiteral("upgrade.version_service_url"), QStringLiteral("http://127.0.0.1:9"));
        Config::setString(QStringLiteral("upgrade.hotfix_resource_url"), QStringLiteral("http://127.0.0.1:9"));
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
        QTest::newRow("controller chooser") << shown<ControllerDialog>();
        QTest::newRow("download") << shown<buildDialog>();
        QTest::newRow("tools") << shown<ToolsDialog>();
        QTest::newRow("vision module flashing") << shown<KFlashDialog>();
        QTest::newRow("new variable") << shown<MakeVariable>();
        QTest::newRow("custom block") << WindowFactory([] {
            auto *dialog = new ProcedureSpecEditor(QStringLiteral("jump %n times"), {QStringLiteral("times")});
            dialog->show();
            return dialog;
        });
        QTest::newRow("debug view") << WindowFactory([] {
            auto *view = new DebugView(nullptr);
            view->show();
            return view;
        });
        QTest::newRow("chart bar") << WindowFactory([] {
            auto *bar = new ChartBar(nullptr);
            bar->show();
            return bar;
        });
        QTest::newRow("C editor") << editor<codeEditView>(QStringLiteral("int main(void)\n{\n    return 0;\n}\n"));
        QTest::newRow("Python editor") << editor<pythonEditView>(QStringLiteral("import Halcyon\nprint(1)\n"));
        QTest::newRow("find") << shown<searchDialog>();
        QTest::newRow("replace") << shown<replaceDialog>();
        QTest::newRow("go to line") << shown<gotoDialog>();
        QTest::newRow("humanoid editor") << WindowFactory([] {
            auto *editor = new HumanEditor(nullptr);
            editor->showMaximized(); // a page of the maximised main window
            return editor;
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
        openMainWindow();
        CommonHelper::instance()->setControllerType(type, true);
        QTest::qWait(200);
        check(m_window, QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-'));
    }

    // The connect dialog darkens the main window it lies over.
    void bluetoothOverMainWindow()
    {
        openMainWindow();
        CommonHelper::instance()->setControllerType(1, true);
        QScopedPointer<BluetoothDialog> dialog(new BluetoothDialog(m_window));
        dialog->show();
        QTest::qWait(200);
        check(m_window, QStringLiteral("bluetooth"));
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
    void openMainWindow()
    {
        if (!m_window) {
            m_window = startup::createMainWindow();
            QVERIFY(QTest::qWaitForWindowExposed(m_window));
        }
    }

    template<typename Window>
    static WindowFactory editor(const QString &p_code)
    {
        return [p_code] {
            auto *window = new Window(nullptr);
            window->initialize();
            window->setCode(p_code);
            window->showMaximized(); // as the main window opens it
            return window;
        };
    }

    template<typename Window>
    static WindowFactory shown()
    {
        return [] {
            auto *window = new Window(nullptr);
            window->show();
            return window;
        };
    }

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
