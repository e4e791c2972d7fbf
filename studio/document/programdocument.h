#pragma once

#include "program.h"
#include "programvariable.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <functional>

// The open program: its plain values, its undo history, whether it changed since
// it was opened or saved, and the controller type it is written for. Views follow
// its signals; code generation, the checks and the build read program().
class ProgramDocument : public QObject
{
    Q_OBJECT
public:
    explicit ProgramDocument(QObject *p_parent = nullptr);

    // The program as it is now: after a change of the items it is recorded anew
    // first, once; reading an unchanged program costs nothing more.
    const Program &program() const
    {
        if (m_stale)
            recordNow();
        return m_program;
    }
    // A whole new program (open, new file): the views rebuild from it.
    void resetProgram(Program p_program);
    // The program as the canvas holds it now; its type, name and variables stay the document's.
    void recordProgram(Program p_program);
    // What program() records from when the items changed: the program as the canvas shows it.
    void setRecorder(std::function<Program()> p_recorder) { m_recorder = std::move(p_recorder); }
    // The items changed: the next read records them. Cheap, and right to call more often than needed.
    void markStale() { m_stale = bool(m_recorder); }

    // Reads a project document; a refused one leaves everything as it was.
    bool open(const QByteArray &p_bytes, QString *p_error);
    QByteArray documentBytes(const QString &p_appName) const;

    // The name the program downloads under; the tool bar shows and edits it.
    QString programName() const { return m_program.programName.value_or(QString()); }
    void setProgramName(const QString &p_name);

    // The program's global variables, in the order they were made.
    const QVector<ProgramVariable> &variables() const { return m_variables; }
    QStringList variableNames() const;
    void setVariables(const QVector<ProgramVariable> &p_variables);
    // One variable at a time, as the undo commands edit the list. Adding appends a
    // name not yet in the list; renaming keeps the variable's C name and place. Each
    // returns whether the list changed.
    bool addVariable(const QString &p_name);
    bool removeVariable(const QString &p_name);
    // Announced by variableRenamed as well, for the blocks that name the variable.
    bool renameVariable(const QString &p_oldName, const QString &p_newName);

    int controllerType() const { return m_program.controllerType; }
    void setControllerType(int p_type);

    // The servo actions ("action.json") saved beside the program, as bytes.
    QByteArray actions() const { return m_actions; }
    void setActions(const QByteArray &p_actions) { m_actions = p_actions; }

    QUndoStack *undoStack() { return &m_undoStack; }
    // Changed since the last open, save or clear; some edits bypass the undo stack.
    bool isModified() const { return m_modified; }
    void setModified(bool p_modified);
    // After an open, a save or a clear: no history, nothing changed.
    void markClean();

signals:
    void programReset();
    void controllerTypeChanged(int p_type);
    void programNameChanged(const QString &p_name);
    void variablesChanged();
    void variableRenamed(const QString &p_oldName, const QString &p_newName);
    void modifiedChanged(bool p_modified);

private:
    void takeVariablesOfProgram();
    void recordNow() const;

    // Read through program() by const readers, recorded there when stale.
    mutable Program m_program;
    mutable bool m_stale = false;
    std::function<Program()> m_recorder;
    // Kept beside the program's names: a renamed variable keeps its C name.
    QVector<ProgramVariable> m_variables;
    QByteArray m_actions;
    QUndoStack m_undoStack;
    bool m_modified = false;
};
