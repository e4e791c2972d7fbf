#include "../common/testhome.h"
#include "../common/windowcheck.h"

#include "aboutdialog.h"
#include "appresources.h"
#include "application.h"
#include "commonhelper.h"
#include "config.h"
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

    void dialogs()
    {
        QFETCH(WindowFactory, open);
        QScopedPointer<QWidget> window(open());
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        const QImage shot = windowcheck::grab(window.data());
        const QString path = windowcheck::save(shot, QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-'));
        const QStringList problems = windowcheck::problems(window.data(), shot);
        QVERIFY2(problems.isEmpty(), qPrintable(path + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "))));
    }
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
