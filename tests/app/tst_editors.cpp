/*
 * Drives one main window into the C and Python editors and back, with a prompt that counts the
 * save questions instead of showing a box. Qt Test runs the slots in the order they are declared,
 * and the tests lean on that: the Python editor that sourceFilesOpen leaves on screen is the one
 * closingTheEditorClosesTheStudio closes. The window is made in initTestCase and shared, so a test
 * that hides it has to bring it back or hand that state on.
 */
#include "../common/testhome.h"
#include "application.h"
#include "appnameedit.h"
#include "commonhelper.h"
#include "codeedittoolbar.h"
#include "codeeditor.h"
#include "mainwindow.h"
#include "programnamefield.h"
#include "pythoneditview.h"
#include "scriptspane.h"
#include "pythonscript.h"
#include "startup.h"
#include "translatormgr.h"
#include "trtext.h"
#include "zwtoolbar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

// The shell's road into the code editors and back: the code menu's switch commands,
// source files, F4 back to the blocks, and ending the studio from an editor.
class TestEditors : public QObject
{
    Q_OBJECT

    MainWindow *m_window = nullptr;
    // The template holds a space, so the path given to openFile has a blank in it.
    QTemporaryDir m_dir{QDir::tempPath() + "/editor files XXXXXX"};
    int m_questions = 0;

    // Looks an action up by its translated text, not by its place, through the menu of each tool
    // bar button. The first match wins; null means that no menu shows that text.
    QAction *codeMenuAction(const char *p_key)
    {
        const QString text = TRText::instance()->text(QString::fromLatin1(p_key));
        for (QPushButton *button : m_window->page().toolBar()->findChildren<QPushButton *>()) {
            if (!button->menu())
                continue;
            for (QAction *action : button->menu()->actions()) {
                if (action->text() == text)
                    return action;
            }
        }
        return nullptr;
    }

    // Takes the first top-level widget that is both of the wanted type and visible. An editor that
    // exists but is hidden is passed over, so a non-null result also proves that the switch showed
    // it.
    template<typename Window>
    Window *shownEditor()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *editor = qobject_cast<Window *>(widget); editor && editor->isVisible())
                return editor;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // Set before the window exists. Answering No lets a close go on without saving, and the
        // count shows how often the studio asked.
        ProjectCommands::prompts().saveQuestion = [this] {
            ++m_questions;
            return int(MainWindow::AnswerNo);
        };
        m_window = startup::createMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanupTestCase() { delete m_window; }

    // The editors' name field is the shell's: type 2 shows the slot list, whose
    // choice the download sends; any other type the free text.
    void nameFieldFollowsTheControllerType()
    {
        codeedittoolbar bar;
        auto *edit = bar.nameEdit()->findChild<AppNameEdit *>();
        QVERIFY(edit);
        const int type = CommonHelper::instance()->controllerType();
        // A failing QCOMPARE returns from the test at once; the guard still puts the shared
        // controller type back for the tests that follow.
        auto restore = qScopeGuard([type] { CommonHelper::instance()->setControllerType(type, true); });
        CommonHelper::instance()->setControllerType(2, true);
        QCOMPARE(edit->currentPage(), 1);
        edit->comboBox()->setCurrentIndex(1);
        QSignalSpy download(&bar, &codeedittoolbar::downloadSignal);
        bar.button("k_download")->click();
        QCOMPARE(download.last().at(0).toString(), edit->comboBox()->itemText(1));
        CommonHelper::instance()->setControllerType(5, true);
        QCOMPARE(edit->currentPage(), 0);
        edit->lineEdit()->clear();
        QTest::keyClicks(edit->lineEdit(), "Car7");
        bar.button("k_download")->click();
        QCOMPARE(download.last().at(0).toString(), QString("Car7"));
    }

    void switchToCAndBack()
    {
        QAction *toC = codeMenuAction("k_switch_c_edit");
        QVERIFY(toC);
        toC->trigger();
        auto *editor = shownEditor<codeEditView>();
        QVERIFY(editor);
        QVERIFY(!m_window->isVisible());
        QVERIFY(editor->editor()->text().contains("user_main"));
        QVERIFY(!editor->isWindowModified());
        editor->activateWindow();
        // Qt matches window shortcuts only in the active window, so the key waits for the
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(editor));
        QTest::keyClick(editor->editor(), Qt::Key_F4);
        QTRY_VERIFY(m_window->isVisible());
        QVERIFY(!editor->isVisible());
    }

    // The blocks' generated Python translates to C through the studio's pytoc.py.
    void switchToPythonTranslates()
    {
        codeMenuAction("k_switch_Python_edit")->trigger();
        auto *editor = shownEditor<pythonEditView>();
        QVERIFY(editor);
        const QString python = editor->editor()->text();
        QVERIFY(python.contains("from zelvorine import *"));
        TranslatorMgr translators;
        QSignalSpy done(&translators, &TranslatorMgr::endSignal);
        translators.translate(python, 2);
        // No waiting here: the end signal must have come before translate returns.
        QCOMPARE(done.count(), 1);
        QVERIFY2(done.at(0).at(0).toInt() == 0, qPrintable(translators.errorText() + python));
        QVERIFY(translators.result().contains("void user_main(void)"));
        // Puts the windows back by hand. An editor left visible would let the next test's
        // shownEditor succeed without openFile having shown anything.
        editor->hide();
        m_window->show();
    }

    void sourceFilesOpen()
    {
        const QString path = m_dir.filePath("lesson.zqpy");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("move(move_forward,40)\n");
        // Closing flushes the text to disk before the studio reads the file.
        file.close();
        m_window->openFile(path);
        auto *editor = shownEditor<pythonEditView>();
        QVERIFY(editor);
        QCOMPARE(editor->editor()->text(), QString("move(move_forward,40)\n"));
        QCOMPARE(editor->currentFile(), path);
        QVERIFY(!m_window->isVisible());
    }

    // Closing the editor ends the studio through the main window's own close, which
    // asks about the block program.
    void closingTheEditorClosesTheStudio()
    {
        auto *editor = shownEditor<pythonEditView>();
        QVERIFY(editor);
        const int before = m_questions;
        // An empty command touches no block but makes the undo stack unclean. The close below has
        // to meet a modified program, hence the wait for isModified.
        m_window->page().canvas()->undoStack()->push(new QUndoCommand("edit"));
        m_window->onGenerateCode(0);
        QTRY_VERIFY(ProjectCommands::isModified());
        // Close is found by position, so it must stay the last action of the file menu.
        editor->toolBar()->fileMenu()->actions().last()->trigger(); // "k_close"
        QCOMPARE(m_questions, before + 1);
        QVERIFY(!editor->isVisible());
        QVERIFY(!m_window->isVisible());
    }
};

// The test home is built before the application and outlives it. The services are released after
// qExec, when cleanupTestCase has already deleted the window that used them.
int main(int argc, char **argv)
{
    TestHome home;
    Application app(argc, argv);
    startup::setApplicationIdentity();
    PythonScript::setApplicationFolder(TF_BIN_DIR);
    startup::initServices();
    TestEditors test;
    const int result = QTest::qExec(&test, argc, argv);
    startup::releaseServices();
    return result;
}

#include "tst_editors.moc"
