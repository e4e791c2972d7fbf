/*
 * Drives the restart path of the application from inside one process: a controller or language
 * change is triggered in a real window, and the test checks that the event loop ends with code
 * 100, the value that startup::finishRun then turns into a new process. The tests replace the
 * dialogs with callbacks, or click through them with timers, so nobody has to answer. Controller
 * type, config and callbacks are shared by the whole process, so tests that change the type set it
 * back to 1. main must set up the home, the application and the services, in that order, before
 * the first test runs.
 */
#include "../common/testhome.h"

#include "application.h"
#include "commonhelper.h"
#include "config.h"
#include "language.h"
#include "codepreview.h"
#include "mainwindow.h"
#include "runcommands.h"
#include "notificationcenter.h"
#include "notificationwidget.h"
#include "portopendailog.h"
#include "scriptspane.h"
#include "startup.h"
#include "zvbutton.h"
#include "zwtoolbar.h"

#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QSplitter>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

class TestAppRestart : public QObject
{
    Q_OBJECT

private:
    // Counts calls of the restart question. It is set to zero before each test and data row, so an
    // expected count holds for one run.
    int m_questions = 0;

    // Runs the event loop with p_action posted first; returns the loop's result.
    // A loop that has not ended after p_limitMs gives -1. The timers die with the call.
    int runLoop(const std::function<void()> &p_action, int p_limitMs)
    {
        // Both timers have this local object as context, so a limit that has not fired by the time
        // exec returns cannot end the loop of a later call.
        QObject context;
        // The action has to run inside the loop, because QCoreApplication::exit has no effect
        // before exec has started.
        QTimer::singleShot(0, &context, p_action);
        QTimer::singleShot(p_limitMs, &context, [] { QCoreApplication::exit(-1); });
        return QCoreApplication::exec();
    }

private slots:
    // Qt Test calls this before every test function and every data row. The restart question is
    // answered with yes, and the save question with No, so no test blocks on either unless it
    // installs its own answer.
    void init()
    {
        m_questions = 0;
        ControllerChoice::setRestartQuestion([this] {
            ++m_questions;
            return true;
        });
        ProjectCommands::prompts().saveQuestion = [] { return int(MainWindow::AnswerNo); };
    }

    void controllerChangeRestarts_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("loopResult");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("stored");
        // The three rows separate storing from restarting. Choosing 2 while 1 is active asks once
        // and ends with 100. Choosing 1 again still writes the name but asks nothing, so the loop
        // runs into its limit and gives -1. Choosing 0 writes nothing.
        QTest::newRow("other type") << 2 << 100 << 1 << CommonHelper::controllerTypeName(2);
        QTest::newRow("same type") << 1 << -1 << 0 << CommonHelper::controllerTypeName(1);
        QTest::newRow("no tile") << 0 << -1 << 0 << QString("untouched");
    }

    void controllerChangeRestarts()
    {
        QFETCH(int, chosen);
        // The marker shows whether the choice was written at all. It is saved to disk too, so that
        // the reload at the end finds it in the row that stores nothing.
        Config::setString(CONFIG_ID_CONTROLLER_TYPE, "untouched");
        Config::save();
        CommonHelper::instance()->setControllerType(1, false);
        ControllerChoice::setChooser([chosen](int p_preselected) {
            Q_ASSERT(p_preselected == 1);
            return chosen;
        });
        MainWindow window;
        window.show();
        const int result = runLoop([&] { window.page().toolBar()->menus().controllerAction()->trigger(); }, 300);
        QTEST(result, "loopResult");
        QTEST(m_questions, "questions");
        QTEST(Config::getString(CONFIG_ID_CONTROLLER_TYPE), "stored");
        // The choice is saved at once.
        Config::load();
        QTEST(Config::getString(CONFIG_ID_CONTROLLER_TYPE), "stored");
    }

    void type6PreselectsType1()
    {
        // Starts at -1, so the comparison also fails if the chooser is never called. The chooser
        // returns 0, which leaves the type unchanged.
        int preselected = -1;
        ControllerChoice::setChooser([&](int p_type) {
            preselected = p_type;
            return 0;
        });
        CommonHelper::instance()->setControllerType(6, false);
        ZWToolBar bar;
        bar.menus().controllerAction()->trigger();
        QCOMPARE(preselected, 1);
        CommonHelper::instance()->setControllerType(1, false);
    }

    void languageChangeRestarts()
    {
        MainWindow window;
        window.show();
        const int result = runLoop([] {
            // Answer the language question with Yes.
            QTimer::singleShot(50, [] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (box)
                    box->button(QMessageBox::Yes)->click();
            });
            Language::instance()->changeLanguage(Language::ChineseTraditional);
        }, 5000);
        QCOMPARE(result, 100);
        Config::load();
        QCOMPARE(Config::getString(CONFIG_ID_LANG), QString("3"));
    }

    // The road a teacher takes: the tool bar's more menu, the language submenu, an
    // entry, Yes; config.json on disk then holds the id as text.
    void languageMenuByMouse()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ZWToolBar *bar = window.page().toolBar();
        auto *more = bar->findChild<QPushButton *>(QStringLiteral("ZWToolBar_More"));
        QVERIFY(more);
        QMenu *menu = bar->menus().moreMenu();
        QAction *languages = menu->actions().value(0);
        QVERIFY(languages && languages->menu());
        QAction *french = nullptr;
        for (QAction *action : languages->menu()->actions()) {
            if (action->text() == QString::fromUtf8("Français"))
                french = action;
        }
        QVERIFY(french);

        bool answered = false;
        // Each step arms the timer for the next one before it clicks, since a click may not return
        // while a menu or message box is open. The order is: more button, language entry, French
        // entry, Yes.
        const int result = runLoop([&] {
            QTimer::singleShot(100, menu, [&] {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(languages).center());
                QTimer::singleShot(100, menu, [&] {
                    QMenu *submenu = languages->menu();
                    QTimer::singleShot(100, [&] {
                        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                        if (box && box->button(QMessageBox::Yes)) {
                            answered = true;
                            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                        }
                    });
                    QTest::mouseClick(submenu, Qt::LeftButton, {}, submenu->actionGeometry(french).center());
                });
            });
            QTest::mouseClick(more, Qt::LeftButton);
        }, 5000);
        // Proves that the box appeared and was clicked, which the exit code alone would not show.
        QVERIFY(answered);
        QCOMPARE(result, 100);

        QFile file(Config::filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
        // Comparing QJsonValue objects checks the type as well: a stored number 4 would not match
        // the text "4".
        QCOMPARE(saved.value(QStringLiteral("lang.current")), QJsonValue(QStringLiteral("4")));
    }

    void cancelledSaveKeepsWindow()
    {
        MainWindow window;
        window.show();
        // The pushed command and the generated code give the project unsaved changes, without
        // which the save question would have nothing to protect. The flag may be set with a delay,
        // hence the retrying check.
        window.page().canvas()->undoStack()->push(new QUndoCommand("edit"));
        window.onGenerateCode(0);
        QTRY_VERIFY(ProjectCommands::isModified());
        ProjectCommands::prompts().saveQuestion = [] { return int(MainWindow::AnswerCancel); };
        CommonHelper::restartApplication();
        QVERIFY(window.isVisible());
        // An exit code still at 0 shows that Cancel stopped the restart before 100 was set.
        QCOMPARE(window.exitCode(), 0);
        // Also while a code editor hides the window, the question comes first.
        window.hide();
        CommonHelper::restartApplication();
        QCOMPARE(window.exitCode(), 0);
        QVERIFY(ProjectCommands::isModified());
        ProjectCommands::prompts().saveQuestion = [] { return int(MainWindow::AnswerNo); };
    }

    void windowPartsPerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("playButton");
        QTest::newRow("1") << 1 << false;
        QTest::newRow("16") << 16 << false;
        QTest::newRow("19") << 19 << true;
        QTest::newRow("20") << 20 << false;
    }

    void windowPartsPerType()
    {
        QFETCH(int, type);
        // Must come before the window is built, since the checks below expect its parts to follow
        // the type.
        CommonHelper::instance()->setControllerType(type, false);
        MainWindow window;
        window.resize(1200, 800);
        window.show();
        QTEST(window.findChild<RunCommands *>()->playButton() != nullptr, "playButton");
        if (window.findChild<RunCommands *>()->playButton()) {
            QCOMPARE(window.findChild<RunCommands *>()->playButton()->size(), QSize(100, 100));
            // QRect::bottomRight lies one pixel inside the edge, so 21 here means a gap of 20. On
            // a page 1200 wide the button starts at 1080, its right is 1179, and 1179 + 21 gives
            // 1200.
            QCOMPARE(window.findChild<RunCommands *>()->playButton()->geometry().bottomRight() + QPoint(21, 21),
                     QPoint(window.page().widget()->width(), window.page().widget()->height()));
        }
        QVERIFY(window.page().categoryColumn());
        QVERIFY(window.page().blockPalette());
        QCOMPARE(window.page().toolBar()->actionEditorButton()->isVisible(), type == 20);
        if (type == 20) {
            window.page().toolBar()->actionEditorButton()->click();
            QCOMPARE(window.centralWidget(), window.actionEditorPage());
            window.switchCentralWidget(1);
        }

        // Dragging the preview open before any code-view choice shows the C program.
        QCOMPARE(window.page().codeView()->kind(), 0);
        QList<int> sizes = window.page().codeView()->splitter()->sizes();
        sizes[0] -= 450;
        sizes[1] = 450;
        window.page().codeView()->splitter()->setSizes(sizes);
        // QSplitter::setSizes does not emit splitterMoved, so the slot is called by hand to stand
        // in for the drag.
        window.onSplitterMoved(sizes[0], 1);
        QCOMPARE(window.page().codeView()->kind(), 1);
        QVERIFY(window.page().codeView()->text().contains("user_main"));
        CommonHelper::instance()->setControllerType(1, false);
    }

    void playWithoutPortResets()
    {
        CommonHelper::instance()->setControllerType(19, false);
        // The replaced link offers an empty port list and its second callback reports failure, so
        // no hardware is touched.
        PortOpenDailog::setLink({[] { return QStringList(); },
                                 [](const QString &, int, int) { return false; }, [] {}});
        MainWindow window;
        window.show();
        QVERIFY(window.findChild<RunCommands *>()->playButton());
        // The tool bar is told it is connected although the link cannot deliver. The click must
        // then uncheck both buttons and leave a notification.
        window.page().toolBar()->setSerialPortConnected(true, "ttyUSB0");
        window.findChild<RunCommands *>()->playButton()->click();
        QVERIFY(!window.findChild<RunCommands *>()->playButton()->isChecked());
        QVERIFY(!window.page().toolBar()->link().button()->isChecked());
        QVERIFY(NotificationWidget::current());
        delete NotificationWidget::current();

        // A download that stops a run unchecks the play button through the event bus.
        window.findChild<RunCommands *>()->playButton()->setChecked(true);
        notification::Event event(notification::sPlayButtonStateEventId);
        event.m_params.insert("checked", false);
        notification::NotificationCenter::instance()->post(event);
        // No event loop runs between post and this check, so the event has to be handled before
        // post returns.
        QVERIFY(!window.findChild<RunCommands *>()->playButton()->isChecked());
        CommonHelper::instance()->setControllerType(1, false);
    }

    void failedRestartIsReported()
    {
        QStringList messages;
        // Besides hiding the warning, this makes the test fail if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("restart failed"));
        // Code 100 asks for a new process. The program does not exist, so the failure is reported
        // once through the callback and the result is 0 rather than 100.
        const int result = startup::finishRun(100, "/nonexistent/tile-foundry", {"tile-foundry", "a.zvj"},
                                              [&](const QString &p_text) { messages << p_text; });
        QCOMPARE(result, 0);
        QCOMPARE(messages.size(), 1);

        messages.clear();
        QCOMPARE(startup::finishRun(100, "/bin/true", {"tile-foundry"}, [&](const QString &p_text) {
                     messages << p_text;
                 }),
                 0);
        QVERIFY(messages.isEmpty());
        // A code other than 100 is passed through unchanged, so the empty callback is not needed.
        QCOMPARE(startup::finishRun(3, "/nonexistent", {}, {}), 3);
    }
};

int main(int argc, char **argv)
{
    TestHome home;
    Application app(argc, argv);
    // Otherwise closing the last window could end the loop with 0, and the tests could not tell
    // that from a restart or a timeout.
    app.setQuitOnLastWindowClosed(false);
    startup::setApplicationIdentity();
    startup::initServices();
    TestAppRestart test;
    // The result is the number of failed tests, kept so that the services can be released while
    // the application object still exists.
    const int result = QTest::qExec(&test, argc, argv);
    startup::releaseServices();
    return result;
}

#include "tst_restart.moc"
