#pragma once

#include "programvariable.h"

#include <QString>
#include <QVector>

class ActionEditorHost;
class MainWindow;
struct Program;

// The download command of the block editor: the block checks, a stop of a running
// program, the C text with its task count, then the build dialog.
class DownloadRoad
{
public:
    DownloadRoad(MainWindow *p_window, const ActionEditorHost &p_actionEditor);

    void download(const QString &p_name);
    // The canvas program as C (kind 1) or Python (any other kind).
    QString generateProgram(int p_kind) const;
    static QString generateProgram(const Program &p_program, const QVector<ProgramVariable> &p_variables, int p_kind);

private:
    MainWindow *m_window;
    const ActionEditorHost &m_actionEditor;
};
