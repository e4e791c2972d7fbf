/*
 * Opens the studio's windows through QtTest and judges a picture of what they show. Data functions
 * fill rows with window factories, ways to fail or controller types; a test function fetches its
 * row, brings the window up, lets it settle and usually ends in check, which saves the picture and
 * reports drawing and language problems together. One main window, made by openMainWindow on first
 * need, is shared between tests, so several of them put back its page, size or pop-ups. The
 * controller type in CommonHelper is shared too and is set before the window that depends on it is
 * built or grabbed. main sets language and services up before the tests and releases them after.
 */
#include "../common/languagecheck.h"
#include "../common/testhome.h"
#include "../common/windowcheck.h"
#include "../pickers/pickertestsupport.h"

#include "aboutdialog.h"
#include "bluetoothdialog.h"
#include "builddialog.h"
#include "chartbar.h"
#include "chartview.h"
#include "colorpicker.h"
#include "codeeditor.h"
#include "codeeditview.h"
#include "controllerdialog.h"
#include "debugview.h"
#include "functiontree.h"
#include "gotodialog.h"
#include "humaneditor.h"
#include "kflashdialog.h"
#include "language.h"
#include "led9colorpicker.h"
#include "ledemotionpicker.h"
#include "ledmatrixeditor.h"
#include "ledsymbolpicker.h"
#include "makevariable.h"
#include "procedurespeceditor.h"
#include "pythoneditview.h"
#include "replacedialog.h"
#include "searchdialog.h"
#include "toolbox.h"
#include "zvbutton.h"
#include "zwtoolbar.h"
#include "toolsdialog.h"
#include "zoombuttons.h"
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
#include "ymodemsender.h"

#include <QGraphicsView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryFile>
#include <QTextEdit>
#include <QToolTip>
#include <QtTest>

#include <functional>

using WindowFactory = std::function<QWidget *()>;
// QTest keeps row values by meta type, so a std::function needs this declaration before it can be
// a column and be fetched again.
Q_DECLARE_METATYPE(WindowFactory)
// Makes a file sender end the way a pupil's failed download ends.
using SendFailure = std::function<void(YModemSender *, const QString &)>;
// The string is the path of a readable image file; rows that fail without sending anything leave
// it unnamed.
Q_DECLARE_METATYPE(SendFailure)

// Every window opened on a plain desktop, grabbed from the screen and looked at: nothing
// black, blank or clipped. The pictures are kept for people to look at too.
class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once ahead of the tests, so the settings are in place before the first
    // window is built. If a comparison fails in here, QtTest runs none of the tests.
    void initTestCase()
    {
        // The studio asks its update services as it starts: here they are on this machine.
        Config::setString(QStringLiteral("upgrade.version_service_url"), QStringLiteral("http://127.0.0.1:9"));
        Config::setString(QStringLiteral("upgrade.hotfix_resource_url"), QStringLiteral("http://127.0.0.1:9"));
        initAppResources();
        CommonHelper::loadStyleSheet(QStringLiteral(":/style-outside-school.qss"));
        // The later text checks judge against the language under test, so a run in another
        // language would report good texts as foreign. It is stopped here instead.
        QCOMPARE(Language::instance()->languageId(), languagecheck::languageUnderTest());
        // A download dialog waiting for its controller keeps waiting while it is looked at.
        BuildDialogSetup setup = BuildDialogSetup::standard();
        // 3600 * 1000 is 3,600,000, an hour in milliseconds, far longer than a row keeps its
        // dialog open.
        setup.timings.probeMs = 3600 * 1000;
        setup.timings.pollInterval = 3600 * 1000;
        // An empty port list keeps the rows independent of the serial devices plugged into the
        // machine that runs them.
        setup.portLister = [] { return QStringList(); };
        BuildDialogSetup::setStandard(setup);
    }

    // Rows hold factories, not windows: nothing is built until dialogs() calls the factory of its
    // own row, so windows of different rows do not lie over each other.
    void dialogs_data()
    {
        QTest::addColumn<WindowFactory>("open");
        // The lambda is wrapped by hand because a row value must have exactly the column's type; a
        // bare lambda has a type of its own and no meta type.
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
        // The download dialog in each state a pupil meets.
        QTest::newRow("download compiling") << download(1, [](buildDialog *p_dialog) { p_dialog->showCompiling(); });
        // Exit code 2 with NormalExit is a compiler that ran to its end and reported errors, as
        // opposed to one that crashed.
        QTest::newRow("download compile failed") << download(1, [](buildDialog *p_dialog) {
            p_dialog->showCompiling();
            p_dialog->OnBuildEnd(2, QProcess::NormalExit);
        });
        // The source is valid C, so the space and the exclamation mark in the name are the only
        // odd things about this build.
        QTest::newRow("download name refused") << download(1, [](buildDialog *p_dialog) {
            p_dialog->startBuild(QStringLiteral("no name!"), QStringLiteral("int main(void) { return 0; }"), 1);
        });
        QTest::newRow("download no controller") << download(1, [](buildDialog *p_dialog) {
            p_dialog->startBuild(QStringLiteral("demo"), QStringLiteral("int main(void) { return 0; }"), 1);
        });
        // The same call as in the row before; only the controller type differs, 19 in place of 1,
        // and with it the state the dialog reaches.
        QTest::newRow("download connecting") << download(19, [](buildDialog *p_dialog) {
            p_dialog->startBuild(QStringLiteral("demo"), QStringLiteral("int main(void) { return 0; }"), 1);
        });
        // The result is handed straight to the dialog's own handler, so the state is reached
        // without a device or a connection attempt.
        QTest::newRow("download connect failed") << download(1, [](buildDialog *p_dialog) {
            p_dialog->showCompiling();
            p_dialog->onConnectCompleted(false);
        });
        QTest::newRow("download sending") << download(1, [](buildDialog *p_dialog) {
            p_dialog->showCompiling();
            p_dialog->onConnectCompleted(true);
            p_dialog->onTxFileProgress(40);
        });
        // The first argument of onFileSendCompleted is true for a failure, so false with an empty
        // text is success. onConnectCompleted and onDownloadCompleted count the other way round:
        // there false is the failure.
        QTest::newRow("download done") << download(1, [](buildDialog *p_dialog) {
            p_dialog->showCompiling();
            p_dialog->onFileSendCompleted(false, QString());
        });
        QTest::newRow("download failed") << download(1, [](buildDialog *p_dialog) {
            p_dialog->showCompiling();
            p_dialog->onDownloadCompleted(false);
        });
        QTest::newRow("firmware update") << download(1, [](buildDialog *p_dialog) { p_dialog->prepareFirmwareUpgrade(); });
        QTest::newRow("tools") << shown<ToolsDialog>();
        QTest::newRow("vision module flashing") << shown<KFlashDialog>();
        QTest::newRow("new variable") << shown<MakeVariable>();
        QTest::newRow("custom block") << WindowFactory([] {
            // The text has one %n slot and the list one name to go with it.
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
        QTest::newRow("chart") << WindowFactory([] {
            auto *chart = new ChartView(nullptr);
            chart->setTitle(QStringLiteral("P1"));
            for (float value : {10.0f, 40.0f, 25.0f, 70.0f})
                chart->appendValue(value);
            // The four points go in before the refresh, and the size is set before show, so the
            // first picture already has a line in it.
            chart->refresh();
            chart->resize(500, 400); // as the chart bar opens it
            chart->show();
            return chart;
        });
        QTest::newRow("C editor") << editor<codeEditView>(QStringLiteral("int main(void)\n{\n    return 0;\n}\n"));
        QTest::newRow("Python editor") << editor<pythonEditView>(QStringLiteral("import Halcyon\nprint(1)\n"));
        QTest::newRow("find") << shown<searchDialog>();
        QTest::newRow("replace") << shown<replaceDialog>();
        QTest::newRow("go to line") << shown<gotoDialog>();
        // Types 4 and 14 edit servos in a table, type 20 on the body picture.
        for (int type : {4, 14, 20}) {
            // type is captured by value: the factory runs long after this loop has ended, when a
            // reference would point at nothing. The type is set before the editor is built, and
            // dialogs() puts the former one back afterwards.
            QTest::newRow(qPrintable(QStringLiteral("humanoid editor type %1").arg(type))) << WindowFactory([type] {
                CommonHelper::instance()->setControllerType(type, false);
                auto *editor = new HumanEditor(nullptr);
                editor->showMaximized(); // a page of the maximised main window
                return editor;
            });
        }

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
        // Sorted so that the rows run in ascending order whatever order the container yields its
        // values in.
        std::sort(types.begin(), types.end());
        for (int type : types)
            QTest::newRow(qPrintable(QStringLiteral("main window type %1").arg(type))) << type;
    }

    // The window stays open from row to row and changes type while it is shown. In this class the
    // second argument of setControllerType is true in tests that drive the main window and false
    // for windows that stand alone.
    void mainWindowOfEveryType()
    {
        QFETCH(int, type);
        openMainWindow();
        CommonHelper::instance()->setControllerType(type, true);
        // The wait runs the event loop, so pending layout and painting get done before the picture
        // is taken.
        QTest::qWait(200);
        // The row's tag becomes the picture's name with hyphens for spaces: "main window type 1"
        // gives main-window-type-1, behind the language prefix added by pictureName.
        check(m_window, QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-'));
    }

    // The connect dialog darkens the main window it lies over.
    void bluetoothOverMainWindow()
    {
        openMainWindow();
        CommonHelper::instance()->setControllerType(1, true);
        // The scoped pointer deletes the dialog when the test returns, so it does not stay over
        // the window that the next tests share.
        QScopedPointer<BluetoothDialog> dialog(new BluetoothDialog(m_window));
        dialog->show();
        QTest::qWait(200);
        // The main window is grabbed rather than the dialog, since the darkening to be looked at
        // lies on it.
        check(m_window, QStringLiteral("bluetooth"));
    }

    // Runs one factory of dialogs_data and owns the window it returns. The controller type is read
    // before the factory runs, because some factories change it.
    void dialogs()
    {
        QFETCH(WindowFactory, open);
        const int type = CommonHelper::instance()->controllerType();
        QScopedPointer<QWidget> window(open());
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        check(window.data(), QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-'));
        // The window is deleted before the type goes back, so it does not live through a change
        // meant for the next row.
        window.reset();
        CommonHelper::instance()->setControllerType(type, false);
    }

    // The help tree beside each code editor, hovered as a pupil does: its tool tip shows in the
    // studio's language.
    void helpTreeToolTip_data()
    {
        QTest::addColumn<WindowFactory>("open");
        QTest::newRow("C editor help") << editor<codeEditView>(QStringLiteral("int main(void)\n{\n    return 0;\n}\n"));
        QTest::newRow("Python editor help") << editor<pythonEditView>(QStringLiteral("import Halcyon\n"));
    }

    // Finds one known function in the tree, opens its category with real mouse events, hovers the
    // entry until the tip is up, then checks the tip's text and keeps a picture of it.
    void helpTreeToolTip()
    {
        QFETCH(WindowFactory, open);
        const int type = CommonHelper::instance()->controllerType();
        CommonHelper::instance()->setControllerType(1, false);
        QScopedPointer<QWidget> window(open());
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        // Qt shows tool tips for the active window unless a widget asks otherwise, so being
        // exposed is not enough for the hover further down.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.data()));
        auto *tree = window->findChild<FunctionTree *>();
        QVERIFY(tree);
        auto *model = qobject_cast<QStandardItemModel *>(tree->model());
        QVERIFY(model);
        // The category is taken by position, as the first top-level row, but the entry by its
        // text. Reordering entries within the category does no harm; moving this function to
        // another category leaves entry invalid and stops the test.
        const QModelIndex motion = model->index(0, 0);
        QModelIndex entry;
        for (int row = 0; row < model->rowCount(motion); ++row) {
            if (model->index(row, 0, motion).data().toString() == QLatin1String("set_dual_motor_time"))
                entry = model->index(row, 0, motion);
        }
        QVERIFY(entry.isValid());
        // The category opens with a double click on its row: the first click, then the second.
        const QPoint category = tree->visualRect(motion).center();
        // visualRect and the mouse events both use viewport coordinates. A category outside the
        // viewport would send the clicks to a place where no row is.
        QVERIFY2(tree->viewport()->rect().contains(category), "the help tree is not shown");
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, category);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, category);
        QTRY_VERIFY(tree->isExpanded(motion));
        // An entry under a closed category has no rectangle, so its position can be asked for only
        // once the category has opened.
        QTRY_VERIFY(tree->visualRect(entry).isValid());
        const QPoint at = tree->visualRect(entry).center();
        // A busy machine may let the hover's moment pass before the tip's timer runs: the
        // pointer comes back over the entry as a hand would, until the tip shows.
        bool shown = false;
        // Each round waits up to 3000 ms, so ten rounds give a slow machine about half a minute
        // before the test gives up. The two moves end 3 px apart, which makes the second a real
        // movement rather than a repeat of the same position.
        for (int attempt = 0; attempt < 10 && !shown; ++attempt) {
            QTest::mouseMove(tree->viewport(), at - QPoint(0, 3));
            QTest::mouseMove(tree->viewport(), at);
            shown = QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000);
        }
        QVERIFY(shown);
        const QString tip = QToolTip::text();
        // Comparing with the model's own text proves that the visible tip belongs to this entry
        // and not to a neighbour.
        QCOMPARE(tip, entry.data(Qt::ToolTipRole).toString());
        QTest::qWait(200);
        // The tip is a top-level window of its own and would be missing from a picture of the
        // editor alone, so the part of the screen that the editor covers is grabbed.
        const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
        const QString name = QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-');
        const QString path = windowcheck::save(
            window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage(),
            pictureName(name));
        // foreignTo gives an empty string for a text that passes and otherwise the reason, which
        // goes into the failure message.
        const QString why = languagecheck::foreignTo(tip);
        QVERIFY2(why.isEmpty(), qPrintable(path + QStringLiteral(": ") + tip + QStringLiteral(" (") + why + ')'));
        QVERIFY2(tip.count(QLatin1Char('\n')) >= 6, qPrintable(tip)); // the description and five parameters
        window.reset();
        CommonHelper::instance()->setControllerType(type, false);
    }

    // A serial download that fails: the download dialog says why in the studio's language.
    void serialDownloadFailures_data()
    {
        QTest::addColumn<SendFailure>("fail");
        // The path does not exist, so there is no file to read and the sender has to give up
        // before sending any data.
        QTest::newRow("download file unreadable") << SendFailure([](YModemSender *p_sender, const QString &) {
            p_sender->start(QStringLiteral("/nonexistent/APP_1.bin"), 1, 1);
        });
        // Nothing hands the sender an answer in this row, which is what leads to the failure. The
        // image itself is readable, so the file is not the cause.
        QTest::newRow("download no answer") << SendFailure([](YModemSender *p_sender, const QString &p_image) {
            p_sender->setTimings(10, 3000, 10);
            p_sender->start(p_image, 1, 1);
        });
        // The reply is passed in by a direct call, with no port behind it: 20 bytes, zero but for
        // the third, which is 0xF6. That is 246, more than a signed char holds, hence the explicit
        // cast. start comes first, so the reply meets a transfer under way.
        QTest::newRow("download transfer failed") << SendFailure([](YModemSender *p_sender, const QString &p_image) {
            p_sender->setTimings(60000, 3000, 10);
            p_sender->start(p_image, 1, 1);
            QByteArray answer(20, '\0');
            answer[2] = char(0xF6);
            p_sender->onSerialPortReadyRead(answer);
        });
        // This row and the two after it report an end status directly, so they need neither an
        // image nor timings.
        QTest::newRow("download cancelled") << SendFailure([](YModemSender *p_sender, const QString &) {
            p_sender->transmitStatus(YmodemFileTransmit::StatusAbort);
        });
        QTest::newRow("download link timed out") << SendFailure([](YModemSender *p_sender, const QString &) {
            p_sender->transmitStatus(YmodemFileTransmit::StatusTimeout);
        });
        QTest::newRow("download unknown failure") << SendFailure([](YModemSender *p_sender, const QString &) {
            p_sender->transmitStatus(YmodemFileTransmit::StatusFailure);
        });
    }

    // Joins a sender to a download dialog, lets the row make the sender fail and reads the
    // dialog's message. The chain is fail, the sender's completed signal, onFileSendCompleted,
    // then the text shown in the dialog's QTextEdit.
    void serialDownloadFailures()
    {
        QFETCH(SendFailure, fail);
        const int type = CommonHelper::instance()->controllerType();
        CommonHelper::instance()->setControllerType(19, false);
        QScopedPointer<buildDialog> dialog(new buildDialog(nullptr));
        dialog->showCompiling();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        // The file stays on disk after close and goes when this object does, so it has to outlive
        // the sending. Closing also flushes the 3000 filler bytes, so the sender finds them when
        // it opens the file by name.
        QTemporaryFile image;
        QVERIFY(image.open());
        image.write(QByteArray(3000, 'x'));
        image.close();
        QScopedPointer<YModemSender> sender(new YModemSender);
        // The spy and the dialog are both connected before fail runs, because a sender may report
        // its end from within that very call.
        QSignalSpy completed(sender.data(), &BaseFileSender::completed);
        connect(sender.data(), &BaseFileSender::completed, dialog.data(), &buildDialog::onFileSendCompleted);
        fail(sender.data(), image.fileName());
        QTRY_COMPARE(completed.count(), 1);
        // True in the first argument means that the sending failed.
        QVERIFY(completed.first().at(0).toBool());
        auto *message = dialog->findChild<QTextEdit *>();
        QVERIFY(message);
        const QString shown = message->toPlainText();
        // An empty message has no foreign word in it and would pass the language check, so it is
        // ruled out first.
        QVERIFY(!shown.isEmpty());
        const QString why = languagecheck::foreignTo(shown);
        QVERIFY2(why.isEmpty(), qPrintable(shown + QStringLiteral(" (") + why + ')'));
        check(dialog.data(), QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-'));
        // Deleting the dialog also cuts its connection to the sender, which lives on until the
        // function returns.
        dialog.reset();
        CommonHelper::instance()->setControllerType(type, false);
    }

    // The main window's servo page: the humanoid editor of type 20, the multi-servo editor of the others.
    void actionEditorPage_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("multi-servo editor") << 1;
        QTest::newRow("humanoid editor page type 20") << 20;
    }
    void actionEditorPage()
    {
        QFETCH(int, type);
        openMainWindow();
        CommonHelper::instance()->setControllerType(type, true);
        QTest::qWait(200);
        m_window->switchCentralWidget(2);
        QTest::qWait(200);
        check(m_window, QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-'));
        // Page 1 is put back for the tests that share the window. A failed check returns from
        // check alone, so this line still runs after one.
        m_window->switchCentralWidget(1);
    }

    // The pop-ups a block's slot opens on the canvas: colour, palette, emoticon and symbol pickers.
    void pickers_data()
    {
        // slot is the index in args of the value whose field gets clicked. For the colour picker
        // that is 1, the "#00FF00" after the "2"; the controller light block has its colour first,
        // so its slot is 0. QTest stores the plain string literals as QString, which fits the
        // opcode column.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("opcode");
        QTest::addColumn<QJsonArray>("args");
        QTest::addColumn<int>("slot");
        QTest::newRow("colour picker") << 1 << "action_color_led" << QJsonArray{"2", "#00FF00"} << 1;
        QTest::newRow("nine colour picker") << 1 << "action_light_9_color_pro" << QJsonArray{"2", "#FFFFFF"} << 1;
        QTest::newRow("controller light picker") << 1 << "action_main_light_d4" << QJsonArray{"#FFFFFF"} << 0;
        QTest::newRow("emoticon picker") << 1 << "action_led_emoticon_so" << QJsonArray{"k_emoticon_eye", "1", "2"} << 0;
        QTest::newRow("symbol picker") << 1 << "action_led_symbol_pro" << QJsonArray{"1", "2"} << 0;
    }
    // Loads a program of one block, clicks one of its fields and looks at the pop-up twice: alone,
    // cut out of the picture, and as part of the whole main window.
    void pickers()
    {
        QFETCH(int, type);
        QFETCH(QString, opcode);
        QFETCH(QJsonArray, args);
        QFETCH(int, slot);
        openMainWindow();
        CommonHelper::instance()->setControllerType(type, true);
        QTest::qWait(100);
        ScriptsPane *canvas = m_window->page().canvas();
        QVERIFY(canvas->loadProject(oneBlockProgram(pickerBlock(opcode, 2, args))));
        // The 2 is the same number that was given to pickerBlock; the two have to agree for the
        // field to be found.
        BlockArgBase *arg = argOf(2, slot);
        QVERIFY(arg);
        // Scrolling comes before the click because the click's position is worked out from the
        // view as it stands then. A block scrolled out of sight would map to a point outside the
        // viewport.
        canvas->ensureVisible(arg->block());
        // The field's centre passes through three systems: the field's own coordinates, the scene,
        // and the viewport, where the mouse event is sent.
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
                          canvas->mapFromScene(arg->mapToScene(arg->boundingRect().center())));
        QGraphicsItem *picker = openPicker();
        QVERIFY(picker);
        QTRY_VERIFY(picker->isVisible());
        QTest::qWait(300); // a picker may fade in
        const QImage shot = windowcheck::grab(m_window);
        const QString name = QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-');
        const QString path = windowcheck::save(shot, pictureName(name));
        // The pop-up itself: painted, not black, on the main window.
        const QRect onView = canvas->mapFromScene(picker->sceneBoundingRect()).boundingRect();
        // The pop-up's rectangle is moved from the canvas into the main window's coordinates,
        // since the picture is of that window. Where it reaches past the edge it is cut before
        // copying, as QImage::copy fills outside areas with zero pixels that could count as black.
        const QRect area(canvas->viewport()->mapTo(m_window, onView.topLeft()), onView.size());
        const QImage popup = shot.copy(area.intersected(shot.rect()));
        QVERIFY2(!popup.isNull() && !windowcheck::oneColour(popup, popup.rect()), qPrintable(path + ": the pop-up shows nothing"));
        // Some black is allowed, for outlines and text: a share of 0.2 passes, 0.25 or more fails.
        QVERIFY2(windowcheck::blackShare(popup) < 0.25, qPrintable(path + ": the pop-up is black"));
        QStringList problems = windowcheck::problems(m_window, shot);
        problems << languagecheck::foreignTexts(m_window);
        QVERIFY2(problems.isEmpty(), qPrintable(path + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "))));
        // The four kinds are closed without asking which one this row opened. One left open could
        // be found by openPicker in the next row and taken for the new pop-up.
        LedEmotionPicker::closeAll();
        LedSymbolPicker::closeAll();
        ColorPicker::closeAll();
        color_picker::Led9ColorPicker::closeAll();
    }

    // The LED matrix editor a custom LED block opens, as the pupil's click opens it (modal).
    void ledMatrixEditor()
    {
        openMainWindow();
        CommonHelper::instance()->setControllerType(1, true);
        QTest::qWait(100);
        ScriptsPane *canvas = m_window->page().canvas();
        QVERIFY(canvas->loadProject(oneBlockProgram(
            pickerBlock(QStringLiteral("action_led_custom_pro"), 2, {QStringLiteral("0x0,0x66,0x66,0x0,0x0,0x81,0x42,0x3c"), "2"}))));
        BlockArgBase *arg = argOf(2, 0);
        QVERIFY(arg);
        bool looked = false;
        // Queued before the click because the click does not return while the modal editor is
        // open; the timer fires inside the editor's own event loop. If another window or none is
        // modal, looked stays false and the test fails at its end.
        QTimer::singleShot(0, [&looked] {
            auto *editor = qobject_cast<LedMatrixEditor *>(QApplication::activeModalWidget());
            if (!editor)
                return;
            looked = true;
            (void)QTest::qWaitForWindowExposed(editor);
            check(editor, QStringLiteral("LED-matrix-editor"));
            // Ends the modal loop so that the mouseClick below can return. It is reached even when
            // check finds problems, since a failure there leaves only check.
            editor->reject();
        });
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
                          canvas->mapFromScene(arg->mapToScene(arg->boundingRect().center())));
        QTRY_VERIFY(looked);
    }

    // The update window and the debugger, opened from the tool bar with the pointer, lie over
    // the studio's window wherever it stands, not at the screen's corner.
    void windowsOpenOverTheMainWindow()
    {
        openMainWindow();
        CommonHelper::instance()->setControllerType(1, true);
        m_window->showNormal();
        m_window->setGeometry(260, 180, 1000, 700);
        QTest::qWait(300);
        // Read after the wait, because a desktop may apply the new geometry some time after it is
        // asked for.
        const QRect frame = m_window->frameGeometry();
        ZWToolBar *bar = m_window->page().toolBar();

        QTest::mouseClick(bar->debuggerButton(), Qt::LeftButton);
        // A QPointer turns null if the dialog is deleted, so the check on the next line does not
        // look at a dead object.
        QPointer<SimulatorDialog> debugger = bar->simulator();
        QVERIFY(debugger);
        QVERIFY(QTest::qWaitForWindowExposed(debugger.data()));
        // A busy desktop reports the window's frame some turns after it shows.
        QTRY_VERIFY_WITH_TIMEOUT(debugger->frameGeometry().width() >= debugger->width(), 10000);
        QVERIFY2(frame.contains(debugger->frameGeometry()), qPrintable(placement(debugger, frame)));
        // The distance is horizontal plus vertical offset: 50 px right and 29 px down is 79 and
        // passes, 50 and 30 is 80 and fails.
        QVERIFY2((debugger->frameGeometry().center() - frame.center()).manhattanLength() < 80,
                 qPrintable(placement(debugger, frame)));
        debugger->hide();

        QMenu *more = bar->menus().moreMenu();
        QAction *upgrade = nullptr;
        // The entry is found by its translated text, so its place in the menu may change without
        // touching the test.
        for (QAction *action : more->actions())
            if (action->text() == TRText::instance()->text(QStringLiteral("k_app_upgrade")))
                upgrade = action;
        QVERIFY(upgrade);
        // The button runs its menu in a loop of its own: the entry is clicked from inside it.
        bool chosen = false;
        QTimer pick;
        // The timer repeats because a single shot might fire before the menu is up. It is declared
        // after the variables its lambda refers to and is therefore destroyed before them.
        connect(&pick, &QTimer::timeout, [&] {
            if (!more->isVisible() || chosen)
                return;
            // Set before the click: the click may run events of its own, and a further tick of the
            // timer must not click a second time.
            chosen = true;
            QTest::mouseClick(more, Qt::LeftButton, {}, more->actionGeometry(upgrade).center());
        });
        pick.start(100);
        QTest::mouseClick(bar->moreButton(), Qt::LeftButton);
        QTRY_VERIFY(chosen);
        UpgradeDialog *update = nullptr;
        // The lookup is repeated on each try, as the dialog may not exist yet when the click
        // returns; the pointer from the successful try is kept for the checks below.
        QTRY_VERIFY((update = m_window->findChild<UpgradeDialog *>()) && update->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(update));
        QTRY_VERIFY_WITH_TIMEOUT(update->frameGeometry().width() >= update->width(), 10000);
        QVERIFY2(frame.contains(update->frameGeometry()), qPrintable(placement(update, frame)));
        QVERIFY2((update->frameGeometry().center() - frame.center()).manhattanLength() < 80,
                 qPrintable(placement(update, frame)));
        update->hide();
        // The main window goes back to the maximised state the other tests expect.
        m_window->showMaximized();
        QTest::qWait(300);
    }

    // The tool bar's More menu open under its button, with the longest controller name.
    void moreMenuOpen()
    {
        openMainWindow();
        CommonHelper::instance()->setControllerType(2, true);
        QTest::qWait(100);
        auto *more = m_window->findChild<QPushButton *>(QStringLiteral("ZWToolBar_More"));
        QVERIFY(more);
        bool looked = false;
        QTimer::singleShot(0, [&looked] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            looked = true;
            const QImage shot = windowcheck::grab(menu);
            const QString path = windowcheck::save(shot, pictureName(QStringLiteral("more-menu")));
            QStringList problems = windowcheck::problems(menu, shot);
            // The language chooser names each language in its own words.
            QStringList languageNames;
            // The actions of the submenus are gathered as names that may stand in another
            // language.
            for (QMenu *submenu : menu->findChildren<QMenu *>()) {
                for (QAction *action : submenu->actions())
                    languageNames << action->text();
            }
            for (const QString &foreign : languagecheck::foreignTexts(menu)) {
                // A report is dropped only if a gathered name stands whole between ": " and " (".
                // A report with ": Deutsch (" in it is dropped when Deutsch is a menu entry, while
                // ": Deutsch lernen (" is kept.
                if (std::none_of(languageNames.cbegin(), languageNames.cend(),
                                 [&](const QString &p_name) { return foreign.contains(QStringLiteral(": ") + p_name + QStringLiteral(" (")); }))
                    problems << foreign;
            }
            // Closed before the verdict: a failing QVERIFY2 returns from the lambda at once, and
            // an open menu would keep the click from returning.
            menu->close();
            QVERIFY2(problems.isEmpty(), qPrintable(path + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "))));
        });
        QTest::mouseClick(more, Qt::LeftButton);
        QTRY_VERIFY(looked);
        CommonHelper::instance()->setControllerType(1, true);
    }

    // A code editor asking whether to keep the changed text.
    void editorSaveQuestion_data()
    {
        QTest::addColumn<WindowFactory>("open");
        QTest::newRow("C editor save question") << editor<codeEditView>(QStringLiteral("int main(void)\n{\n}\n"));
        QTest::newRow("Python editor save question") << editor<pythonEditView>(QStringLiteral("print(1)\n"));
    }
    // Types one letter so that the text counts as changed, then asks the view whether it may close
    // and turns the question down.
    void editorSaveQuestion()
    {
        QFETCH(WindowFactory, open);
        QScopedPointer<QWidget> window(open());
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        // The cast is unchecked, so a row added here must produce a codeEditView or a class
        // derived from it.
        auto *view = static_cast<codeEditView *>(window.data());
        QTest::keyClicks(view->editor(), "x");
        const QString name = QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-');
        bool looked = false;
        // The box is modal and holds up maybeSave below, so it is examined and dismissed by a
        // timer queued beforehand.
        QTimer::singleShot(0, [&looked, name] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            looked = true;
            (void)QTest::qWaitForWindowExposed(box);
            QCOMPARE(box->windowTitle(), TRText::instance()->text(QStringLiteral("k_zelvorine_tessera")));
            check(box, name);
            box->reject();
        });
        // Dismissing the question must come back as false, meaning that the caller is not to go
        // on. The check on looked then shows that the box really appeared, as false alone could
        // have come without a question.
        QVERIFY(!view->maybeSave());
        QVERIFY(looked);
    }

    // The debug, chart and servo panels open in a row left of the zoom strip, 20 px apart and
    // top-aligned with it, on the studio's window, whether it is maximised, restored or moved.
    void panelsBesideTheZoomStrip()
    {
        openMainWindow();
        CommonHelper::instance()->setControllerType(19, true);
        QTest::qWait(200);
        ScriptsPane *canvas = m_window->page().canvas();
        ToolBox *box = canvas->toolBox();
        auto *zoom = canvas->findChild<ZoomButtons *>();
        QVERIFY(box && zoom);
        QTRY_VERIFY(box->isVisible());
        const QList<zvButton *> buttons = box->findChildren<zvButton *>();
        QVERIFY(buttons.size() >= 2);
        const QRect screen = m_window->screen()->availableGeometry();

        const auto openAll = [&] {
            for (zvButton *button : buttons) {
                if (button->isVisible())
                    QTest::mouseClick(button, Qt::LeftButton);
                QTest::qWait(400); // the panel's opening animation
            }
        };
        // Gathers the visible panels among the application's top-level windows by class name and
        // sorts them from right to left, so the one next to the zoom strip comes first, as inRow
        // needs.
        const auto openPanels = [&] {
            QList<QWidget *> panels;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top != m_window && top->isVisible() && (top->inherits("DebugView") || top->inherits("ChartBar")
                                                              || top->inherits("zvDialog")))
                    panels << top;
            }
            std::sort(panels.begin(), panels.end(), [](QWidget *a, QWidget *b) { return a->x() > b->x(); });
            return panels;
        };
        // Returns an empty string when the row is right, otherwise every deviation found, so one
        // run shows them together. The picture is saved in both cases.
        const auto inRow = [&](const QString &p_how) {
            const QList<QWidget *> panels = openPanels();
            const QRect strip(zoom->mapToGlobal(QPoint(0, 0)), zoom->size());
            QStringList wrong;
            if (panels.size() < 2)
                wrong << QStringLiteral("%1 panels open").arg(panels.size());
            // With the strip's left edge at 1000 the first panel must end at 980; if it is 300 px
            // wide it starts at 680, and the next must end at 660. Each panel is measured from its
            // neighbour as found, so one wrong gap is not blamed on the panels further left.
            int right = strip.left() - 20;
            for (QWidget *panel : panels) {
                const QRect at = panel->geometry();
                if (at.top() != strip.top())
                    wrong << QStringLiteral("%1 top %2, strip top %3").arg(panel->metaObject()->className()).arg(at.top()).arg(strip.top());
                // QRect::right() is left + width - 1, the last pixel inside, so 1 is added to get
                // the edge itself.
                if (at.right() + 1 != right)
                    wrong << QStringLiteral("%1 right edge %2, expected %3").arg(panel->metaObject()->className()).arg(at.right() + 1).arg(right);
                if (!screen.contains(at))
                    wrong << QStringLiteral("%1 off the screen").arg(panel->metaObject()->className());
                if (!m_window->frameGeometry().contains(at))
                    wrong << QStringLiteral("%1 off the studio's window").arg(panel->metaObject()->className());
                right = at.left() - 20;
            }
            const QString name = QStringLiteral("panels-") + p_how;
            windowcheck::save(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), pictureName(name));
            return wrong.isEmpty() ? QString() : p_how + QStringLiteral(": ") + wrong.join(QStringLiteral("; "));
        };
        const auto closeAll = [&] {
            for (QWidget *panel : openPanels())
                panel->hide();
            QTest::qWait(200);
        };

        m_window->showMaximized();
        QTest::qWait(600);
        openAll();
        QString wrong = inRow(QStringLiteral("maximised"));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        closeAll();

        m_window->showNormal();
        // Offset from the corner of the usable screen area, so that being placed relative to the
        // window and relative to the screen give different results.
        m_window->setGeometry(screen.left() + 120, screen.top() + 80, 1200, 800);
        QTest::qWait(600);
        openAll();
        wrong = inRow(QStringLiteral("restored"));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

        // The open panels go with the window.
        m_window->move(m_window->pos() + QPoint(150, 60));
        QTest::qWait(600);
        // Measured without reopening anything, so the panels must have followed the window by
        // themselves.
        wrong = inRow(QStringLiteral("moved"));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        closeAll();
        // Opening them again after the move shows that their places are worked out from the
        // window's present position and not kept from before.
        openAll();
        wrong = inRow(QStringLiteral("moved-reopened"));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        closeAll();
        m_window->showMaximized();
        QTest::qWait(300);
    }

    // Runs while the application and its services still exist, since main releases them after the
    // tests. The pointer may still be null if no test needed the window, and deleting null does
    // nothing.
    void cleanupTestCase() { delete m_window; }

private:
    // Makes the shared main window on the first call and does nothing on later ones, so a test may
    // call it regardless of which tests ran before, or when it is run alone.
    void openMainWindow()
    {
        if (!m_window) {
            m_window = startup::createMainWindow();
            QVERIFY(QTest::qWaitForWindowExposed(m_window));
        }
    }

    // The code is copied into the lambda because the factory outlives the data function that
    // passed it in. initialize comes before setCode, and the text is in place before the window
    // shows. The caller owns the result.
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

    // A download dialog of controller type p_type brought to one state.
    static WindowFactory download(int p_type, const std::function<void(buildDialog *)> &p_state)
    {
        // The type is set before the dialog is built and the state reached before it shows, so the
        // first picture is already of that state. Putting the old type back is left to the test
        // that calls the factory.
        return [p_type, p_state] {
            CommonHelper::instance()->setControllerType(p_type, false);
            auto *dialog = new buildDialog(nullptr);
            p_state(dialog);
            dialog->show();
            return dialog;
        };
    }

    // Asks the four kinds in turn. value(0) of an empty list is null, so a kind with nothing open
    // falls through to the next, and the result is null if no picker is open.
    static QGraphicsItem *openPicker()
    {
        if (QGraphicsItem *picker = ColorPicker::openPickers().value(0))
            return picker;
        if (QGraphicsItem *picker = LedEmotionPicker::openPickers().value(0))
            return picker;
        if (QGraphicsItem *picker = LedSymbolPicker::openPickers().value(0))
            return picker;
        return color_picker::Led9ColorPicker::openPickers().value(0);
    }

    // Words a failure with both rectangles, for example "UpgradeDialog at 400,300 600x400, the
    // studio at 260,150 1000x730". Frames are used, as in the comparisons it explains.
    static QString placement(const QWidget *p_window, const QRect &p_frame)
    {
        const QRect at = p_window->frameGeometry();
        return QStringLiteral("%1 at %2,%3 %4x%5, the studio at %6,%7 %8x%9")
            .arg(p_window->metaObject()->className())
            .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())
            .arg(p_frame.x()).arg(p_frame.y()).arg(p_frame.width()).arg(p_frame.height());
    }

    // The language in front keeps pictures from runs in different languages apart.
    static QString pictureName(const QString &p_window) { return languagecheck::languageName() + QLatin1Char('-') + p_window; }

    // For windows that need nothing but a parent argument and show. Nothing is captured, and the
    // new window belongs to whoever calls the factory.
    template<typename Window>
    static WindowFactory shown()
    {
        return [] {
            auto *window = new Window(nullptr);
            window->show();
            return window;
        };
    }

    // Saves the picture before judging it, so a failure message can name a file that exists. A
    // failing QVERIFY2 marks the test as failed but returns only from here; callers carry on with
    // their cleaning up.
    static void check(QWidget *p_window, const QString &p_name)
    {
        const QImage shot = windowcheck::grab(p_window);
        const QString path = windowcheck::save(shot, pictureName(p_name));
        QStringList problems = windowcheck::problems(p_window, shot);
        problems << languagecheck::foreignTexts(p_window);
        QVERIFY2(problems.isEmpty(), qPrintable(path + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "))));
    }

    // Null until openMainWindow first runs, then the same window for the rest of the run.
    MainWindow *m_window = nullptr;
};

// The language is chosen before the services start, and initTestCase confirms that it took effect.
// The result is held back so that the services are released before main returns; the locals then
// go in reverse order, with the test home last, after the application.
int main(int argc, char **argv)
{
    TestHome home;
    Application app(argc, argv);
    startup::setApplicationIdentity();
    languagecheck::chooseLanguageUnderTest();
    startup::initServices();
    TestWindows test;
    const int result = QTest::qExec(&test, argc, argv);
    startup::releaseServices();
    return result;
}

#include "tst_windows.moc"
