/*
 * Turns the canvas program into source text and hands it to the build dialog. download first lets
 * the checker refuse a broken program, then stops a run in progress, and only then generates C and
 * starts the build. The generateProgram overloads do the text generation, and the static one needs
 * no window or canvas.
 */
#include "downloadroad.h"

#include "actioneditorpage.h"
#include "blockcode.h"
#include "blockstatuschecker.h"
#include "builddialog.h"
#include "commonhelper.h"
#include "mainwindow.h"
#include "notificationcenter.h"
#include "programdocument.h"
#include "projectcommands.h"
#include "pythoncode.h"
#include "runcontroller.h"
#include "scriptspane.h"
#include "subtaskmgr.h"

// The host is kept by reference, so it must outlive this object.
DownloadRoad::DownloadRoad(MainWindow *p_window, const ActionEditorHost &p_actionEditor)
    : m_window(p_window)
    , m_actionEditor(p_actionEditor)
{
}

void DownloadRoad::download(const QString &p_name)
{
    ScriptsPane *canvas = m_window->page().canvas();
    // A download takes the items as they are, even after an edit no change mark saw.
    canvas->document()->markStale();
    BlockStatusChecker checker;
    // Both checks come before anything is stopped or hidden, so a refused download leaves a
    // running program running.
    if (!checker.checkParamReportersOf(canvas->document()->program())) {
        ProjectCommands::showWarning(m_window, MainWindow::tr("提示"),
                                     MainWindow::tr("参数引用异常,请重新编辑或删除异常模块"));
        return;
    }
    if (!checker.checkLoopBreaksOf(canvas->document()->program())) {
        ProjectCommands::showWarning(m_window, MainWindow::tr("提示"),
                                     MainWindow::tr("循环中断模块 引用异常,请重新编辑或删除异常模块"));
        return;
    }
    if (canvas->runController().isRunning()) {
        canvas->stopRun();
        // Tells the listeners that the play button is no longer checked, since the run was ended
        // from here and not by that button.
        notification::Event event(notification::sPlayButtonStateEventId);
        event.m_params.insert(QStringLiteral("checked"), false);
        notification::NotificationCenter::instance()->post(event);
    }
    notification::NotificationCenter::instance()->post(notification::Event(notification::sServeInfoViewHideEventId));

    buildDialog dialog;
    const ActionEditorPage &editor = m_actionEditor.page();
    // Only type 20 passes on the action editor's motion image, and only if the page has a
    // motionImage function set; an empty one must not be called.
    if (CommonHelper::instance()->controllerType() == 20 && editor.motionImage)
        dialog.motionImage = editor.motionImage();
    // Code and task count from one snapshot of the program.
    const Program &program = canvas->document()->program();
    // A download is always generated as kind 1, whatever language the preview shows.
    const QString code = generateProgram(program, canvas->document()->variables(), 1);
    dialog.build(p_name, code, SubtaskMgr::taskCountOf(program));
}

QString DownloadRoad::generateProgram(int p_kind) const
{
    ScriptsPane *canvas = m_window->page().canvas();
    return generateProgram(canvas->document()->program(), canvas->document()->variables(), p_kind);
}

QString DownloadRoad::generateProgram(const Program &p_program, const QVector<ProgramVariable> &p_variables,
                                      int p_kind)
{
    // Only 1 selects C; 2, 0 or another number falls through to Python. Each call makes its own
    // generator, so nothing carries over from an earlier program.
    if (p_kind == 1) {
        blockCode generator;
        return generator.genProgram(p_program, p_variables);
    }
    PythonCode generator;
    return generator.genProgram(p_program, p_variables);
}
