/*
 * Moves a project between its file, the canvas and the action editor page, and keeps the window's
 * title and modified mark in step. Commands that would drop work ask through maybeSave first and
 * stop when it returns 1. Reading fills the canvas before the action page; writing takes the
 * actions from the page and the rest from the canvas. The modified flag is one static for the
 * process: commands set it directly, while change reports recompute it later from the canvas and
 * the page.
 */
#include "projectcommands.h"

#include "actioneditorpage.h"
#include "application.h"
#include "commonhelper.h"
#include "mainwindow.h"
#include "notificationwidget.h"
#include "programdocument.h"
#include "projectio.h"
#include "scriptspane.h"
#include "trtext.h"
#include "zwtoolbar.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>

namespace {

// Static because isModified is; a second ProjectCommands object would share it.
bool s_modified = false;

QString k(const char *p_key)
{
    return TRText::instance()->text(QLatin1String(p_key));
}

QString untitled()
{
    return k("k_untitled");
}

} // namespace

// The host is kept by reference, so it must outlive this object. Its page is asked for anew in
// each command, because a controller switch may rebuild it.
ProjectCommands::ProjectCommands(MainWindow *p_window, const ActionEditorHost &p_actionEditor)
    : QObject(p_window)
    , m_window(p_window)
    , m_actionEditor(p_actionEditor)
{
}

// Handed out by reference, so a function stored here stays in force for the process until it is
// replaced.
ProjectCommands::Prompts &ProjectCommands::prompts()
{
    static Prompts current;
    return current;
}

bool ProjectCommands::isModified()
{
    return s_modified;
}

void ProjectCommands::showCritical(QWidget *p_parent, const QString &p_title, const QString &p_text)
{
    if (prompts().critical)
        prompts().critical(p_title, p_text);
    else
        QMessageBox::critical(p_parent, p_title, p_text);
}

void ProjectCommands::showWarning(QWidget *p_parent, const QString &p_title, const QString &p_text)
{
    if (prompts().warning)
        prompts().warning(p_title, p_text);
    else
        QMessageBox::warning(p_parent, p_title, p_text, QMessageBox::Ok);
}

int ProjectCommands::askSaveQuestion()
{
    if (prompts().saveQuestion)
        return prompts().saveQuestion();
    QMessageBox box(QMessageBox::Question, k("k_save"), k("k_ismodify_save"), QMessageBox::NoButton, m_window);
    QPushButton *yes = box.addButton(k("k_yes"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(k("k_No"), QMessageBox::NoRole);
    box.addButton(k("k_cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
    box.exec();
    if (box.clickedButton() == yes)
        return MainWindow::AnswerYes;
    if (box.clickedButton() == no)
        return MainWindow::AnswerNo;
    // Whatever is neither Yes nor No counts as cancel, including closing the box, so the work is
    // kept.
    return MainWindow::AnswerCancel;
}

QString ProjectCommands::askSaveFileName(const QString &p_caption)
{
    if (prompts().saveFileName)
        return prompts().saveFileName(p_caption);
    return CommonHelper::getSaveFileName(m_window, p_caption, CommonHelper::lastOpenPath(),
                                         QStringLiteral(" (*.%1)").arg(projectFileSuffix), projectFileSuffix);
}

int ProjectCommands::maybeSave()
{
    if (!s_modified)
        return 0;
    switch (askSaveQuestion()) {
    case MainWindow::AnswerYes:
        // A save left without a file name, or one that failed, keeps the work: cancel.
        return save() == MainWindow::Saved ? 0 : 1;
    // No goes on but leaves the flag set. The caller clears it once the project is really
    // replaced, so an open that then fails still counts as modified.
    case MainWindow::AnswerNo:
        return 0;
    default:
        return 1;
    }
}

void ProjectCommands::setTitle(const QString &p_path, bool p_readOnly)
{
    m_window->setWindowTitle(CommonHelper::windowTitle(p_path, p_readOnly));
}

void ProjectCommands::clearModifiedLater()
{
    // Captures the window and not this object, and guards it, because it may be gone when the call
    // runs. The flag belongs to the process and is cleared either way.
    Application::postToMainThread([window = QPointer<MainWindow>(m_window)] {
        s_modified = false;
        if (window)
            window->setWindowModified(false);
    });
}

bool ProjectCommands::canvasModified() const
{
    // Renames and custom-block edits bypass the undo stack, so the canvas keeps its own mark.
    ScriptsPane *canvas = m_window->page().canvas();
    return canvas && (canvas->undoStack()->canUndo() || canvas->document()->isModified());
}

// Needs a canvas; save and saveAs return NoCanvas before they get here without one.
void ProjectCommands::enableUndoRedo()
{
    ScriptsPane *canvas = m_window->page().canvas();
    m_window->page().toolBar()->undoButton()->setEnabled(canvas->undoStack()->canUndo());
    m_window->page().toolBar()->redoButton()->setEnabled(canvas->undoStack()->canRedo());
}

void ProjectCommands::updateModifiedLater(bool p_fromCanvas)
{
    // A zero timer runs once control is back in the event loop. Several reports in one event each
    // read the state afresh, so they end with the same result; the guard drops those that outlive
    // this object.
    QTimer::singleShot(0, [self = QPointer<ProjectCommands>(this), p_fromCanvas] {
        if (self)
            self->refreshModified(p_fromCanvas);
    });
}

void ProjectCommands::refreshModified(bool p_fromCanvas)
{
    if (p_fromCanvas)
        enableUndoRedo();
    const ActionEditorPage &editor = m_actionEditor.page();
    // The page's functions may be empty, so each is tested before it is called.
    const bool actionModified = editor.isModified && editor.isModified();
    // Written in both directions: when neither the canvas nor the page reports a change any more,
    // for instance after undoing everything, the mark goes away again.
    s_modified = canvasModified() ? true : actionModified;
    m_window->setWindowModified(s_modified);
}

void ProjectCommands::resetToUntitled()
{
    s_modified = false;
    // An empty path is what makes the next save ask for a file name.
    m_currentFilePath.clear();
    setTitle(untitled(), false);
    m_window->setWindowModified(s_modified);
}

void ProjectCommands::newFile()
{
    if (maybeSave() == 1)
        return;
    const ActionEditorPage &editor = m_actionEditor.page();
    if (editor.clear)
        editor.clear();
    ScriptsPane *canvas = m_window->page().canvas();
    canvas->clear();
    // The canvas document holds action bytes of its own beside the action page, so both are reset;
    // clearing the page alone would leave the earlier project's actions here.
    canvas->document()->setActions(ProjectIO::newActionDocument());
    canvas->document()->setControllerType(CommonHelper::instance()->controllerType());
    canvas->document()->setVariables({});
    resetToUntitled();
    m_window->updateBlockPalette();
    m_window->updateCodeView();
    clearModifiedLater();
}

void ProjectCommands::openScriptFile()
{
    if (maybeSave() == 1)
        return;
    const QString path = prompts().openFileName
                             ? prompts().openFileName()
                             : QFileDialog::getOpenFileName(m_window, k("k_openfile"), CommonHelper::lastOpenPath(),
                                                            QStringLiteral("(*.%1)").arg(projectFileSuffix));
    // The question was already put above. After a No the flag is still set, so passing true here
    // would ask the user twice.
    if (!path.isEmpty())
        openScript(path, false);
}

void ProjectCommands::openScript(const QString &p_path, bool p_saveModified)
{
    if (p_saveModified && maybeSave() == 1)
        return;
    if (p_path.isEmpty())
        return;
    // A failed read leaves the open project, its path and its modified state as they were.
    if (!readProjectFile(p_path))
        return;
    m_currentFilePath = p_path;
    s_modified = false;
    // A file that cannot be written opens like the others; the title is what tells the user.
    const bool readOnly = !QFileInfo(p_path).isWritable();
    setTitle(p_path, readOnly);
    m_window->setWindowModified(false);
    CommonHelper::setLastOpenPath(p_path);
    m_window->updateBlockPalette();
    m_window->updateCodeView();
    clearModifiedLater();
}

// The file goes into local byte arrays first, then into the canvas, and the action page comes
// last. A failure in either of the first two steps returns before the page's actions are touched.
bool ProjectCommands::readProjectFile(const QString &p_path)
{
    QByteArray program;
    QByteArray actions;
    QString error;
    if (!ProjectIO::readProjectFile(p_path, program, actions, &error)) {
        showCritical(m_window, MainWindow::tr("错误"), MainWindow::tr("打开文件失败"));
        return false;
    }
    // The canvas checks the document before it clears anything.
    const int previousType = CommonHelper::instance()->controllerType();
    ScriptsPane *canvas = m_window->page().canvas();
    if (canvas && !canvas->loadProject(program))
        return false;
    announceControllerOfFile(previousType);
    // The page may have been rebuilt for the file's controller type.
    const ActionEditorPage &editor = m_actionEditor.page();
    if (editor.clear)
        editor.clear();
    // A file without an action part leaves the page as clear made it, and the canvas document gets
    // a new action document instead.
    if (!actions.isEmpty() && editor.load)
        editor.load(actions);
    if (canvas)
        canvas->document()->setActions(actions.isEmpty() ? ProjectIO::newActionDocument() : actions);
    return true;
}

void ProjectCommands::announceControllerOfFile(int p_previousType)
{
    // Opening switches only this session; the user is told, since the palette and
    // the commands now serve the file's controller.
    const int type = CommonHelper::instance()->controllerType();
    if (type == p_previousType)
        return;
    NotificationWidget::showMessage(MainWindow::tr("提示"),
                                    MainWindow::tr("已切换到文件的控制器: %1").arg(controllerDisplayName(type)), 1,
                                    m_window);
}

bool ProjectCommands::writeProjectFile(const QString &p_path)
{
    ScriptsPane *canvas = m_window->page().canvas();
    QByteArray actions = canvas ? canvas->document()->actions() : ProjectIO::newActionDocument();
    const ActionEditorPage &editor = m_actionEditor.page();
    // The page's own bytes win over the canvas document's, because the page holds the latest
    // edits. Without a write function the bytes fetched above are saved.
    if (editor.write) {
        actions.clear();
        editor.write(actions);
    }
    bool ok;
    QString reason;
    if (canvas) {
        ProjectIO writer(canvas);
        ok = writer.saveProjectFile(p_path, actions);
        reason = writer.errorText();
    } else {
        ok = ProjectIO::zipProject(p_path, QByteArray(), actions);
    }
    // The writer's own reason is shown when it gives one; otherwise the general text is used.
    if (ok)
        enableUndoRedo();
    else
        showCritical(m_window, MainWindow::tr("错误"), reason.isEmpty() ? MainWindow::tr("文件保存失败") : reason);
    return ok;
}

// Only Saved means that the file was written, and maybeSave takes every other result as a cancel.
int ProjectCommands::save()
{
    if (!m_window->page().canvas())
        return MainWindow::NoCanvas;
    if (m_currentFilePath.isEmpty()) {
        const QString path = askSaveFileName(k("k_save_file"));
        if (!path.isEmpty())
            m_currentFilePath = path;
    }
    if (m_currentFilePath.isEmpty())
        return MainWindow::NoFileName;
    if (!writeProjectFile(m_currentFilePath))
        return MainWindow::WriteFailed;
    CommonHelper::setLastOpenPath(m_currentFilePath);
    s_modified = false;
    setTitle(m_currentFilePath, false);
    m_window->setWindowModified(false);
    return MainWindow::Saved;
}

int ProjectCommands::saveAs()
{
    if (!m_window->page().canvas())
        return MainWindow::NoCanvas;
    const QString path = askSaveFileName(k("k_save_as_file"));
    if (path.isEmpty())
        return MainWindow::NoFileName;
    if (!writeProjectFile(path))
        return MainWindow::WriteFailed;
    // Adopted only after the write succeeded, so a failed or cancelled save-as leaves the project
    // tied to its earlier file.
    m_currentFilePath = path;
    CommonHelper::setLastOpenPath(path);
    s_modified = false;
    setTitle(path, false);
    m_window->setWindowModified(false);
    return MainWindow::Saved;
}
