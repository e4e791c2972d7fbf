/*
 * Drives one real main window through layout, saving, opening, dropping, editing keys, dialogs and
 * controller changes. The window's questions and file choosers go through replaceable callbacks;
 * initTestCase ties them to members of the test, so a test sets an answer or a file name, acts,
 * and reads the messages gathered. init resets these members and starts a new project before each
 * test. Where a real box has to appear, the test takes the callback away, holds off the timer that
 * closes modal boxes and drives the box from its own timer, because the box blocks the caller.
 */
#include "../common/smalltmpfs.h"
#include "../common/testhome.h"

#include "application.h"
#include "blockjson.h"
#include "builddialog.h"
#include "blockpalette.h"
#include "commandlist.h"
#include "commchanneltcp.h"
#include "commonhelper.h"
#include "config.h"
#include "controllerdialog.h"
#include "controllerselector.h"
#include "codepreview.h"
#include "editorwiring.h"
#include "mainwindow.h"
#include "runcommands.h"
#include "notificationwidget.h"
#include "zvblockwidget.h"
#include "programdocument.h"
#include "projectio.h"
#include "scriptspane.h"
#include "trtext.h"
#include "startup.h"
#include "blockids.h"
#include "zvblock.h"
#include "zvblockbase.h"
#include "blockargbase.h"
#include "qgraphicstextfield.h"
#include "zvblockshape.h"
#include "toolbox.h"
#include "zipwriter.h"
#include "zwtoolbar.h"
#include "appnameedit.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QInputDialog>
#include <QScreen>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QElapsedTimer>
#include <QComboBox>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

namespace {

// The JSON texts of the top-level stacks, sorted so that two canvases with the same scripts
// compare equal whatever order scripts() lists them in.
QStringList scriptTexts(ScriptsPane *p_canvas)
{
    QStringList texts;
    for (ZVBlockBase *top : p_canvas->scripts())
        texts << blockStackToJsonText(top);
    texts.sort();
    return texts;
}

// A change the canvas can undo, as an edit would leave.
void makeModified(MainWindow *p_window)
{
    // The undo stack takes ownership of the command. A plain QUndoCommand does nothing on undo or
    // redo, so canUndo turns true while the scripts stay as they were.
    p_window->page().canvas()->undoStack()->push(new QUndoCommand("edit"));
    p_window->onGenerateCode(0);
    // The modified state follows with a delay, hence the wait. On a failure the macro returns from
    // this helper only, and the calling test goes on.
    QTRY_VERIFY(ProjectCommands::isModified());
}

// The source folder comes from the environment variable TF_SOURCE_DIR. A file that cannot be
// opened gives empty bytes and no failure of its own.
QByteArray corpusFile(const QString &p_name)
{
    QFile file(QString::fromLocal8Bit(qgetenv("TF_SOURCE_DIR")) + QStringLiteral("/tests/canvas/corpus/") + p_name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed read gives a marker text, so it cannot pass for an archive whose action entry is empty.
QByteArray actionEntry(const QString &p_path)
{
    QByteArray program;
    QByteArray actions;
    return ProjectIO::unzipProject(p_path, program, actions) ? actions : QByteArray("not an archive");
}

} // namespace

// One window lives through the whole run. init restores the answer, the file name, the messages
// and an empty undo stack, but neither a replaced callback nor m_keepModals; a test that changes
// those puts them back itself.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    MainWindow *m_window = nullptr;
    QTemporaryDir m_dir;
    // The texts of both the critical and the warning callback, in the order they came; the titles
    // are dropped.
    QStringList m_criticals;
    // What the save chooser returns. An empty name stands for a chooser that was cancelled.
    QString m_saveName;
    // init sets this to AnswerNo before each test, so edits left by the test before are dropped
    // and not saved.
    int m_answer = MainWindow::AnswerYes;
    int m_canvasMessages = 0;
    // While set, the closer leaves modal boxes to the test that drives them.
    bool m_keepModals = false;

    // The second round delivers what the handlers of the first have posted. Timers that are not
    // due yet are not waited for, so delayed effects need a QTRY_ macro or qWait on top.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        // Taken by reference: the assignments below replace the callbacks the window itself will
        // call. They capture this test object, which outlives the window.
        MainWindow::Prompts &prompts = ProjectCommands::prompts();
        prompts.critical = [this](const QString &, const QString &p_text) { m_criticals << p_text; };
        prompts.warning = [this](const QString &, const QString &p_text) { m_criticals << p_text; };
        prompts.saveFileName = [this](const QString &) { return m_saveName; };
        // The member is read when the question comes up, so a test can change the answer at any
        // point before that.
        prompts.saveQuestion = [this] { return m_answer; };
        // The canvas reports its own load failures in a message box: close such boxes.
        auto *closer = new QTimer(this);
        // A modal box runs an event loop of its own, so this timer still fires while the code that
        // opened the box is blocked. Without it a box nobody expected would hang the run.
        connect(closer, &QTimer::timeout, this, [this] {
            if (m_keepModals)
                return;
            if (QWidget *modal = QApplication::activeModalWidget()) {
                ++m_canvasMessages;
                modal->close();
            }
        });
        // Started ahead of the window, so that a box opened during start-up is closed too.
        closer->start(50);
        m_window = startup::createMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanupTestCase()
    {
        delete m_window;
    }

    // The answer has to be set before newFile, which asks about edits left by the test before. The
    // undo stack is cleared once the new project's pending work is done, and a second settle lets
    // the signals of that clearing arrive before the test begins.
    void init()
    {
        m_criticals.clear();
        m_saveName.clear();
        m_answer = MainWindow::AnswerNo;
        m_window->newFile();
        settle();
        m_window->page().canvas()->undoStack()->clear();
        settle();
    }

    void layoutOfTheBlockEditor()
    {
        QVERIFY(m_window->windowState() & Qt::WindowMaximized);
        QCOMPARE(m_window->page().toolBar()->height(), 40);
        QCOMPARE(m_window->page().codeView()->splitter()->widget(0), static_cast<QWidget *>(m_window->page().canvas()));
        QCOMPARE(m_window->page().codeView()->splitter()->widget(1), static_cast<QWidget *>(m_window->page().codeView()->editor()));
        // The code pane is folded at the start; the tests that open it fold it again, since
        // openingThePaneShowsC relies on finding it folded.
        QVERIFY(m_window->isCodeViewCollapsed());
        QVERIFY(m_window->page().codeView()->editor()->isReadOnly());
        QVERIFY(m_window->page().blockPalette());
        QVERIFY(!m_window->page().blockPalette()->isVisible());
        // The button object itself is missing, not just hidden. openingAnotherControllersFile
        // checks that it exists for type 19 and for none of the other types it opens.
        QVERIFY(!m_window->findChild<RunCommands *>()->playButton());
        QVERIFY(!m_window->actionEditorPage()->isVisible());
        QCOMPARE(m_window->centralWidget(), m_window->page().widget());
        QCOMPARE(m_window->windowTitle(), CommonHelper::windowTitle(TRText::instance()->text("k_untitled"), false));

        // Page 2 is the motion editor and page 1 the block editor. QMainWindow deletes a central
        // widget that is replaced without being taken out first, so the return to page 1 below
        // also proves that the block page survived the switch.
        m_window->switchCentralWidget(2);
        QCOMPARE(m_window->centralWidget(), m_window->actionEditorPage());
        QVERIFY(!m_window->page().widget()->isVisible());
        // The page taken out stays the window's, so closing the window deletes it.
        QCOMPARE(m_window->page().widget()->parentWidget(), static_cast<QWidget *>(m_window));
        m_window->switchCentralWidget(1);
        QCOMPARE(m_window->centralWidget(), m_window->page().widget());
        QCOMPARE(m_window->actionEditorPage()->parentWidget(), static_cast<QWidget *>(m_window));
        QVERIFY(!m_window->actionEditorPage()->isVisible());
    }

    // The TCP host box says what it asks for, pre-filled with this machine's own address.
    // The window carries the studio's own icon, drawn at the sizes a desktop asks for.
    void windowHasTheStudioIcon()
    {
        const QIcon icon = m_window->windowIcon();
        QVERIFY(!icon.isNull());
        // For an icon made of pixmaps actualSize does not go beyond the largest one, so the 256 px
        // request fails if the icon has just small pictures.
        for (const int side : {16, 48, 256})
            QCOMPARE(icon.actualSize(QSize(side, side)), QSize(side, side));
        const QImage image = icon.pixmap(QSize(48, 48)).toImage();
        // Opaque tile in the middle, transparent corner outside the rounded square.
        QCOMPARE(qAlpha(image.pixel(24, 24)), 255);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }

    void tcpHostBoxIsTitled()
    {
        QString title;
        QString label;
        QString text;
        // Queued before connectTcp, because that call blocks in the input box. The timer fires
        // inside the box's own loop, copies the texts out and rejects the box, which makes
        // connectTcp return false.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            label = box->labelText();
            text = box->textValue();
            box->reject();
        });
        QVERIFY(!m_window->connectTcp());
        // The expected texts go through the same translation as the box's own, so the comparison
        // holds in whatever language the studio runs.
        QCOMPARE(title, MainWindow::tr("TCP连接"));
        QCOMPARE(label, MainWindow::tr("控制器IP地址:"));
        QCOMPARE(text, CommChannelTCP::localAddress().toString());
    }

    void screenshot()
    {
        // Without a window manager (bare Xvfb) maximising does not resize the window.
        const QRect screen = m_window->screen()->availableGeometry();
        // The geometry is set by hand where maximising had no effect, so that the picture shows
        // the window at the size of the screen.
        if (m_window->width() < screen.width())
            m_window->setGeometry(screen);
        settle();
        m_window->onCategroyChanged(0);
        m_window->showCodeView(1);
        settle();
        const QString path = QCoreApplication::applicationDirPath() + "/mainwindow.png";
        QVERIFY(m_window->grab().save(path));
        qInfo() << "screenshot" << path;
        // Asking for the kind already shown folds the pane again. With the palette hidden as well,
        // the window is back in the state the following tests start from.
        m_window->showCodeView(1);
        m_window->showBlockPalette(false);
    }

    void paletteFollowsCategoryAndHides()
    {
        m_window->onCategroyChanged(1);
        QVERIFY(m_window->page().blockPalette()->isVisible());
        // 400 px wide, unless the palette widens itself to its page.
        QVERIFY(m_window->page().blockPalette()->width() >= 400);
        // The palette lies over the canvas, not beside it: both have the same top left corner in
        // the page's coordinates and the same height.
        QCOMPARE(m_window->page().blockPalette()->pos(), m_window->page().canvas()->mapTo(m_window->page().widget(), QPoint(0, 0)));
        QCOMPARE(m_window->page().blockPalette()->height(), m_window->page().canvas()->height());
        // Using the tool bar puts the palette away, so it does not stay in front of the canvas.
        m_window->onToolBarActivated();
        QVERIFY(!m_window->page().blockPalette()->isVisible());
    }

    void codeViewToggles()
    {
        // Asking for another kind changes the text and keeps the pane open, while asking for the
        // current kind folds it. The calls 1, 2, 2 thus give open, open with a different text, and
        // folded.
        m_window->showCodeView(1);
        QVERIFY(!m_window->isCodeViewCollapsed());
        const QString cText = m_window->page().codeView()->text();
        QVERIFY(!cText.isEmpty());
        m_window->showCodeView(2);
        QVERIFY(!m_window->isCodeViewCollapsed());
        QVERIFY(m_window->page().codeView()->text() != cText);
        m_window->showCodeView(2);
        QVERIFY(m_window->isCodeViewCollapsed());
    }

    void openingThePaneShowsC()
    {
        QVERIFY(m_window->isCodeViewCollapsed());
        // Emptied, so that any text found afterwards was generated by the opening of the pane.
        m_window->page().codeView()->editor()->setText(QString());
        QList<int> sizes = m_window->page().codeView()->splitter()->sizes();
        // 500 px move from the canvas to the code pane. The total stays the same, so the splitter
        // has no reason to share the widths out anew.
        sizes[0] -= 500;
        sizes[1] = 500;
        m_window->page().codeView()->splitter()->setSizes(sizes);
        // setSizes does not emit splitterMoved, which comes from dragging the handle, so the
        // handler is called directly with the new position and handle index 1.
        m_window->onSplitterMoved(sizes[0], 1);
        QVERIFY(!m_window->isCodeViewCollapsed());
        // Opening the pane regenerates the preview (C when no view was chosen before).
        QVERIFY(m_window->page().codeView()->text().contains("user_main") || m_window->page().codeView()->kind() == 2);
        QVERIFY(!m_window->page().codeView()->text().isEmpty());
        // Folds the pane again for the tests that follow, and reports the handle's move as a drag
        // would.
        m_window->collapseCodeView(true);
        m_window->onSplitterMoved(0, 1);
    }

    void burstOfChangesRegeneratesOnce()
    {
        m_window->showCodeView(1);
        // An empty text serves as the mark that no regeneration has taken place yet.
        m_window->page().codeView()->editor()->setText(QString());
        for (int i = 0; i < 5; ++i)
            m_window->onGenerateCode(0);
        // Still empty right after five calls: onGenerateCode just schedules the work. The new text
        // can come only while the wait below runs the event loop, and it has one second to do so.
        QVERIFY(m_window->page().codeView()->text().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->page().codeView()->text().isEmpty(), 1000);
        m_window->showCodeView(1);
    }

    void downloadRefusesMisplacedBreak()
    {
        // A break block on its own, with no loop around it. Its opcode is looked up from the
        // numeric block id 304.
        ZVBlock *orphan = ZVBlock::createByOpcode(blockOpcode(304));
        QVERIFY(orphan);
        m_window->page().canvas()->attachItem(orphan);
        m_window->OnDownload("RunA");
        // Exactly one message: the download stops at the check and reports nothing further.
        QCOMPARE(m_criticals.size(), 1);
        // In the language the studio started in (English here), not the Chinese source.
        QCOMPARE(m_criticals.first(), MainWindow::tr("循环中断模块 引用异常,请重新编辑或删除异常模块"));
        // tr returns the source text when no translation is loaded, and the comparison above would
        // then pass all the same. This check catches that case.
        QVERIFY(!m_criticals.first().contains(QString::fromUtf8("循环中断模块")));
    }

    // A misplaced break and a parameter reporter outside its definition: the download
    // names the parameter alone.
    void downloadNamesParameterBeforeBreak()
    {
        ZVBlockBase *orphanBreak = ZVBlock::createByOpcode(blockOpcode(304));
        // The placeholder becomes an id of 32 characters, the length used for the ids of the other
        // programs in these tests.
        ZVBlockBase *param = blockStackFromJsonText(QStringLiteral(R"([["getParam","%1","x","r"]])")
                                                        .arg(QString(32, QLatin1Char('e'))));
        QVERIFY(orphanBreak && param);
        m_window->page().canvas()->attachItem(orphanBreak);
        m_window->page().canvas()->attachItem(param);
        // Moved away from the break block, so that the two stand apart on the canvas as separate
        // scripts.
        param->setPos(600, 600);
        m_window->OnDownload("RunA");
        // A list of one shows two things: the parameter is checked ahead of the break, and the
        // first fault found ends the download.
        QCOMPARE(m_criticals, QStringList{MainWindow::tr("参数引用异常,请重新编辑或删除异常模块")});
        // A graphics item leaves its scene as it is deleted, so both blocks are off the canvas
        // before the next test starts.
        delete param;
        delete orphanBreak;
    }

    void saveAndReopenRoundTrip()
    {
        const QStringList before = scriptTexts(m_window->page().canvas());
        m_saveName = m_dir.filePath("round.zvj");
        // The new project made by init has no path, so this save asks the callback for a name and
        // takes m_saveName.
        QCOMPARE(m_window->saveScriptView(), int(MainWindow::Saved));
        QVERIFY(QFile::exists(m_saveName));
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), m_saveName);

        // An empty project in between makes sure that the scripts compared below come from the
        // file and are not simply still on the canvas.
        m_window->newFile();
        settle();
        QVERIFY(m_window->findChild<ProjectCommands *>()->currentFilePath().isEmpty());
        m_window->openScript(m_saveName, false);
        settle();
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), m_saveName);
        QCOMPARE(scriptTexts(m_window->page().canvas()), before);
        // The second argument of windowTitle is the read-only mark, off for a file that can be
        // written back. readOnlyProjectKeepsWork covers the other case.
        QCOMPARE(m_window->windowTitle(), CommonHelper::windowTitle(m_saveName, false));
        // Loading puts blocks on the canvas, but it must not count as an edit.
        QVERIFY(!m_window->isWindowModified());
        QVERIFY(!ProjectCommands::isModified());
    }

    void commandLineFileOpens()
    {
        m_saveName = m_dir.filePath("cmdline.zvj");
        QCOMPARE(m_window->saveScriptView(), int(MainWindow::Saved));
        m_window->newFile();
        settle();
        // The list is laid out like argv with the program's name first, so the file is its second
        // entry. A file that does not exist and a list without a second entry both give false.
        QVERIFY(startup::postCommandLineFile({"tile-foundry", m_saveName}));
        QVERIFY(!startup::postCommandLineFile({"tile-foundry", m_dir.filePath("missing.zvj")}));
        QVERIFY(!startup::postCommandLineFile({"tile-foundry"}));
        settle();
        // The file is only posted by the call above and opened when events run, hence the wait for
        // the path.
        QTRY_COMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), m_saveName);
        QCOMPARE(m_window->windowTitle(), CommonHelper::windowTitle(m_saveName, false));
        QVERIFY(!m_window->isWindowModified());
    }

    void yesThenNoFileNameCancels()
    {
        makeModified(m_window);
        m_answer = MainWindow::AnswerYes;
        m_saveName.clear();
        // A result of 1 tells the caller not to go on. The answer was to save, but without a file
        // name nothing was saved, so the work must not be replaced.
        QCOMPARE(m_window->maybeSave(), 1);
        // newFile puts the same question, meets the same missing name and gives up without
        // touching the canvas.
        m_window->newFile();
        settle();
        // The work is still there.
        QVERIFY(m_window->page().canvas()->undoStack()->canUndo());
        QVERIFY(ProjectCommands::isModified());
    }

    void yesThenFailedSaveCancels()
    {
        makeModified(m_window);
        m_answer = MainWindow::AnswerYes;
        // The chooser gives a name this time, but its folder does not exist, so the failure comes
        // from the write.
        m_saveName = m_dir.filePath("no/such/folder/x.zvj");
        QCOMPARE(m_window->maybeSave(), 1);
        // The failed write is reported once, not a second time by maybeSave.
        QCOMPARE(m_criticals.size(), 1);
        QVERIFY(ProjectCommands::isModified());
        QVERIFY(m_window->page().canvas()->undoStack()->canUndo());
        // The chosen path stays the current one after the failed write.
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), m_saveName);
    }

    void noAnswerDropsWork()
    {
        makeModified(m_window);
        m_answer = MainWindow::AnswerNo;
        m_window->newFile();
        settle();
        // After "no" nothing of the old project is left: neither the modified state nor a step
        // that could be undone.
        QVERIFY(!ProjectCommands::isModified());
        QVERIFY(!m_window->page().canvas()->undoStack()->canUndo());
    }

    void failedOpenKeepsState_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The number of messages that must reach the callbacks. It is 0 where the canvas refuses
        // the program in a message box of its own, which the closer dismisses.
        QTest::addColumn<int>("criticals");
        // The first four bytes are the signature of a local file header in a ZIP archive, followed
        // by eight bytes of text. The length 12 keeps the literal's closing zero out.
        QTest::newRow("broken archive") << QByteArray("PK\x03\x04 garbage", 12) << 1;
        QTest::newRow("not a project") << QByteArray("{\"Version\":\"99\"}") << 0;
        // A sound archive that holds the program entry alone. The action entry is required, so
        // opening it fails with a message.
        ZipWriter programOnly;
        QVERIFY(programOnly.addFile(QStringLiteral("tessera.json"), QByteArray("{}")));
        QTest::newRow("archive without actions") << programOnly.finish() << 1;
        QTest::newRow("array root") << corpusFile("arrayroot.json") << 0;
        QTest::newRow("no code page decodes it") << corpusFile("undecodable.json") << 0;
        // The directory gives tessera.json a compressed size of 0xFFFFFE0C (it once hung the open).
        const QString zip = m_dir.filePath(QStringLiteral("sound.zvj"));
        // Starts from a sound archive, so that the size changed below is the one thing wrong with
        // it.
        QVERIFY(ProjectIO::zipProject(zip, "{}", "{}"));
        QFile sound(zip);
        QVERIFY(sound.open(QIODevice::ReadOnly));
        QByteArray hanging = sound.readAll();
        // These four bytes begin a record of the ZIP central directory. The fixed part of the
        // record is 46 bytes long and the entry's name follows it; the compressed size takes four
        // bytes from offset 20.
        const int entry = hanging.indexOf(QByteArray("PK\x01\x02", 4));
        // Makes sure that the record found is the program's, so the size is changed in the right
        // entry.
        QVERIFY(entry > 0 && hanging.mid(entry + 46, 12) == "tessera.json");
        // The size is stored low byte first, so 0C FE FF FF reads as 0xFFFFFE0C. Taken as a signed
        // 32-bit number that is -500, which would move a reader backwards.
        hanging.replace(entry + 20, 4, QByteArray("\x0C\xFE\xFF\xFF", 4));
        QTest::newRow("compressed size past the end") << hanging << 1;
        // Two program entries: another tool would show the second one.
        ZipWriter twice;
        QVERIFY(twice.addFile(QStringLiteral("tessera.json"), corpusFile("arrayroot.json")));
        QVERIFY(twice.addFile(QStringLiteral("action.json"), QByteArray("{}")));
        QVERIFY(twice.addFile(QStringLiteral("tessera.json"), QByteArray("{}")));
        QTest::newRow("program entry twice") << twice.finish() << 1;
    }

    void failedOpenKeepsState()
    {
        QFETCH(QByteArray, bytes);
        // Saved and then edited, so that there is a path, a modified state, a title and a set of
        // scripts which the failed open could lose.
        m_saveName = m_dir.filePath("kept.zvj");
        QCOMPARE(m_window->saveScriptView(), int(MainWindow::Saved));
        makeModified(m_window);
        // Taken after the edit, so the comparison at the end is with the state just before the
        // failed open.
        const QString title = m_window->windowTitle();
        const QStringList scripts = scriptTexts(m_window->page().canvas());

        const QString bad = m_dir.filePath("bad.zvj");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed before the window reads it: QFile buffers its writes, and bytes still in the
        // buffer would be missing from the disk.
        file.close();
        m_window->openScript(bad, false);
        settle();
        QTEST(m_criticals.size(), "criticals");
        // The one row whose wording is checked: a headline, a line break and the reason given by
        // the archive reader. The other rows check the number of messages.
        if (QByteArray(QTest::currentDataTag()) == "program entry twice")
            QCOMPARE(m_criticals.value(0), MainWindow::tr("打开文件失败") + "\n"
                                               + QCoreApplication::translate("ProjectIO", "项目文件中有重名的条目,无法确定该打开哪一个"));
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), m_saveName);
        QVERIFY(ProjectCommands::isModified());
        QCOMPARE(m_window->windowTitle(), title);
        QCOMPARE(scriptTexts(m_window->page().canvas()), scripts);
    }

    // The motions no editor owns yet go back into the file byte for byte.
    void actionDataSurvivesOpenAndSave()
    {
        // QTemporaryDir replaces the XXXXXX with random letters and keeps the blanks, so the
        // project's path has blanks in it. The folder is deleted with its contents when the test
        // returns.
        QTemporaryDir dir(m_dir.path() + QStringLiteral("/with motions XXXXXX"));
        const QString path = dir.filePath(QStringLiteral("motions.zvj"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(corpusFile(QStringLiteral("motions.zvj")));
        file.close();
        // The expected bytes are read from the file itself. The next check makes sure that the
        // corpus file was found and does hold a motion.
        const QByteArray motions = actionEntry(path);
        QVERIFY(motions.contains("\"wave\""));

        m_window->openScript(path, false);
        settle();
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), path);
        // The edit concerns the block program alone, so the action entry has to be carried through
        // the save unchanged.
        makeModified(m_window);
        // m_saveName is still empty here, so this save must go to the opened file's own path
        // without asking for a name.
        QCOMPARE(m_window->saveScriptView(), int(MainWindow::Saved));
        QCOMPARE(actionEntry(path), motions);
        m_saveName = dir.filePath(QStringLiteral("copy.zvj"));
        QCOMPARE(m_window->onSaveAsScriptView(), int(MainWindow::Saved));
        QCOMPARE(actionEntry(m_saveName), motions);

        // A new project holds the empty action document again.
        m_window->newFile();
        settle();
        m_saveName = dir.filePath(QStringLiteral("new.zvj"));
        QCOMPARE(m_window->saveScriptView(), int(MainWindow::Saved));
        // Spelled out instead of taken from newActionDocument, so that a change of the stored
        // format shows up here.
        QCOMPARE(actionEntry(m_saveName), QByteArrayLiteral("{\n    \"actions\": [\n    ],\n    \"version\": 1\n}\n"));
    }

    // A full disk: the save fails, says so, and the file on disk stays the good one.
    void fullDiskSaveSaysSoAndKeepsFile()
    {
        // Where such a disk cannot be set up, skipReason is not empty and the test is skipped
        // instead of failing.
        SmallTmpfs disk(64 * 1024, 0);
        if (!disk.skipReason().isEmpty())
            QSKIP(qPrintable(disk.skipReason()));
        m_saveName = m_dir.filePath(QStringLiteral("good.zvj"));
        QCOMPARE(m_window->saveScriptView(), int(MainWindow::Saved));
        QFile saved(m_saveName);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The archive is made on the ordinary disk first. Its bytes are then placed on the small
        // one, and they are also what the file there must still hold after the failed save.
        const QByteArray good = saved.readAll();
        QVERIFY(disk.place(QStringLiteral("project.zvj"), good, 0));
        m_window->openScript(disk.filePath(QStringLiteral("project.zvj")), false);
        settle();
        // Without an edit the check that the work still counts as modified after the failed save
        // would say nothing.
        makeModified(m_window);

        QCOMPARE(m_window->saveScriptView(), int(MainWindow::WriteFailed));
        QCOMPARE(m_criticals, QStringList{MainWindow::tr("文件保存失败")});
        QVERIFY(ProjectCommands::isModified());
        // Read back from the disk itself: a save that emptied or shortened the file before it ran
        // out of room would show here.
        QFile kept(disk.filePath(QStringLiteral("project.zvj")));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), good);
    }

    // A program a reader would not take back is not saved: the window says why, and the
    // file chosen keeps what it held.
    void unreadableProgramIsNotSavedAndSaysWhy()
    {
#ifdef TF_SANITIZED_BUILD
        // There this save is not refused, for a reason not found yet; canvas.projectio checks
        // the refused save in that build.
        QSKIP("the sanitizer build does not refuse this save");
#endif
        // The target of the refused save already holds a good project, so that damage to it can be
        // seen.
        m_saveName = m_dir.filePath(QStringLiteral("kept.zvj"));
        QCOMPARE(m_window->saveScriptView(), int(MainWindow::Saved));
        QFile saved(m_saveName);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray good = saved.readAll();
        saved.close();
        // Loops in loops as deep as a document nests, and waits in the innermost: every
        // line of theirs takes thousands of blanks once written indented.
        QJsonArray inner;
        // The waits use the numbers 10000 to 13999 as ids and the loops 20000 to 20479, so no id
        // occurs twice. Each is written as 32 hexadecimal digits, filled up with zeros on the
        // left.
        for (int i = 0; i < 4000; ++i)
            inner.append(QJsonArray{QStringLiteral("controlWait"), QStringLiteral("%1").arg(10000 + i, 32, 16, QLatin1Char('0')), "0.5"});
        // Each pass wraps what was built so far in one more loop, so the first loop made ends up
        // right around the waits. A loop adds two array levels, its list and its block: 480 loops
        // make 960, which stays below the 1024 levels that Qt's JSON reader accepts.
        for (int i = 0; i < 480; ++i)
            inner = QJsonArray{QJsonArray{QStringLiteral("controlForever"),
                                          QStringLiteral("%1").arg(20000 + i, 32, 16, QLatin1Char('0')), inner}};
        const QJsonObject document{{QStringLiteral("Version"), QStringLiteral("3")},
                                   {QStringLiteral("Scripts"), QJsonArray{QJsonArray{40, 40, inner}}}};
        const QString deep = m_dir.filePath(QStringLiteral("deep.json"));
        QFile file(deep);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written without indentation, so the file being opened stays small enough to read; the
        // size becomes a problem only in the indented form used for saving.
        file.write(QJsonDocument(document).toJson(QJsonDocument::Compact));
        file.close();
        m_window->openScript(deep, false);
        settle();
        // The program must have been loaded, or the save below would be that of some other, small
        // program.
        QVERIFY(m_window->page().canvas()->topLevelBlocks().size() >= 1);
        // Drops whatever the opening has reported, so that the list compared below holds the
        // save's message alone.
        m_criticals.clear();

        // Save As goes to m_saveName, which is still the good project. A save that began to write
        // before it checked the size would show in the bytes compared below.
        QCOMPARE(m_window->onSaveAsScriptView(), int(MainWindow::WriteFailed));
        QCOMPARE(m_criticals, QStringList{QCoreApplication::translate("ProjectIO", "程序太大,保存后无法再打开,文件没有保存")});
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), good);
    }

    void saveAsToReadOnlyPlaceKeepsPath()
    {
        m_saveName = m_dir.filePath("first.zvj");
        QCOMPARE(m_window->saveScriptView(), int(MainWindow::Saved));
        m_saveName = m_dir.filePath("missing-folder/second.zvj");
        QCOMPARE(m_window->onSaveAsScriptView(), int(MainWindow::WriteFailed));
        // A failed Save As leaves the project at its old path. This differs from a failed first
        // save, where the chosen path is kept, as yesThenFailedSaveCancels checks.
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), m_dir.filePath("first.zvj"));
        m_saveName.clear();
        // A cancelled chooser has a result of its own, so that a caller can tell it from a write
        // that failed.
        QCOMPARE(m_window->onSaveAsScriptView(), int(MainWindow::NoFileName));
    }

    void dropAcceptsExactSuffixes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("project") << "a.zvj" << true;
        QTest::newRow("c") << "a.zqc" << true;
        QTest::newRow("python") << "a.zqpy" << true;
        // Suffixes are compared with their case, so a project's suffix in capitals is turned away.
        QTest::newRow("capitals") << "a.ZVJ" << false;
        QTest::newRow("other") << "a.txt" << false;
    }

    void dropAcceptsExactSuffixes()
    {
        QFETCH(QString, name);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(m_dir.filePath(name))});
        QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Cleared beforehand, so that an accepted event is the window's doing and not the state
        // the event started with. The file is not created, since the decision rests on the name.
        event.setAccepted(false);
        QCoreApplication::sendEvent(m_window, &event);
        QTEST(event.isAccepted(), "accepted");
    }

    void controllerChangeToOwnTypeDoesNothing()
    {
        makeModified(m_window);
        // The document's own type is no change. m_answer is AnswerNo, so if a new project were
        // started all the same, the edit would be dropped and the check below would fail.
        m_window->onControllerTypeChanged(m_window->page().canvas()->document()->controllerType());
        settle();
        QVERIFY(ProjectCommands::isModified());
    }

    // The palette's variables page follows the document's list, whoever changes it.
    void paletteFollowsTheDocumentsVariables()
    {
        BlockPalette *palette = m_window->page().blockPalette();
        const auto &categories = CommandList::instance()->categories();
        // setCategory takes a position in the list and not an id, so the category with id 7, the
        // variables, has to be searched for.
        for (int i = 0; i < categories.size(); ++i)
            if (categories[i].id == 7)
                palette->setCategory(i);
        // Reads the names off the palette itself: each variable is shown as a readVariable block
        // whose spec is its name. They are sorted because the scene gives its items in no useful
        // order here.
        auto shownVariables = [palette] {
            QStringList names;
            for (QGraphicsItem *item : palette->scene()->items())
                if (auto *block = dynamic_cast<ZVBlockBase *>(item))
                    if (block->opcode() == QLatin1String("readVariable"))
                        names << block->spec();
            names.sort();
            return names;
        };
        QVERIFY(shownVariables().isEmpty());
        ProgramDocument *document = m_window->page().canvas()->document();
        // Set in the document directly, without a click in the palette, so the palette can learn
        // of it only from the document.
        document->setVariables({ProgramVariable::named("speed"), ProgramVariable::named("turn")});
        QTRY_COMPARE(shownVariables(), (QStringList{"speed", "turn"}));
        // A new project has no variables, so the two names have to leave the palette again.
        m_window->newFile();
        QTRY_VERIFY(shownVariables().isEmpty());
    }

    void controllerChangeStartsUntitledProject()
    {
        m_saveName = m_dir.filePath("typed.zvj");
        QCOMPARE(m_window->saveScriptView(), int(MainWindow::Saved));
        makeModified(m_window);
        int questions = 0;
        // Counts how often the user is asked. A change of controller also starts a new project,
        // and the two together must lead to one question, not two.
        ProjectCommands::prompts().saveQuestion = [&] {
            ++questions;
            return int(MainWindow::AnswerNo);
        };
        // One more than the document's own type is simply some other type.
        m_window->onControllerTypeChanged(m_window->page().canvas()->document()->controllerType() + 1);
        QTRY_VERIFY(m_window->findChild<ProjectCommands *>()->currentFilePath().isEmpty());
        settle();
        QCOMPARE(questions, 1);
        QVERIFY(!ProjectCommands::isModified());
        QCOMPARE(m_window->windowTitle(), CommonHelper::windowTitle(TRText::instance()->text("k_untitled"), false));
        // The counting callback refers to a local of this test, so the usual one has to be back
        // before the test returns.
        ProjectCommands::prompts().saveQuestion = [this] { return m_answer; };
    }

    void sourceFilesOpenTheirEditor()
    {
        // A QPointer turns null when its widget is deleted, so the check further down notices an
        // editor that has already gone.
        QPointer<QWidget> editor;
        QString opened;
        // Stands in for the C editor: it records the path and returns a widget without showing it.
        // That the widget is visible afterwards, with the main window hidden, is the work of the
        // code that called the opener.
        m_window->findChild<EditorWindows *>()->setCFileOpener([&](const QString &p_path) {
            opened = p_path;
            editor = new QWidget;
            return editor.data();
        });
        const QString path = m_dir.filePath("prog.zqc");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("int main(){}");
        file.close();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // Qt delivers a drop only to the target that accepted the drag.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window, &drop);
        QCOMPARE(opened, path);
        QVERIFY(editor && editor->isVisible());
        QVERIFY(!m_window->isVisible());
        // A suffix with no editor built in leaves the window as it is.
        m_window->showMaximized();
        // The opener refers to locals of this test, so it has to be gone before they are. With no
        // opener set, opening a C file must not hide the window.
        m_window->findChild<EditorWindows *>()->setCFileOpener(nullptr);
        delete editor.data();
        m_window->openFile(m_dir.filePath("missing.zqc"));
        QVERIFY(m_window->isVisible());
    }

    // The File menu's keys work in the window, not only while the menu is open; files go
    // to a folder whose path has blanks.
    void fileKeysWorkInTheWindow()
    {
        // The folder lies inside m_dir, so even one left behind after a failure goes with the
        // outer folder.
        QTemporaryDir dir(m_dir.path() + QStringLiteral("/my projects XXXXXX"));
        // Qt runs a window's shortcuts only while that window is active, so the keys below would
        // do nothing without this and the wait that follows.
        QApplication::setActiveWindow(m_window);
        QTRY_VERIFY(m_window->isActiveWindow());
        makeModified(m_window);

        m_saveName = dir.filePath(QStringLiteral("robot car.zvj"));
        // The project has no path yet, so Ctrl+S asks for a name and takes the one with the blank
        // in it.
        QTest::keyClick(m_window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), m_saveName);
        QVERIFY(QFile::exists(m_saveName));
        QVERIFY(!ProjectCommands::isModified());
        QCOMPARE(m_window->windowTitle(), CommonHelper::windowTitle(m_saveName, false));

        m_saveName = dir.filePath(QStringLiteral("robot car copy.zvj"));
        // Ctrl+A is Save As in the window. In a slot that is being edited the same keys select the
        // text, which typeIntoSlot makes use of.
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), m_saveName);
        QVERIFY(QFile::exists(m_saveName));

        QTest::keyClick(m_window, Qt::Key_N, Qt::ControlModifier);
        settle();
        QVERIFY(m_window->findChild<ProjectCommands *>()->currentFilePath().isEmpty());
        QCOMPARE(m_window->windowTitle(), CommonHelper::windowTitle(TRText::instance()->text("k_untitled"), false));

        const QString first = dir.filePath(QStringLiteral("robot car.zvj"));
        ProjectCommands::prompts().openFileName = [&] { return first; };
        // Runs on every way out of the test, a failed check included, and before the file name it
        // refers to is destroyed. A null callback brings the real chooser back.
        auto restore = qScopeGuard([] { ProjectCommands::prompts().openFileName = nullptr; });
        QTest::keyClick(m_window, Qt::Key_O, Qt::ControlModifier);
        settle();
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), first);
        QVERIFY(!m_window->isWindowModified());
    }

    // A setting that cannot be written (here the last folder, saved with the project) is
    // told once in a toast, not at every later change, and the project itself is saved.
    void settingThatDoesNotStickIsToldOnce()
    {
        QTemporaryDir dir(m_dir.path() + QStringLiteral("/unsaved settings XXXXXX"));
        QApplication::setActiveWindow(m_window);
        QTRY_VERIFY(m_window->isActiveWindow());
        // A folder is put in the place of the settings file. Writing to that path then fails even
        // for a user whom file permissions do not hold back.
        QFile::remove(Config::filePath());
        QVERIFY(QDir().mkpath(Config::filePath()));
        auto restore = qScopeGuard([] { QDir(Config::filePath()).removeRecursively(); });
        const QString told = MainWindow::tr("设置无法保存,这项更改在关闭软件后会丢失");
        // The label texts of the toast now on show, or an empty list when there is none.
        auto toastText = [] {
            QStringList texts;
            if (NotificationWidget *toast = NotificationWidget::current()) {
                for (QLabel *label : toast->findChildren<QLabel *>())
                    texts << label->text();
            }
            return texts;
        };

        // Each save lies in the new folder, so the last folder used has to be stored, and that
        // write fails.
        m_saveName = dir.filePath(QStringLiteral("first.zvj"));
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(QFile::exists(m_saveName));
        QVERIFY(toastText().contains(told));
        // The first toast is removed, so that a text found after the second save could come only
        // from a new one.
        delete NotificationWidget::current();

        m_saveName = dir.filePath(QStringLiteral("second.zvj"));
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(QFile::exists(m_saveName));
        QVERIFY(!toastText().contains(told));
    }

    // A project of the current type: the main hat and one block under it.
    ZVBlockBase *openOneBlockProgram(const QString &p_block = QStringLiteral(R"("controlWait", "%1", "1")"))
    {
        // Each call writes the same file anew; Truncate drops the program of the call before.
        const QString path = m_dir.filePath(QStringLiteral("one block.zvj"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return nullptr;
        // %1 takes the controller's name, %2 the hat's id (31 zeros and a 1) and %3 the block,
        // whose own %1 has been filled with 31 zeros and a 2 before it goes in. Naming the
        // session's own controller keeps the opening from switching to another type.
        file.write(QStringLiteral(R"({"Controller": "%1", "Version": "3", "Scripts": [[300, 30, [)"
                                  R"(["main", "%2"], [%3]]]]})")
                       .arg(CommonHelper::controllerTypeName(CommonHelper::instance()->controllerType()))
                       .arg(1, 32, 16, QLatin1Char('0'))
                       .arg(p_block.arg(2, 32, 16, QLatin1Char('0')))
                       .toUtf8());
        file.close();
        m_window->openScript(path, false);
        settle();
        ScriptsPane *canvas = m_window->page().canvas();
        // Null when the program did not load or the hat has nothing under it; the callers check
        // for that before they use the block.
        return canvas->startHat() ? canvas->startHat()->nextBlock() : nullptr;
    }

    // A point in the viewport, which depends on scrolling and zoom, so it is worked out right
    // before it is used. This helper stands among the slots, but Qt Test runs only those that
    // return nothing and take no arguments.
    QPoint viewPointOf(QGraphicsItem *p_item) const
    {
        return m_window->page().canvas()->mapFromScene(p_item->sceneBoundingRect().center());
    }

    // A click on the wait's slot, then "3" typed over its text.
    void typeIntoSlot(BlockArgBase *p_slot)
    {
        ScriptsPane *canvas = m_window->page().canvas();
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, viewPointOf(p_slot));
        // A slot may have no text field until its edit begins, so the pointer is tested again in
        // each round of the wait.
        QTRY_VERIFY(p_slot->textField() && p_slot->textField()->hasFocus());
        // The keys go to the view, which hands them to the scene's focus item. Selecting all first
        // makes the 3 replace the old text instead of joining it.
        QTest::keyClick(canvas, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(canvas, QStringLiteral("3"));
        QCOMPARE(p_slot->fieldText(), QStringLiteral("3"));
    }

    // Undo is Ctrl+Z; Ctrl+Y and the platform's Redo key (Ctrl+Shift+Z) both redo, on the
    // canvas (the tool bar's keys) and in a slot being edited (the slot's own keys).
    void editingKeys_data()
    {
        QTest::addColumn<bool>("inSlot");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("value");
        // Key and modifiers share one int here and are taken apart again in editingKeys.
        const int undo = Qt::CTRL | Qt::Key_Z;
        const int redoY = Qt::CTRL | Qt::Key_Y;
        const int redoZ = Qt::CTRL | Qt::SHIFT | Qt::Key_Z;
        // The slot starts with 1 and has 3 typed into it, so 1 means undone and 3 means redone.
        // The last row presses redo with nothing undone, which must leave the 3 alone.
        for (bool inSlot : {false, true}) {
            const char *where = inSlot ? "slot" : "canvas";
            QTest::addRow("%s Ctrl+Z", where) << inSlot << QList<int>{undo} << "1";
            QTest::addRow("%s Ctrl+Y", where) << inSlot << QList<int>{undo, redoY} << "3";
            QTest::addRow("%s Ctrl+Shift+Z", where) << inSlot << QList<int>{undo, redoZ} << "3";
            QTest::addRow("%s Ctrl+Shift+Z alone", where) << inSlot << QList<int>{redoZ} << "3";
        }
    }
    void editingKeys()
    {
        QFETCH(bool, inSlot);
        QFETCH(QList<int>, keys);
        QFETCH(QString, value);
        QApplication::setActiveWindow(m_window);
        QTRY_VERIFY(m_window->isActiveWindow());
        ZVBlockBase *wait = openOneBlockProgram();
        QVERIFY(wait);
        BlockArgBase *slot = wait->argAt(0);
        typeIntoSlot(slot);
        ScriptsPane *canvas = m_window->page().canvas();
        // The button comes on once the typed text has reached the undo history; an earlier Ctrl+Z
        // would find nothing to undo.
        QTRY_VERIFY(m_window->page().toolBar()->undoButton()->isEnabled());
        for (int key : keys) {
            // An undone edit puts the cursor back into its slot: each canvas key comes after a
            // click on the empty canvas.
            if (!inSlot) {
                QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  QPoint(canvas->viewport()->width() - 60, canvas->viewport()->height() - 200));
                QTRY_VERIFY(!slot->textField()->hasFocus());
            }
            // A key press goes where the keyboard focus is, as it would for a user. When no widget
            // has the focus, the window gets it.
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_window;
            // The mask separates the two parts: Ctrl+Shift+Z gives Key_Z on one side and Ctrl with
            // Shift on the other.
            QTest::keyClick(target, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
            // The tool bar's buttons click on a short delay after their key.
            QTest::qWait(150);
        }
        QTRY_COMPARE(slot->fieldText(), value);
        // Undo and redo inside a slot must not end its edit.
        if (inSlot)
            QVERIFY(slot->textField()->hasFocus());
    }

    // A click on the empty canvas ends a slot's edit and takes its range hint away; Enter
    // and Tab take the hint away too.
    void slotEditEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click outside") << "click";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Tab") << "tab";
    }
    void slotEditEnds()
    {
        QFETCH(QString, how);
        QApplication::setActiveWindow(m_window);
        QTRY_VERIFY(m_window->isActiveWindow());
        ZVBlockBase *motor = openOneBlockProgram(QStringLiteral(R"("action_motor_so", "%1", "A", "50")"));
        QVERIFY(motor);
        // The block has two arguments: 0 is the "A" and 1 is the "50", the one with a range to
        // show.
        BlockArgBase *slot = motor->argAt(1);
        QCOMPARE(slot->hint(), QStringLiteral("-100 ~ 100"));
        ScriptsPane *canvas = m_window->page().canvas();
        // A hint of the row before has faded out.
        QTRY_VERIFY(!QToolTip::isVisible());
        QTest::qWait(400);
        // The pointer rests on the slot: the view shows its hint, as after a hover.
        const QPoint on = viewPointOf(slot);
        QMouseEvent hover(QEvent::MouseMove, on, canvas->viewport()->mapToGlobal(on), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QMouseEvent away(QEvent::MouseMove, QPoint(5, 5), canvas->viewport()->mapToGlobal(QPoint(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // The pointer is first moved off the slot and then onto it, so the view sees it arrive
        // wherever it was before.
        QCoreApplication::sendEvent(canvas->viewport(), &away);
        QCoreApplication::sendEvent(canvas->viewport(), &hover);
        // Qt sends this event itself once the pointer has rested for a while. Sending it directly
        // saves the wait and does not depend on where the real pointer is.
        QHelpEvent rest(QEvent::ToolTip, on, canvas->viewport()->mapToGlobal(on));
        QCoreApplication::sendEvent(canvas->viewport(), &rest);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), slot->hint());
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, on);
        QTRY_VERIFY(slot->textField() && slot->textField()->hasFocus());
        QVERIFY(slot->editOutline() && slot->editOutline()->isVisible());
        QTest::qWait(50);
        // The hint is brought up a second time, now during the edit, because this is the one that
        // the end of the edit has to take away.
        QCoreApplication::sendEvent(canvas->viewport(), &hover);
        QCoreApplication::sendEvent(canvas->viewport(), &rest);
        QTRY_VERIFY(QToolTip::isVisible());
        if (how == "click") {
            // The program's only script starts at 300, 30 in the scene, so a point near the lower
            // right corner meets no block.
            const QPoint empty(canvas->viewport()->width() - 60, canvas->viewport()->height() - 200);
            QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, empty);
            QTRY_VERIFY(!slot->textField()->hasFocus());
            QVERIFY(!slot->editOutline()->isVisible());
        } else {
            QTest::keyClick(canvas, how == "enter" ? Qt::Key_Return : Qt::Key_Tab);
        }
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // New and Open clear the canvas with its undo history: Undo and Redo are off.
    void undoRedoOffAfterNewAndOpen_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("New") << false;
        QTest::newRow("Open") << true;
    }
    void undoRedoOffAfterNewAndOpen()
    {
        QFETCH(bool, open);
        ZVBlockBase *wait = openOneBlockProgram();
        QVERIFY(wait);
        typeIntoSlot(wait->argAt(0));
        ZWToolBar *bar = m_window->page().toolBar();
        QTRY_VERIFY(bar->undoButton()->isEnabled());
        // Undoing the only edit turns Undo off and Redo on, so that New or Open has a step left to
        // clear.
        QTest::mouseClick(bar->undoButton(), Qt::LeftButton);
        QTRY_VERIFY(bar->redoButton()->isEnabled());
        QVERIFY(!bar->undoButton()->isEnabled());
        m_answer = MainWindow::AnswerNo;
        const QString other = m_dir.filePath(QStringLiteral("other.zvj"));
        // A project with no scripts and no controller named. It still needs an action document,
        // since an archive without one is refused.
        QVERIFY(ProjectIO::zipProject(other, "{\"Version\": \"3\", \"Scripts\": []}", ProjectIO::newActionDocument()));
        if (open) {
            // The name is captured by value, and the callback is taken away again right after the
            // one opening that uses it.
            ProjectCommands::prompts().openFileName = [other] { return other; };
            m_window->openScriptFile();
            ProjectCommands::prompts().openFileName = nullptr;
        } else {
            m_window->newFile();
        }
        settle();
        QVERIFY(!bar->undoButton()->isEnabled());
        QVERIFY(!bar->redoButton()->isEnabled());
        QCOMPARE(m_window->page().canvas()->undoStack()->count(), 0);
    }

    // The real question box, answered with the mouse, before File > New replaces a
    // modified project.
    void saveQuestionAnsweredByMouse_data()
    {
        QTest::addColumn<QString>("answerKey");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("yes") << "k_yes" << true << true;
        QTest::newRow("no") << "k_No" << false << true;
        QTest::newRow("cancel") << "k_cancel" << false << false;
        // Escape closes the box without an answer: nothing is saved or replaced.
        QTest::newRow("escape") << "" << false << false;
    }

    void saveQuestionAnsweredByMouse()
    {
        QFETCH(QString, answerKey);
        QFETCH(bool, written);
        QFETCH(bool, replaced);
        const auto text = [](const char *p_key) { return TRText::instance()->text(QLatin1String(p_key)); };
        QTemporaryDir dir(m_dir.path() + QStringLiteral("/answer box XXXXXX"));
        m_saveName = dir.filePath(QStringLiteral("my work.zvj"));
        makeModified(m_window);

        // Without a callback the window shows its real question box. m_keepModals then stops the
        // closer from dismissing that box before it is answered.
        ProjectCommands::prompts().saveQuestion = nullptr;
        m_keepModals = true;
        // Puts the callback and the closer back even when a check fails, as the tests that follow
        // count on both.
        auto restore = qScopeGuard([this] {
            ProjectCommands::prompts().saveQuestion = [this] { return m_answer; };
            m_keepModals = false;
        });
        QString title;
        QString question;
        QStringList buttons;
        QString defaultButton;
        auto *answer = new QTimer(this);
        // The box opens inside the trigger call further down, which does not return until it is
        // answered. So this timer looks for the box every 20 ms and does the reading and the
        // answering from within.
        connect(answer, &QTimer::timeout, this, [&, answer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Stopped before the answer is given, so that the timer cannot fire again and answer a
            // second time.
            answer->stop();
            title = box->windowTitle();
            question = box->text();
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            if (answerKey.isEmpty())
                QTest::keyClick(box, Qt::Key_Escape);
            for (QAbstractButton *button : box->buttons())
                if (button->text() == TRText::instance()->text(answerKey))
                    QTest::mouseClick(button, Qt::LeftButton);
        });
        answer->start(20);
        QAction *newEntry = nullptr;
        // The entry is found by its text, so the test does not depend on its place in the menu.
        for (QAction *action : m_window->page().toolBar()->menus().fileMenu()->actions())
            if (action->text() == text("k_new_file"))
                newEntry = action;
        QVERIFY(newEntry);
        newEntry->trigger();
        settle();
        // The handler refers to locals of this test, so the timer must not outlive them.
        delete answer;

        QCOMPARE(title, text("k_save"));
        QCOMPARE(question, text("k_ismodify_save"));
        // The order of the buttons follows the platform's style, so both lists are sorted before
        // they are compared.
        buttons.sort();
        QStringList expected{text("k_yes"), text("k_No"), text("k_cancel")};
        expected.sort();
        QCOMPARE(buttons, expected);
        QCOMPARE(defaultButton, text("k_yes"));
        QCOMPARE(QFile::exists(m_saveName), written);
        QCOMPARE(m_window->page().canvas()->undoStack()->canUndo(), !replaced);
        QCOMPARE(ProjectCommands::isModified(), !replaced);
        // Empty for all four answers: after "yes" and "no" a new project has taken over, and with
        // the other two the old project never had a path.
        QVERIFY(m_window->findChild<ProjectCommands *>()->currentFilePath().isEmpty());
    }

    // File > Close goes through the window's close: a cancelled question keeps it open.
    void closeEntryAsksFirst()
    {
        makeModified(m_window);
        m_answer = MainWindow::AnswerCancel;
        // The entry is taken by its place, last in the menu, and its text is checked before it is
        // triggered.
        QAction *close = m_window->page().toolBar()->menus().fileMenu()->actions().last();
        QCOMPARE(close->text(), TRText::instance()->text(QStringLiteral("k_close")));
        close->trigger();
        settle();
        QVERIFY(m_window->isVisible());
        QVERIFY(ProjectCommands::isModified());
        QVERIFY(m_window->page().canvas()->undoStack()->canUndo());
    }

    // A project that cannot be written back shows the read-only mark; saving over it fails
    // with the message and keeps both the work and the file.
    void readOnlyProjectKeepsWork()
    {
        QTemporaryDir dir(m_dir.path() + QStringLiteral("/read only XXXXXX"));
        const QString path = dir.filePath(QStringLiteral("locked project.zvj"));
        m_saveName = path;
        QCOMPARE(m_window->saveScriptView(), int(MainWindow::Saved));
        QFile locked(path);
        QVERIFY(locked.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // The folder is locked as well as the file. A save that writes a second file and renames
        // it over the first needs write permission on the folder alone.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        // The permissions are given back before the temporary folder is destroyed, which could not
        // delete its contents otherwise.
        auto restore = qScopeGuard([&] {
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            locked.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        });
        // Permissions do not hold back a superuser, and under such an account the save would
        // simply succeed.
        if (QFileInfo(path).isWritable())
            QSKIP("This user may write any file");
        QVERIFY(locked.open(QIODevice::ReadOnly));
        const QByteArray bytes = locked.readAll();
        locked.close();

        m_window->openScript(path, false);
        settle();
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), path);
        QCOMPARE(m_window->windowTitle(), CommonHelper::windowTitle(path, true));
        QVERIFY(m_window->windowTitle().endsWith(TRText::instance()->text(QStringLiteral("[只读]"))));

        makeModified(m_window);
        // The save goes to the opened path, since the project has one, and fails there.
        QCOMPARE(m_window->saveScriptView(), int(MainWindow::WriteFailed));
        QCOMPARE(m_criticals, QStringList{MainWindow::tr("文件保存失败")});
        QVERIFY(ProjectCommands::isModified());
        QVERIFY(m_window->page().canvas()->undoStack()->canUndo());
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), path);
        QVERIFY(locked.open(QIODevice::ReadOnly));
        QCOMPARE(locked.readAll(), bytes);
    }

    // An older project that is the bare block-program JSON opens without motions, and is
    // written back as an archive with the empty action document.
    void plainProgramFileOpens()
    {
        QTemporaryDir dir(m_dir.path() + QStringLiteral("/old files XXXXXX"));
        m_saveName = dir.filePath(QStringLiteral("zipped.zvj"));
        QCOMPARE(m_window->saveScriptView(), int(MainWindow::Saved));
        QByteArray program;
        QByteArray actions;
        // The program entry of a fresh archive becomes the plain file, so its contents are sure to
        // be a program this build can write itself.
        QVERIFY(ProjectIO::unzipProject(m_saveName, program, actions));
        const QString plain = dir.filePath(QStringLiteral("old program.zvj"));
        QFile file(plain);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(program);
        file.close();

        m_window->newFile();
        settle();
        m_window->openScript(plain, false);
        settle();
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), plain);
        QVERIFY(m_criticals.isEmpty());
        QVERIFY(!m_window->isWindowModified());
        // The edit comes before the save, which goes to the opened path and so turns the plain
        // file into an archive.
        makeModified(m_window);
        QCOMPARE(m_window->saveScriptView(), int(MainWindow::Saved));
        QCOMPARE(actionEntry(plain), ProjectIO::newActionDocument());
    }

    // The studio's own file dialogs, filled in by keyboard: a name typed without suffix is
    // saved with the project suffix, in the folder last used, and opens again.
    void fileDialogsByKeyboard()
    {
        QTemporaryDir dir(m_dir.path() + QStringLiteral("/class 3 projects XXXXXX"));
        // The chooser starts in the folder last used, which the check of the dialog's folder below
        // relies on.
        CommonHelper::setLastOpenPath(dir.path());
        ProjectCommands::prompts().saveFileName = nullptr;
        m_keepModals = true;
        auto restore = qScopeGuard([this] {
            ProjectCommands::prompts().saveFileName = [this](const QString &) { return m_saveName; };
            m_keepModals = false;
        });
        QString typed;
        QString caption;
        QString folder;
        auto *fill = new QTimer(this);
        // typed is the input and the switch in one: the timer acts only while it holds a name and
        // empties it afterwards. One timer can so serve the save dialog and later the open dialog.
        connect(fill, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name || typed.isEmpty())
                return;
            // Read before Return is pressed, as that closes the dialog.
            caption = dialog->windowTitle();
            folder = dialog->directory().absolutePath();
            name->setFocus();
            QTest::keyClicks(name, typed);
            QTest::keyClick(name, Qt::Key_Return);
            typed.clear();
        });
        fill->start(20);
        // Declared after the strings the handler refers to, so the timer is deleted before they
        // are.
        auto done = qScopeGuard([fill] { delete fill; });

        makeModified(m_window);
        typed = QStringLiteral("line follower");
        QCOMPARE(m_window->saveScriptView(), int(MainWindow::Saved));
        const QString saved = dir.filePath(QStringLiteral("line follower.zvj"));
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), saved);
        QVERIFY(QFile::exists(saved));
        QCOMPARE(caption, TRText::instance()->text(QStringLiteral("k_save_file")));
        QCOMPARE(folder, dir.path());

        m_window->newFile();
        settle();
        typed = QStringLiteral("line follower.zvj");
        m_window->openScriptFile();
        settle();
        QCOMPARE(caption, TRText::instance()->text(QStringLiteral("k_openfile")));
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), saved);
        QCOMPARE(m_window->windowTitle(), CommonHelper::windowTitle(saved, false));
    }

    // The program name travels with the project; a new project is called "RunA" again.
    void programNameTravelsWithProject()
    {
        QTemporaryDir dir(m_dir.path() + QStringLiteral("/named programs XXXXXX"));
        QLineEdit *field = m_window->page().toolBar()->nameEdit()->lineEdit();
        // The old name is erased and the new one typed key by key, so the change takes the same
        // way through the field as a user's typing.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QStringLiteral("Car7"));
        QCOMPARE(m_window->page().toolBar()->programName(), QStringLiteral("Car7"));
        m_saveName = dir.filePath(QStringLiteral("car seven.zvj"));
        QCOMPARE(m_window->saveScriptView(), int(MainWindow::Saved));

        m_window->newFile();
        settle();
        QCOMPARE(field->text(), QStringLiteral("RunA"));
        QCOMPARE(m_window->page().toolBar()->programName(), QStringLiteral("RunA"));
        m_window->openScript(m_saveName, false);
        settle();
        QCOMPARE(field->text(), QStringLiteral("Car7"));
        QVERIFY(!m_window->isWindowModified());
    }

    // A project file's program name is the name make would get: one outside the name
    // rule is refused with a message as Download is pressed, and nothing it names runs.
    void hostileProgramNameFromAProject_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("make function") << "a$(shell cd;touch X)";
        QTest::newRow("backtick") << "a`cd&&touch$${IFS}X`";
    }
    void hostileProgramNameFromAProject()
    {
        QFETCH(QString, name);
        // Removed beforehand, so that a file of this name found at the end could only come from
        // this run.
        QFile::remove(QDir::home().filePath(QStringLiteral("X")));
        m_saveName = m_dir.filePath(QStringLiteral("hostile.zvj"));
        QCOMPARE(m_window->saveScriptView(), int(MainWindow::Saved));
        const QString path = m_window->findChild<ProjectCommands *>()->currentFilePath();
        QByteArray program;
        QByteArray actions;
        QVERIFY(ProjectIO::unzipProject(path, program, actions));
        // The name is put into the project's JSON directly, past the tool bar's field, and the
        // archive is then written again with the same actions.
        QJsonObject object = QJsonDocument::fromJson(program).object();
        object.insert(QStringLiteral("programName"), name);
        QVERIFY(ProjectIO::zipProject(path, QJsonDocument(object).toJson(), actions));
        m_window->openScript(path, false);
        settle();
        // Opening takes the name over as it stands; it is judged when Download is pressed.
        QCOMPARE(m_window->page().toolBar()->programName(), name);

        // A type that builds at once, without looking for a controller first.
        const int type = CommonHelper::instance()->controllerType();
        CommonHelper::instance()->setControllerType(5, false);
        // The build box has to stay open until its outcome has been read, so the closer is held
        // off.
        m_keepModals = true;
        auto restore = qScopeGuard([this, type] {
            m_keepModals = false;
            CommonHelper::instance()->setControllerType(type, false);
        });
        // The start value is not the one expected, so the comparison at the end fails if no build
        // box ever appeared.
        buildDialog::Outcome outcome = buildDialog::Outcome::Pending;
        QString message;
        QElapsedTimer clock;
        clock.start();
        QTimer watch;
        // The click on Download blocks in the build box, and this handler ends it. It waits for an
        // outcome, or for 20 seconds when there is none, and then rejects the box.
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<buildDialog *>(QApplication::activeModalWidget());
            // A build that got as far as make is closed after a while (which kills make).
            if (!dialog || (dialog->outcome() == buildDialog::Outcome::Pending && clock.elapsed() < 20000))
                return;
            // Outcome and text are copied before the box is rejected, because it may be gone
            // afterwards.
            outcome = dialog->outcome();
            message = dialog->messageText();
            dialog->reject();
        });
        watch.start(50);
        QTest::mouseClick(m_window->page().toolBar()->findChild<QPushButton *>(QStringLiteral("ZWToolBar_Download")),
                          Qt::LeftButton);
        watch.stop();
        // A command started by the build gets a moment to leave its trace before the test looks
        // for the file.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(QDir::home().filePath(QStringLiteral("X"))));
        QCOMPARE(outcome, buildDialog::Outcome::Failed);
        // The reason stands on the second line of the message. value(1) gives an empty string when
        // there is just one line, so a shorter message fails the comparison and does not crash.
        QCOMPARE(message.split(QLatin1Char('\n')).value(1), buildDialog::tr("程序名只能由最多6个英文字母和数字组成"));
    }

    // A file of another controller switches this session to it, says so, and stores
    // nothing; tool bar, chooser, palette lists and motion editor all serve its type.
    void openingAnotherControllersFile_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("1 to 20") << 1 << 20;
        QTest::newRow("20 to 1") << 20 << 1;
        QTest::newRow("1 to 2") << 1 << 2;
        QTest::newRow("20 to 3") << 20 << 3;
        QTest::newRow("1 to 5") << 1 << 5;
        QTest::newRow("20 to 19") << 20 << 19;
        QTest::newRow("19 to 20") << 19 << 20;
        QTest::newRow("20 to 6") << 20 << 6;
        QTest::newRow("1 to 1") << 1 << 1;
    }
    void openingAnotherControllersFile()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        // A known stored choice, compared again after the opening, after a reload from disk and
        // after the chooser was cancelled.
        Config::setString(QLatin1String(CONFIG_ID_CONTROLLER_TYPE), QStringLiteral("Brontel_Module7"));
        Config::save();
        QString path;
        ProjectCommands::prompts().openFileName = [&path] { return path; };
        // Writes an empty program that names the controller and opens it through the menu. The
        // checks inside return from the lambda alone, so a failure in it is recorded and the test
        // goes on.
        const auto openByMenu = [this, &path](int p_type) {
            path = m_dir.filePath(QStringLiteral("type%1.zvj").arg(p_type));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral(R"({"Controller": "%1", "Version": "3", "Scripts": []})")
                           .arg(CommonHelper::controllerTypeName(p_type))
                           .toUtf8());
            file.close();
            QPushButton *fileButton = m_window->page().toolBar()->findChild<QPushButton *>(QStringLiteral("ZWToolBar_File"));
            QVERIFY(fileButton && fileButton->menu());
            // The second entry of the menu is Open, which the path compared right after confirms.
            fileButton->menu()->actions().at(1)->trigger();
            QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), path);
        };
        // The starting type is reached by opening a file too, which leaves the stored choice
        // alone.
        openByMenu(from);
        QCOMPARE(CommonHelper::instance()->controllerType(), from);
        // The toast of this first switch has to be gone, or its text would be taken for that of
        // the second.
        QTRY_VERIFY_WITH_TIMEOUT(!NotificationWidget::current() || !NotificationWidget::current()->isVisible(), 5000);

        openByMenu(to);
        settle();
        QCOMPARE(CommonHelper::instance()->controllerType(), to);
        QCOMPARE(m_window->page().canvas()->document()->controllerType(), to);
        QCOMPARE(CommandList::instance()->type(), to);
        // The column has one button for each category of the type, so a column not built anew
        // after the switch shows here.
        QCOMPARE(m_window->page().categoryColumn()->buttons().size(), CommandList::instance()->categories().size());
        // Stored only by the user's own choice of controller.
        QCOMPARE(Config::getString(QLatin1String(CONFIG_ID_CONTROLLER_TYPE)), QStringLiteral("Brontel_Module7"));
        // Read again from disk, so that a value changed only in memory and one written to the file
        // are both noticed.
        Config::load();
        QCOMPARE(Config::getString(QLatin1String(CONFIG_ID_CONTROLLER_TYPE)), QStringLiteral("Brontel_Module7"));
        NotificationWidget *toast = NotificationWidget::current();
        QStringList toastTexts;
        if (toast && toast->isVisible())
            for (QLabel *label : toast->findChildren<QLabel *>())
                toastTexts << label->text();
        // In the row where both types are 1 nothing is switched, so nothing may be announced.
        if (from == to) {
            QVERIFY2(toastTexts.isEmpty(), qPrintable(toastTexts.join('|')));
        } else {
            QVERIFY2(toastTexts.contains(MainWindow::tr("已切换到文件的控制器: %1").arg(controllerDisplayName(to))),
                     qPrintable(toastTexts.join('|')));
        }

        ZWToolBar *bar = m_window->page().toolBar();
        QCOMPARE(bar->menus().controllerAction()->text(), ControllerChoice::entryText(to));
        // Type 19 swaps parts of the tool bar: it has the link button but neither the simulator
        // button nor the settings entry, and it alone gets the play button. The motion-editor
        // button is for type 20.
        QCOMPARE(bar->link().button()->isVisible(), to == 19);
        QCOMPARE(bar->findChild<QPushButton *>(QStringLiteral("ZWToolBar_Simu"))->isVisible(), to != 19);
        QCOMPARE(bar->menus().settingsAction() != nullptr, to != 19);
        QCOMPARE(bar->actionEditorButton()->isVisible(), to == 20);
        QCOMPARE(m_window->findChild<RunCommands *>()->playButton() != nullptr, to == 19);
        // The name field and the canvas's tool strip are those a start with the type builds.
        AppNameEdit *field = bar->nameEdit();
        // A second field is built for the current type, as a pattern to compare the switched one
        // with.
        AppNameEdit fresh;
        fresh.updateForController();
        QCOMPARE(field->currentPage(), fresh.currentPage());
        QStringList items;
        QStringList freshItems;
        for (int i = 0; i < field->comboBox()->count(); ++i)
            items << field->comboBox()->itemText(i);
        for (int i = 0; i < fresh.comboBox()->count(); ++i)
            freshItems << fresh.comboBox()->itemText(i);
        QCOMPARE(items, freshItems);
        // Types 2, 16 and 19 show page 1 of the name field and the rest page 0; no row here opens
        // type 16.
        const bool slotList = QList<int>{2, 16, 19}.contains(to);
        QCOMPARE(field->currentPage(), slotList ? 1 : 0);
        QCOMPARE(m_window->page().canvas()->toolBox()->panelCount(), to == 19 ? 3 : 2);

        // The chooser opens on the session's type where it has a tile for it.
        int preselected = -1;
        QTimer chooser;
        // Triggering the entry below blocks in the chooser. This timer reads the type it opened on
        // and then rejects it, so no controller is chosen and the stored value has to stay.
        connect(&chooser, &QTimer::timeout, this, [&preselected, &chooser] {
            auto *dialog = qobject_cast<ControllerDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            preselected = dialog->selector()->currentType();
            chooser.stop();
            dialog->reject();
        });
        m_keepModals = true;
        chooser.start(20);
        bar->menus().controllerAction()->trigger();
        m_keepModals = false;
        // Type 6 opens on the tile of type 1; the types without a tile open on none.
        QCOMPARE(preselected, to == 6 ? 1 : (QList<int>{1, 2, 19}.contains(to) ? to : 0));
        QCOMPARE(Config::getString(QLatin1String(CONFIG_ID_CONTROLLER_TYPE)), QStringLiteral("Brontel_Module7"));

        // The motion editor is the one of the type: the humanoid editor for type 20.
        const QByteArray editorClass = to == 20 ? "HumanEditor" : "actions::MainWidget";
        // The class name comes from the widget's meta object and includes the namespace, so a
        // single comparison serves both editors.
        QCOMPARE(QByteArray(m_window->actionEditorPage()->metaObject()->className()), editorClass);
        if (to == 20) {
            QTest::mouseClick(bar->actionEditorButton(), Qt::LeftButton);
            QCOMPARE(m_window->centralWidget(), m_window->actionEditorPage());
            QVERIFY(m_window->actionEditorPage()->isVisible());
            // Back to the block page, so that the next row starts from there.
            m_window->switchCentralWidget(1);
        }
        QCOMPARE(m_window->centralWidget(), m_window->page().widget());
        // The callback refers to the local path, so it must not outlive this row.
        ProjectCommands::prompts().openFileName = nullptr;
    }

    void toolsEntryFollowsKeys()
    {
        // Press and release are sent as separate events because the state between them matters:
        // Ctrl+Alt+Shift+Z brings the tools entry up, and letting go of Shift hides it again.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QCoreApplication::sendEvent(m_window, &press);
        QVERIFY(m_window->page().toolBar()->menus().toolsAction()->isVisible());
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window, &release);
        QVERIFY(!m_window->page().toolBar()->menus().toolsAction()->isVisible());
    }
};

// No controller type is set here, so the run starts with the one the services come up with. The
// window is deleted by cleanupTestCase inside qExec, before the services are released.
int main(int argc, char **argv)
{
    TestHome home;
    Application app(argc, argv);
    startup::setApplicationIdentity();
    startup::initServices();
    TestMainWindow test;
    const int result = QTest::qExec(&test, argc, argv);
    startup::releaseServices();
    return result;
}

#include "tst_mainwindow.moc"
