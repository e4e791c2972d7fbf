/*
 * Drives the code editor windows through key presses, mouse clicks and signals, then checks text,
 * selection, title, files on disk and compile errors. Most tests get a fresh TestCWindow from
 * newWindow(), tied to the one FakeMainWindow that the whole run shares. Message boxes and file
 * dialogs run modally inside the call under test, so answerNextBox() or answerNextFileDialog()
 * must be armed before that call and answers from a timer while the call waits. TestCWindow swaps
 * the modal download dialog for one that is polled, which lets the last test build with the real
 * compiler and send to a simulated controller.
 */
#include "trtext.h"
#include "../common/testhome.h"
#include "buildfixture.h"
#include "codeedittoolbar.h"
#include "codeeditor.h"
#include "codeeditview.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "config.h"
#include "zoombuttons.h"
#include "functiontree.h"
#include "programnamefield.h"
#include "pythoneditview.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QCheckBox>
#include <QFileDialog>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTextCodec>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace build_test;

namespace {

// The hidden main window the editors go back to and end the studio through.
class FakeMainWindow : public QWidget
{
public:
    // Adds up over the whole run, as the tests share one main window;
    // closeGoesThroughTheMainWindow compares the running totals 1 and 2, so another test that
    // closes the main window before it would break those numbers.
    int closeRequests = 0;
    // Set to true, it turns the close event down, which makes close() on this window return false.
    bool refuseClose = false;

protected:
    // Counts before it decides, so a refused close is counted too. Qt sends a close event to a
    // hidden widget as well, which is why the count works while the main window is not shown.
    void closeEvent(QCloseEvent *p_event) override
    {
        ++closeRequests;
        p_event->setAccepted(!refuseClose);
    }
};

// The C window with the download dialog's road run without its modal loop.
class TestCWindow : public codeEditView
{
public:
    QString builtName;

protected:
    // Keeps the event loop turning until the outcome leaves Pending, so a click on the download
    // button returns only after the build has ended. Only the compiler's errors go back, not the
    // outcome itself; a test that wants to know whether the program arrived has to look at the
    // simulated controller.
    QStringList buildAndDownload(const QString &p_name, const QString &p_code, int p_taskCount) override
    {
        builtName = p_name;
        buildDialog dialog;
        dialog.startBuild(p_name, p_code, p_taskCount);
        if (!QTest::qWaitFor([&] { return dialog.outcome() != buildDialog::Outcome::Pending; }, 120000))
            return {QStringLiteral("timed out")};
        // The list must be read here, as the dialog is a local object and ends with this function.
        return dialog.compileErrors();
    }
};

// Answers the next message box by the text of one of its buttons.
void answerNextBox(const QString &p_button, QString *p_text = nullptr, QString *p_title = nullptr)
{
    // The timer belongs to the application, so it goes on after this function returns and fires
    // inside the modal loop opened later. The strings behind p_text and p_title are written at
    // that moment and must still exist then.
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, p_button, p_text, p_title] {
        // The cast gives null for no modal widget and also for one of another kind, such as a file
        // dialog; the timer then simply tries again. Both helpers can therefore be armed together,
        // each waiting for its own kind.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the click, because the click may lead straight to another modal box, and
        // a timer still running in that nested loop would answer it as well.
        timer->stop();
        timer->deleteLater();
        if (p_text)
            *p_text = box->text();
        if (p_title)
            *p_title = box->windowTitle();
        // The text of the button is compared whole, so a mnemonic ampersand in it would count as a
        // difference.
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == p_button) {
                QTest::mouseClick(button, Qt::LeftButton);
                // Leaves at once: the click closes the box, which may no longer exist afterwards.
                return;
            }
        }
        // With no such button the box is still dismissed; otherwise the test would hang in the
        // modal loop instead of failing at its next check.
        box->reject();
    });
    timer->start(10);
}

// Answers the next file dialog with a path typed into its name field, or cancels it.
void answerNextFileDialog(const QString &p_path)
{
    // Works like answerNextBox(), polling until a QFileDialog is the active modal widget. An empty
    // path means cancel.
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, p_path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        // This is the object name Qt gives the name field in its own file dialog. A native dialog
        // has no such child, and the null result then leads to a rejection rather than a hang.
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        if (p_path.isEmpty() || !name) {
            dialog->reject();
            return;
        }
        name->setText(p_path);
        // Return in the name field accepts the dialog, as a user typing the path would do.
        QTest::keyClick(name, Qt::Key_Return);
    });
    timer->start(10);
}

// Clicks into the text at a line and index, as the mouse does.
void clickAt(CodeEditor *p_editor, int p_line, int p_index)
{
    // Scintilla addresses text by byte position and the mouse by pixel, so the line and index are
    // converted twice: first to a position, then to a point in the viewport.
    const long position = p_editor->positionFromLineIndex(p_line, p_index);
    const int x = int(p_editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position));
    const int y = int(p_editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position));
    // One pixel to the right of the character's left edge and half a line down: close enough to
    // that edge for the cursor to land before the character, and clear of the neighbouring lines.
    QTest::mouseClick(p_editor->viewport(), Qt::LeftButton, {}, QPoint(x + 1, y + p_editor->textHeight(p_line) / 2));
}

// Clicks a check box on its indicator.
void toggle(QCheckBox *p_box)
{
    // A check box takes clicks only on its indicator and label, so the centre of one stretched by
    // its layout could miss. Six pixels from the left edge hits the indicator.
    QTest::mouseClick(p_box, Qt::LeftButton, {}, QPoint(6, p_box->height() / 2));
}

// Gives the selection as "line:index-line:index", counted from zero, so one comparison covers both
// ends. Without a selection all four numbers are -1.
QString selection(CodeEditor *p_editor)
{
    int line = -1, index = -1, toLine = -1, toIndex = -1;
    p_editor->getSelection(&line, &index, &toLine, &toIndex);
    return QStringLiteral("%1:%2-%3:%4").arg(line).arg(index).arg(toLine).arg(toIndex);
}

} // namespace

// The C editor window as the user drives it: keys, clicks, files and the build.
class TestCodeEdit : public QObject
{
    Q_OBJECT

    TestHome m_home;
    // The blank in the name puts every path made from it to the test. Files stay here until the
    // run ends, so a test that relies on a name being absent, such as "refused missing.zqc", needs
    // a name no other test creates.
    QTemporaryDir m_dir{QDir::tempPath() + "/code editor XXXXXX"};
    // Takes the per-user copy of the build tree in buildListsErrorsAndJumps, away from the real
    // data folder.
    QTemporaryDir m_data;
    // The windows keep a pointer to it, so it must outlive them; they are locals of the tests,
    // while this lives as long as the test object.
    FakeMainWindow m_main;

    // The caller owns the window, which goes away at the end of its test together with its text
    // and history. A window that fails to become active gives only a warning here, as QVERIFY
    // cannot be used in a function that returns a value; tests that depend on shortcuts would then
    // fail at their own checks.
    std::unique_ptr<TestCWindow> newWindow()
    {
        auto window = std::make_unique<TestCWindow>();
        window->setMainWindow(&m_main);
        window->initialize();
        window->resize(1000, 700);
        window->show();
        window->activateWindow();
        // Shortcuts reach only the active window.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the editor window did not become active");
        return window;
    }

private slots:
    // Type 1 holds for the tests up to buildListsErrorsAndJumps, which switches to type 5.
    void initTestCase()
    {
        Config::init();
        CommonHelper::instance()->setControllerType(1, false);
    }


    // The two Chinese characters take six bytes in UTF-8 and four in GB18030, so the rows differ
    // on disk although they stand for the same text.
    void readsUtf8AndGb18030_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = "// 前进\nmove(move_forward,40);\n";
        QTest::newRow("UTF-8") << text.toUtf8();
        QTest::newRow("GB18030") << QTextCodec::codecForName("GB18030")->fromUnicode(text);
    }

    void readsUtf8AndGb18030()
    {
        QFETCH(QByteArray, bytes);
        const QString path = m_dir.filePath("read.zqc");
        QVERIFY(writeFile(path, bytes));
        auto window = newWindow();
        window->openFile(path);
        QCOMPARE(window->editor()->text(), QString("// 前进\nmove(move_forward,40);\n"));
        // Loading sets the text by program, which must not count as a change by the user.
        QVERIFY(!window->isWindowModified());
        QVERIFY(window->windowTitle().contains("read.zqc"));
    }

    void typingMarksAndSavingClears()
    {
        const QString path = m_dir.filePath("save me.zqc");
        QVERIFY(writeFile(path, "old\n"));
        auto window = newWindow();
        window->openFile(path);
        window->editor()->setFocus();
        // The tool bar's buttons are what the mouse meets at their place in the window.
        QPushButton *save = window->toolBar()->button("k_save");
        // QTest::mouseClick hands the event straight to the widget it is given, so it would
        // succeed even on a covered button. childAt() asks which widget really lies at that point.
        QCOMPARE(window->childAt(save->mapTo(window.get(), save->rect().center())), save);
        QTest::keyClicks(window->editor(), "x"); // a loaded file puts the cursor at its start
        QVERIFY(window->isWindowModified());
        QVERIFY(window->editor()->isUndoAvailable());
        QTest::mouseClick(window->toolBar()->button("k_save"), Qt::LeftButton);
        QCOMPARE(readFile(path), QByteArray("xold\n"));
        QVERIFY(!window->isWindowModified());
        QVERIFY(!window->editor()->isUndoAvailable()); // the history ends at the save
    }

    // A save that cannot be written says so and keeps the text and its changes.
    void failedSaveKeepsTheWork()
    {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QTemporaryDir locked(m_dir.filePath("locked XXXXXX"));
        const QString path = locked.filePath("prog.zqc");
        QVERIFY(writeFile(path, "kept\n"));
        auto window = newWindow();
        window->openFile(path);
        QTest::keyClicks(window->editor(), "y");
        // Folder and file both lose write permission: a save that writes a new file beside the old
        // one is stopped by the folder, one that writes in place by the file.
        QVERIFY(QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        QString message;
        answerNextBox("OK", &message);
        QVERIFY(!window->saveFile(path));
        // The folder gets its write permission back before the remaining checks, since a failing
        // check leaves the function and the temporary folder could then not be emptied.
        QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(message.contains(path));
        QCOMPARE(readFile(path), QByteArray("kept\n"));
        QVERIFY(window->isWindowModified());
        // The "y" typed at the start is still there, so the user can save the work somewhere else.
        QCOMPARE(window->editor()->text(), QString("ykept\n"));
    }

    void openAsksFirstAndCancelKeeps()
    {
        const QString other = m_dir.filePath("other.zqc");
        QVERIFY(writeFile(other, "other\n"));
        auto window = newWindow();
        window->setCode("mine\n");
        QTest::keyClicks(window->editor(), "z");
        // The three answers used in this file are "取消" for cancel, "否" for no and "是" for yes.
        // Cancel must stop the opening before the text is touched.
        answerNextBox("取消");
        window->openFile(other);
        QVERIFY(window->editor()->text().contains("mine"));
        // No gives up the changes and lets the opening go on, so the typed "z" is gone with the
        // old text.
        answerNextBox("否");
        window->openFile(other);
        QCOMPARE(window->editor()->text(), QString("other\n"));
    }

    // The close command asks about the text, then ends the studio through the main
    // window's own close; a refused main-window close keeps the editor open.
    void closeGoesThroughTheMainWindow()
    {
        m_main.hide();
        auto window = newWindow();
        QTest::keyClicks(window->editor(), "edit");
        m_main.refuseClose = true;
        // The save question comes first; only an answer that lets the close go on reaches the main
        // window.
        answerNextBox("否");
        // Found by its place: the close command has to stay the last action of the file menu.
        QAction *close = window->toolBar()->fileMenu()->actions().last();
        close->trigger();
        QCOMPARE(m_main.closeRequests, 1);
        QVERIFY(window->isVisible());

        m_main.refuseClose = false;
        // The refused close left the text modified, so the question comes a second time.
        answerNextBox("否");
        close->trigger();
        QCOMPARE(m_main.closeRequests, 2);
        QVERIFY(!window->isVisible());

        auto second = newWindow();
        QTest::keyClicks(second->editor(), "edit");
        answerNextBox("取消");
        second->close();
        // Cancel ends the attempt at the question: the count stays at 2, as the main window was
        // never asked.
        QCOMPARE(m_main.closeRequests, 2);
        QVERIFY(second->isVisible());
    }

    void findWrapsAndReplaceAllIsOnePass()
    {
        // The mark is reset through the class and not through a dialog, so it outlives a window,
        // and a search made by an earlier test could otherwise influence where this one starts.
        searchDialog::resetSearchStarted();
        auto window = newWindow();
        window->setCode("ab x ab\nab\n");
        // Behind the last "ab", so nothing is left to find between the cursor and the end.
        window->editor()->setCursorPosition(1, 2);
        QTest::mouseClick(window->toolBar()->button("k_find"), Qt::LeftButton);
        searchDialog *find = window->findDialog();
        QVERIFY(find && find->isVisible());
        QTest::keyClicks(find->lineEdit, "ab");
        QTest::mouseClick(find->btn_findnext, Qt::LeftButton);
        int line = -1, index = -1, toLine = -1, toIndex = -1;
        window->editor()->getSelection(&line, &index, &toLine, &toIndex);
        QCOMPARE(line, 0); // wrapped to the start
        QCOMPARE(index, 0);
        QTest::mouseClick(find->btn_findnext, Qt::LeftButton);
        window->editor()->getSelection(&line, &index, &toLine, &toIndex);
        // The second "ab" of the first line: "ab x " is five characters long.
        QCOMPARE(index, 5);

        // The cursor stands after the first "ab", yet that one must be replaced too, so replacing
        // all cannot begin at the cursor.
        window->editor()->setCursorPosition(0, 3);
        QTest::mouseClick(window->toolBar()->button("k_replace"), Qt::LeftButton);
        replaceDialog *replace = window->replacePopup();
        QTest::keyClicks(replace->lineEdit_old, "ab");
        // The new text contains the old one. A pass that looked again at what it had just inserted
        // would find "ab" in every "abab" and not come to an end.
        QTest::keyClicks(replace->lineEdit_new, "abab");
        QTest::mouseClick(replace->btn_replaceAll, Qt::LeftButton);
        QCOMPARE(window->editor()->text(), QString("abab x abab\nabab\n"));
        // A single undo brings back all three places, so the whole replacement has to be one undo
        // step.
        window->editor()->undo();
        QCOMPARE(window->editor()->text(), QString("ab x ab\nab\n"));
    }

    // In "motorx Motor motor" the words start at 0, 7 and 13. A plain or case-sensitive search
    // already hits the beginning of "motorx"; whole word skips that and takes "Motor" at 7, and
    // only both options together go on to "motor" at 13.
    void findHonoursCaseAndWholeWord_data()
    {
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("caseSen");
        QTest::addColumn<QString>("found");
        QTest::newRow("plain") << false << false << "0:0-0:5";
        QTest::newRow("whole word") << true << false << "0:7-0:12";
        QTest::newRow("case") << false << true << "0:0-0:5";
        QTest::newRow("case and whole word") << true << true << "0:13-0:18";
    }

    void findHonoursCaseAndWholeWord()
    {
        QFETCH(bool, whole);
        QFETCH(bool, caseSen);
        QFETCH(QString, found);
        searchDialog::resetSearchStarted();
        auto window = newWindow();
        window->setCode("motorx Motor motor\n");
        window->editor()->setCursorPosition(0, 0);
        QTest::keyClick(window->editor(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(window->findDialog() && window->findDialog()->isVisible()); // the shortcut animates a click
        searchDialog *find = window->findDialog();
        find->lineEdit->clear();
        QTest::keyClicks(find->lineEdit, "motor");
        // Clicks only where the box differs from the wanted state, so the test does not depend on
        // how the dialog sets its boxes at first.
        if (whole != find->checkBox_wholeword->isChecked())
            toggle(find->checkBox_wholeword);
        if (caseSen != find->checkBox_caseSen->isChecked())
            toggle(find->checkBox_caseSen);
        QTest::mouseClick(find->btn_findnext, Qt::LeftButton);
        QCOMPARE(selection(window->editor()), found);
    }

    // Backward wraps to the end; a click in the text restarts a repeated search there.
    void findBackwardWrapsAndClickRestarts()
    {
        searchDialog::resetSearchStarted();
        auto window = newWindow();
        window->setCode("ab\nab\nab\n");
        // Nothing lies before 0:0, so the first backward search has to wrap and finds the "ab" of
        // the last line, at 2:0.
        window->editor()->setCursorPosition(0, 0);
        QTest::mouseClick(window->toolBar()->button("k_find"), Qt::LeftButton);
        searchDialog *find = window->findDialog();
        QTest::keyClicks(find->lineEdit, "ab");
        toggle(find->checkBox_up);
        QTest::keyClick(find->lineEdit, Qt::Key_Return);
        QCOMPARE(selection(window->editor()), QString("2:0-2:2"));
        QTest::keyClick(find->lineEdit, Qt::Key_Return);
        QCOMPARE(selection(window->editor()), QString("1:0-1:2"));

        toggle(find->checkBox_down);
        QTest::keyClick(find->lineEdit, Qt::Key_Return);
        QCOMPARE(selection(window->editor()), QString("2:0-2:2"));
        clickAt(window->editor(), 0, 1);
        QTest::keyClick(find->lineEdit, Qt::Key_Return); // from the click, not after line 2
        QCOMPARE(selection(window->editor()), QString("1:0-1:2"));
    }

    // Replace first finds; each further press replaces the found text and finds the next.
    void replaceStepsThroughTheText()
    {
        replaceDialog::resetSearchStarted();
        auto window = newWindow();
        window->setCode("ab Ab ab\n");
        window->editor()->setCursorPosition(0, 0);
        QTest::keyClick(window->editor(), Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY(window->replacePopup() && window->replacePopup()->isVisible());
        replaceDialog *replace = window->replacePopup();
        QTest::keyClicks(replace->lineEdit_old, "ab");
        QTest::keyClicks(replace->lineEdit_new, "x");
        // With case respected, "Ab" at index 3 is passed over and survives all the presses below.
        toggle(replace->checkBox_caseSen);
        QTest::mouseClick(replace->btn_replace, Qt::LeftButton);
        QCOMPARE(window->editor()->text(), QString("ab Ab ab\n"));
        QCOMPARE(selection(window->editor()), QString("0:0-0:2"));
        QTest::mouseClick(replace->btn_replace, Qt::LeftButton);
        QCOMPARE(window->editor()->text(), QString("x Ab ab\n"));
        // The first "ab" shrank to "x", so the last one moved from index 6 to 5; the search has to
        // go on in the changed text.
        QCOMPARE(selection(window->editor()), QString("0:5-0:7"));
        QTest::mouseClick(replace->btn_replace, Qt::LeftButton);
        QCOMPARE(window->editor()->text(), QString("x Ab x\n"));
        // No match is left, and a further press must not alter anything.
        QTest::mouseClick(replace->btn_replace, Qt::LeftButton);
        QCOMPARE(window->editor()->text(), QString("x Ab x\n"));
    }

    // The rows share the text "ab Ab abc ab" with a second line "ab". Ignoring case takes "Ab" as
    // well, a plain search turns "abc" into "xc", and whole word leaves "abc" alone. An empty
    // search text matches nothing and must return with the text as it was.
    void replaceAllHonoursCaseAndWholeWord_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("caseSen");
        QTest::addColumn<QString>("result");
        QTest::newRow("plain") << "ab" << false << false << "x x xc x\nx\n";
        QTest::newRow("case") << "ab" << false << true << "x Ab xc x\nx\n";
        QTest::newRow("whole word") << "ab" << true << false << "x x abc x\nx\n";
        QTest::newRow("case and whole word") << "ab" << true << true << "x Ab abc x\nx\n";
        QTest::newRow("no match") << "zz" << false << false << "ab Ab abc ab\nab\n";
        QTest::newRow("empty") << "" << false << false << "ab Ab abc ab\nab\n";
    }

    void replaceAllHonoursCaseAndWholeWord()
    {
        QFETCH(QString, find);
        QFETCH(bool, whole);
        QFETCH(bool, caseSen);
        QFETCH(QString, result);
        auto window = newWindow();
        window->setCode("ab Ab abc ab\nab\n");
        window->editor()->setCursorPosition(0, 4); // inside the second occurrence
        QTest::mouseClick(window->toolBar()->button("k_replace"), Qt::LeftButton);
        replaceDialog *replace = window->replacePopup();
        QTest::keyClicks(replace->lineEdit_old, find);
        QTest::keyClicks(replace->lineEdit_new, "x");
        // A new window brings a new replace dialog whose boxes start unchecked, so one click is
        // enough to set an option.
        if (whole)
            toggle(replace->checkBox_whole);
        if (caseSen)
            toggle(replace->checkBox_caseSen);
        QTest::mouseClick(replace->btn_replaceAll, Qt::LeftButton);
        QCOMPARE(window->editor()->text(), result);
    }

    // Lines past the end select nothing; the field takes at most six digits.
    void gotoLimits()
    {
        // Seven digits are typed and the last is dropped, leaving 100000, which is still far past
        // the end of this short text. The pop-up closes all the same.
        auto window = newWindow();
        window->setCode("one\ntwo\n");
        window->editor()->setCursorPosition(0, 1);
        QTest::keyClick(window->editor(), Qt::Key_G, Qt::ControlModifier);
        QTRY_VERIFY(window->gotoPopup() && window->gotoPopup()->isVisible());
        gotoDialog *jump = window->gotoPopup();
        QTest::keyClicks(jump->lineEdit, "1000000");
        QCOMPARE(jump->lineEdit->text(), QString("100000"));
        QTest::keyClick(jump->lineEdit, Qt::Key_Return);
        QVERIFY(!window->editor()->hasSelectedText());
        QVERIFY(!jump->isVisible());
        // The same pop-up is shown again and may still hold the old number, hence the clear. Lines
        // are counted from one here, and the selection leaves out the line end.
        jump->show();
        jump->lineEdit->clear();
        QTest::keyClicks(jump->lineEdit, "1");
        QTest::keyClick(jump->lineEdit, Qt::Key_Return);
        QCOMPARE(window->editor()->selectedText(), QString("one"));
    }

    // An untitled text is saved through the file dialog; the suffix is added and the
    // whole text lands in a path with blanks.
    void saveAsAddsTheSuffix_data()
    {
        QTest::addColumn<bool>("python");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("C") << false << ".zqc";
        QTest::newRow("Python") << true << ".zqpy";
    }

    void saveAsAddsTheSuffix()
    {
        QFETCH(bool, python);
        QFETCH(QString, suffix);
        // Built here and not by newWindow(), which makes only the C test window; the steps that
        // follow are the same. The base class pointer serves both kinds.
        std::unique_ptr<codeEditView> window(python ? new pythonEditView : new codeEditView);
        window->setMainWindow(&m_main);
        window->initialize();
        window->resize(1000, 700);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->editor()->setFocus();
        QTest::keyClicks(window->editor(), "first line");
        QTest::keyClick(window->editor(), Qt::Key_Return);
        QTest::keyClicks(window->editor(), "second");
        const QString base = m_dir.filePath(python ? "my lesson" : "my program");
        answerNextFileDialog(base);
        QTest::keyClick(window->editor(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(window->currentFile(), base + suffix);
        // Exactly what was typed: the save adds no line end after the last line.
        QCOMPARE(readFile(base + suffix), QByteArray("first line\nsecond"));
        QVERIFY(window->windowTitle().startsWith(QFileInfo(base).fileName() + suffix));
        QVERIFY(!window->isWindowModified());
    }

    // A shorter text written over a longer file leaves nothing of the old one.
    void saveReplacesTheWholeFile()
    {
        const QString path = m_dir.filePath("long one.zqc");
        QVERIFY(writeFile(path, "a long old program text\nwith two lines\n"));
        auto window = newWindow();
        window->openFile(path);
        window->editor()->setFocus();
        // Typing over the full selection leaves a text of one character. A write that did not cut
        // the file short would leave "x long old program text" and the second line behind.
        window->editor()->selectAll();
        QTest::keyClicks(window->editor(), "x");
        QTest::mouseClick(window->toolBar()->button("k_save"), Qt::LeftButton);
        QCOMPARE(readFile(path), QByteArray("x"));
    }

    // Yes on an untitled text asks for a name; cancelling that keeps the editor.
    void switchAsksAndCancelledSaveAsKeeps()
    {
        m_main.hide();
        auto window = newWindow();
        window->editor()->setFocus();
        QTest::keyClicks(window->editor(), "work");
        QString question;
        QString title;
        // Two answers are armed at once, for the question and for the file dialog that a yes
        // brings up. Each ignores the other's kind of window, so they act in the order in which
        // the dialogs appear.
        answerNextBox("是", &question, &title);
        answerNextFileDialog(QString());
        // F4 leaves the editor for the main window.
        QTest::keyClick(window->editor(), Qt::Key_F4);
        QTRY_COMPARE(question, QString("文件已修改，是否保存"));
        QCOMPARE(title, TRText::instance()->text("k_zelvorine_tessera")); // the studio's name, not "application"
        // Waits until the cancelled file dialog is gone as well, before checking that neither
        // window has changed places.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(window->isVisible());
        QVERIFY(!m_main.isVisible());
        QCOMPARE(window->editor()->text(), QString("work"));
        QVERIFY(window->isWindowModified());

        window->activateWindow(); // back from the dialogs
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        answerNextBox("否");
        QTest::keyClick(window->editor(), Qt::Key_F4);
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(m_main.isVisible());
        // The main window is shared, so it is hidden again for the tests that follow.
        m_main.hide();
    }

    // The reasons are fragments looked for inside the message, not whole messages. For "missing"
    // no file is made at all.
    void unreadableFileChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing" << "No such file";
        QTest::newRow("NUL byte") << "nul" << "NUL 字节";
        QTest::newRow("FIFO") << "fifo" << "不是普通文件";
        QTest::newRow("too large") << "large" << "文件太大";
    }

    // A file that cannot be read, or not shown whole and at once, changes nothing and
    // names its path and why.
    void unreadableFileChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = m_dir.filePath(QStringLiteral("refused %1.zqc").arg(kind));
        if (kind == "nul") {
            QByteArray text("void user_main(void)\n{\n");
            // Added on its own, because a QByteArray built from a string literal ends at the first
            // NUL. Some 200 KB of text follow it, so the byte sits near the start of a much longer
            // file.
            text += '\0';
            QVERIFY(writeFile(path, text + QByteArray(2 * 1024 * 100, 'x')));
        } else if (kind == "fifo") {
            // Opening a FIFO for reading normally waits until somebody opens it for writing.
            // Nobody does here, so an editor that opened it that way would hang instead of
            // refusing it.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "large") {
            // One byte over the limit, so the test follows the constant when that changes.
            QVERIFY(writeFile(path, QByteArray(codeEditView::kMaxFileSize + 1, 'x')));
        }
        auto window = newWindow();
        window->setCode("kept\n");
        const QString title = window->windowTitle();
        QString message;
        answerNextBox("OK", &message);
        window->openFile(path);
        QVERIFY2(message.contains(path) && message.contains(reason), qPrintable(message + "|" + path));
        QCOMPARE(window->editor()->text(), QString("kept\n"));
        QCOMPARE(window->windowTitle(), title);
        // The refused path must not become the current file, or the next save would write the kept
        // text over it.
        QVERIFY(window->currentFile().isEmpty());
    }

    // Ctrl+O asks for a file (a path with blanks) and Ctrl+N starts an untitled text,
    // each after the save question for a changed text.
    void openAndNewFromTheKeyboard()
    {
        const QString path = m_dir.filePath("keyboard lesson.zqc");
        QVERIFY(writeFile(path, "opened\n"));
        auto window = newWindow();
        window->editor()->setFocus();
        answerNextFileDialog(path);
        QTest::keyClick(window->editor(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(window->currentFile(), path);
        QCOMPARE(window->editor()->text(), QString("opened\n"));
        QVERIFY(window->windowTitle().startsWith("keyboard lesson.zqc"));

        // The file dialog took the activation away, and the shortcuts below need it back.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClicks(window->editor(), "x");
        // Ctrl+N on a changed text asks first; cancel keeps both the text and its file name.
        answerNextBox("取消");
        QTest::keyClick(window->editor(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(window->editor()->text(), QString("xopened\n"));
        QCOMPARE(window->currentFile(), path);

        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        answerNextBox("否");
        QTest::keyClick(window->editor(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(window->editor()->text(), QString());
        QVERIFY(window->currentFile().isEmpty());
        QVERIFY(window->windowTitle().startsWith(TRText::instance()->text("k_untitled")));
        QVERIFY(!window->isWindowModified());
        // The "x" was given up with the answer no, so it must not have reached the disk.
        QCOMPARE(readFile(path), QByteArray("opened\n"));
    }

    // The selected text goes into the find and replace fields; Escape closes each pop-up.
    void selectionFillsTheDialogsAndEscapeCloses()
    {
        auto window = newWindow();
        window->setCode("set_motor(A, 40);\n");
        window->editor()->setSelection(0, 0, 0, 9);
        QTest::keyClick(window->editor(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(window->findDialog() && window->findDialog()->isVisible());
        QCOMPARE(window->findDialog()->lineEdit->text(), QString("set_motor"));
        // The filled-in text is itself selected, so typing replaces it at once.
        QCOMPARE(window->findDialog()->lineEdit->selectedText(), QString("set_motor"));
        QTest::keyClick(window->findDialog()->lineEdit, Qt::Key_Escape);
        QVERIFY(!window->findDialog()->isVisible());

        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The text in the editor is still selected after the first pop-up closed, and the replace
        // pop-up takes its search text from there.
        QTest::keyClick(window->editor(), Qt::Key_H, Qt::ControlModifier);
        QTRY_VERIFY(window->replacePopup() && window->replacePopup()->isVisible());
        QCOMPARE(window->replacePopup()->lineEdit_old->text(), QString("set_motor"));
        QTest::keyClick(window->replacePopup()->lineEdit_new, Qt::Key_Escape);
        QVERIFY(!window->replacePopup()->isVisible());

        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->editor(), Qt::Key_G, Qt::ControlModifier);
        QTRY_VERIFY(window->gotoPopup() && window->gotoPopup()->isVisible());
        QTest::keyClick(window->gotoPopup()->lineEdit, Qt::Key_Escape);
        QVERIFY(!window->gotoPopup()->isVisible());
        // None of the shortcuts or Escape keys may have ended up as input in the editor.
        QCOMPARE(window->editor()->text(), QString("set_motor(A, 40);\n"));
    }

    void helpTreeInsertsTheExample()
    {
        auto window = newWindow();
        window->setCode("a\nbc\n");
        window->editor()->setCursorPosition(1, 1);
        FunctionTree *tree = window->apiTree();
        auto *model = qobject_cast<QStandardItemModel *>(tree->model());
        // The entry is reached by its place, the third one in the first group. The comparison of
        // its name below fails first if that order changes, before anything is clicked.
        const QModelIndex motion = model->index(0, 0);
        // A row in a closed group has no rectangle on the screen, so there would be no point to
        // click.
        tree->expand(motion);
        const QModelIndex stop = model->index(2, 0, motion);
        QCOMPARE(stop.data().toString(), QString("stop_move"));
        QTRY_VERIFY(tree->visualRect(stop).isValid());
        const QPoint at = tree->visualRect(stop).center();
        // An item view accepts a double click only on the item pressed just before and treats any
        // other as a plain press, so the single click has to come first.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        // The cursor stood between "b" and "c". The example goes in there with a line end of its
        // own, which pushes "c" to the next line and leaves the cursor in front of it, at 2:0.
        QCOMPARE(window->editor()->text(), QString("a\nbstop_move();\nc\n"));
        int line = 0, index = 0;
        window->editor()->getCursorPosition(&line, &index);
        QCOMPARE(line, 2);
        QCOMPARE(index, 0);
    }

    void gotoSelectsTheLine()
    {
        auto window = newWindow();
        window->setCode("one\ntwo\nthree\n");
        QTest::mouseClick(window->toolBar()->button("k_jump"), Qt::LeftButton);
        gotoDialog *jump = window->gotoPopup();
        QTest::keyClicks(jump->lineEdit, "2");
        QTest::mouseClick(jump->btn_ok, Qt::LeftButton);
        // The number typed counts from one: 2 is the line with index 1 in the editor.
        QCOMPARE(window->editor()->selectedText(), QString("two"));
        QVERIFY(!jump->isVisible());
    }

    void zoomIsKeptPerKey()
    {
        Config::setString("fontsize.code_editor", "abc");
        CodeEditor editor;
        // A zoom set beforehand shows that an unreadable stored value puts the editor back to 0
        // and does not just leave the zoom alone.
        editor.SendScintilla(QsciScintillaBase::SCI_SETZOOM, 5);
        editor.setZoomConfigKey("fontsize.code_editor");
        QCOMPARE(editor.zoomLevel(), 0); // not a number: zoom 0
        // Signal value 1 makes the text larger, 2 smaller, and 3 goes back to 0. Twenty-five steps
        // stop at 20, and the stored value follows the limited zoom, not the number of clicks.
        for (int i = 0; i < 25; ++i)
            emit editor.zoomButtons()->zoomButtonClicked(1);
        QCOMPARE(editor.zoomLevel(), 20);
        QCOMPARE(Config::getString("fontsize.code_editor"), QString("20"));
        emit editor.zoomButtons()->zoomButtonClicked(3);
        QCOMPARE(Config::getString("fontsize.code_editor"), QString("0"));
        emit editor.zoomButtons()->zoomButtonClicked(2);
        QCOMPARE(Config::getString("fontsize.code_editor"), QString("-1"));

        CodeEditor preview;
        preview.setZoomConfigKey("fontsize.code_preview"); // absent: the default zoom
        QCOMPARE(preview.zoomLevel(), 0);
        // A new editor with the same key picks up the stored -1, so negative values survive the
        // way through the text form.
        CodeEditor again;
        again.setZoomConfigKey("fontsize.code_editor");
        QCOMPARE(again.zoomLevel(), -1);
    }

    void watermarkSitsBottomRight()
    {
        CodeEditor editor;
        editor.resize(500, 400);
        QPixmap wide(600, 100);
        editor.setWatermark(wide);
        // A picture wider than 400 is scaled down to that width in proportion: 100 * 400 / 600
        // gives 66 with the fraction dropped. With a margin of 40 to the right and below, the
        // label starts at x 60 and y 294.
        QCOMPARE(editor.watermarkLabel()->geometry(), QRect(500 - 400 - 40, 400 - 66 - 40, 400, 66));
        QPixmap small(50, 20);
        editor.setWatermark(small);
        // A smaller picture keeps its size, only the margins apply: it starts at x 410 and y 340.
        QCOMPARE(editor.watermarkLabel()->geometry(), QRect(500 - 50 - 40, 400 - 20 - 40, 50, 20));
    }

    void undoingEveryEditClearsTheMark()
    {
        auto window = newWindow();
        window->setCode("generated\n");
        // Text set by program starts out unmodified and cannot be undone, so the second undo below
        // must not take "generated" away.
        QVERIFY(!window->isWindowModified());
        QTest::keyClicks(window->editor(), "a");
        QVERIFY(window->isWindowModified());
        QTest::mouseClick(window->toolBar()->button("k_revoke"), Qt::LeftButton);
        QCOMPARE(window->editor()->text(), QString("generated\n"));
        QVERIFY(!window->isWindowModified());
        QTest::mouseClick(window->toolBar()->button("k_revoke"), Qt::LeftButton); // nothing left to undo
        QCOMPARE(window->editor()->text(), QString("generated\n"));
    }

    void taskCount()
    {
        // The result is the highest task number and not the number of matches: tasks 3 and 1 give
        // 3.
        QCOMPARE(codeEditView::taskCount("void user_task3(){}\nuser_task1();"), 3);
        // Only a single digit that ends the name counts. "12" has a second digit and "2x" a letter
        // behind it, so neither is taken as task 1 or 2.
        QCOMPARE(codeEditView::taskCount("user_task12 user_task2x"), 0);
        QCOMPARE(codeEditView::taskCount("none"), 0);
    }

    // Errors of the real ARM compiler are listed and a double click selects their line;
    // a good program says so and reaches the simulated controller.
    void buildListsErrorsAndJumps()
    {
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty() || QStandardPaths::findExecutable("make").isEmpty())
            QSKIP("the ARM tool chain or make is not installed");
        const QString tree = qEnvironmentVariable("TF_SOURCE_DIR") + "/buildtree";
        BuildPaths::setBuildTreeRoot(tree);
        BuildPaths::setUserDataFolder(m_data.path());
        // Declares everything below the source tree read-only, whatever the real permissions are,
        // so the build works in a copy under m_data and leaves the checkout untouched.
        BuildPaths::setWritableCheck([tree](const QString &p_folder) { return !p_folder.startsWith(tree); });
        setStandardTimings(fastTimings());
        // Type, paths and timings stay changed after this test. A test added behind it would run
        // with them.
        CommonHelper::instance()->setControllerType(5, false);
        CommandList::instance()->setType(5);
        SimController sim;
        // The simulated controller has to report the model that belongs to type 5, the code that
        // the firmware tests pair with that type too.
        sim.device()->setModelCode("RK4400");

        auto window = newWindow();
        window->setCode("#include \"zelvorine.h\"\nvoid user_main(void)\n{\n    set_motor(A, 40)\n    wait(1);\n}\n");
        QTest::keyClicks(window->toolBar()->nameEdit()->findChild<QLineEdit *>(), "demo");
        QTest::mouseClick(window->toolBar()->button("k_download"), Qt::LeftButton);
        auto *table = qobject_cast<QTableWidget *>(window->outputPane());
        QVERIFY(table->rowCount() > 0);
        // The compiler's "In function" line comes first and names no line.
        QTableWidgetItem *first = nullptr;
        // Rows that start with a digit carry a "line:" prefix; the first of them is the one to
        // click.
        for (int row = 0; row < table->rowCount() && !first; ++row) {
            if (table->item(row, 0)->text().at(0).isDigit())
                first = table->item(row, 0);
        }
        QVERIFY(first);
        QVERIFY2(first->text().startsWith("4:") || first->text().startsWith("5:"), qPrintable(first->text()));
        const int line = first->text().section(':', 0, 0).toInt();
        const QPoint at = table->visualItemRect(first).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        int fromLine = -1, fromIndex = -1, toLine = -1, toIndex = -1;
        window->editor()->getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
        // The compiler counts lines from one and the editor from zero.
        QCOMPARE(fromLine, line - 1);
        // A program that does not compile must not send anything to the controller.
        QVERIFY(sim.storedFiles().isEmpty());

        window->setCode("#include \"zelvorine.h\"\nvoid user_main(void)\n{\n    set_motor(A, 40);\n}\n");
        QTest::mouseClick(window->toolBar()->button("k_download"), Qt::LeftButton);
        // The errors of the first build have to be gone, leaving just the message of success.
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QString("编译成功！"));
        QTRY_VERIFY_WITH_TIMEOUT(!sim.storedFiles().isEmpty(), 10000);
    }
};

// Qt Test runs the slots one after another in the order of their declaration and in one process,
// so settings, shared folders and the main window carry over from test to test.
QTEST_MAIN(TestCodeEdit)
#include "tst_codeedit.moc"
