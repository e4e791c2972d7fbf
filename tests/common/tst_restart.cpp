/*
 * Verifies that a restart request closes the windows and ends the event loop with exit code 100,
 * and that a window refusing to close cancels it. `MainWindow` registers itself as request target
 * while it lives.
 */
#include "commonhelper.h"
#include "mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QtTest>

namespace {

// Stands for a window whose save question the user cancels.
class RefusingWindow : public QWidget
{
protected:
    void closeEvent(QCloseEvent *p_event) override { p_event->ignore(); }
};

} // namespace

class TestRestart : public QObject
{
    Q_OBJECT

private slots:
    void restartEndsLoopWith100()
    {
        MainWindow window;
        window.show();
        QCOMPARE(CommonHelper::mainWindow(), static_cast<MainWindowHooks *>(&window));
        // Queued so that the request arrives once `exec()` is running; a loop can't be ended
        // before it starts.
        QTimer::singleShot(0, [] { CommonHelper::restartApplication(); });
        QCOMPARE(qApp->exec(), 100);
        QVERIFY(!window.isVisible());
    }

    void refusedCloseKeepsRunning()
    {
        MainWindow window;
        window.show();
        RefusingWindow other;
        other.show();
        CommonHelper::restartApplication();
        QCOMPARE(window.exitCode(), 0);
        // Hidden so that the refusing window doesn't linger on screen.
        other.hide();
    }

    void unregisteredOnDestruction()
    {
        {
            MainWindow window;
        }
        QCOMPARE(CommonHelper::mainWindow(), static_cast<MainWindowHooks *>(nullptr));
        CommonHelper::restartApplication();
    }
};

QTEST_MAIN(TestRestart)
#include "tst_restart.moc"
