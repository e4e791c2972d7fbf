#include "programdocument.h"

#include "projectarchive.h"
#include "projectformat.h"

ProgramDocument::ProgramDocument(QObject *p_parent)
    : QObject(p_parent), m_actions(ProjectArchive::newActionDocument())
{
}

void ProgramDocument::resetProgram(Program p_program)
{
    const int type = p_program.controllerType;
    const bool typeChanged = type != m_program.controllerType;
    const QString oldName = programName();
    m_program = std::move(p_program);
    // The new program is the truth: the items of the old one are not recorded over it.
    m_stale = false;
    takeVariablesOfProgram();
    emit programReset();
    if (typeChanged)
        emit controllerTypeChanged(type);
    if (programName() != oldName)
        emit programNameChanged(programName());
}

void ProgramDocument::recordProgram(Program p_program)
{
    // The type has one owner: this document, changed through setControllerType.
    p_program.controllerType = m_program.controllerType;
    // A record that names no program keeps the document's name.
    if (!p_program.programName)
        p_program.programName = m_program.programName;
    // The variables are the document's own; a record holds their names as written.
    p_program.variables = QJsonArray::fromStringList(variableNames());
    const QString oldName = programName();
    m_program = std::move(p_program);
    if (programName() != oldName)
        emit programNameChanged(programName());
}

void ProgramDocument::recordNow() const
{
    // Cleared first: a read while recording takes what is there, and a change
    // announced meanwhile marks it stale again.
    m_stale = false;
    if (m_recorder)
        const_cast<ProgramDocument *>(this)->recordProgram(m_recorder());
}

bool ProgramDocument::open(const QByteArray &p_bytes, QString *p_error)
{
    Program program;
    if (!ProjectFormat::read(p_bytes, program, p_error))
        return false;
    resetProgram(std::move(program));
    return true;
}

QByteArray ProgramDocument::documentBytes(const QString &p_appName) const
{
    return ProjectFormat::write(program(), p_appName);
}

void ProgramDocument::setProgramName(const QString &p_name)
{
    if (m_program.programName && *m_program.programName == p_name)
        return;
    m_program.programName = p_name;
    emit programNameChanged(p_name);
}

QStringList ProgramDocument::variableNames() const
{
    QStringList names;
    names.reserve(m_variables.size());
    for (const ProgramVariable &variable : m_variables)
        names.append(variable.name);
    return names;
}

void ProgramDocument::setVariables(const QVector<ProgramVariable> &p_variables)
{
    if (p_variables == m_variables)
        return;
    m_variables = p_variables;
    m_program.variables = QJsonArray::fromStringList(variableNames());
    emit variablesChanged();
}

bool ProgramDocument::addVariable(const QString &p_name)
{
    if (variableNames().contains(p_name))
        return false;
    QVector<ProgramVariable> variables = m_variables;
    variables.append(ProgramVariable::named(p_name));
    setVariables(variables);
    return true;
}

bool ProgramDocument::removeVariable(const QString &p_name)
{
    const int index = variableNames().indexOf(p_name);
    if (index < 0)
        return false;
    QVector<ProgramVariable> variables = m_variables;
    variables.removeAt(index);
    setVariables(variables);
    return true;
}

bool ProgramDocument::renameVariable(const QString &p_oldName, const QString &p_newName)
{
    const QStringList names = variableNames();
    const int index = names.indexOf(p_oldName);
    if (index < 0 || names.contains(p_newName))
        return false;
    QVector<ProgramVariable> variables = m_variables;
    variables[index].name = p_newName;
    setVariables(variables);
    emit variableRenamed(p_oldName, p_newName);
    return true;
}

void ProgramDocument::takeVariablesOfProgram()
{
    m_variables.clear();
    for (const QJsonValue &value : qAsConst(m_program.variables))
        m_variables.append(ProgramVariable::named(value.toString()));
}

void ProgramDocument::setControllerType(int p_type)
{
    if (p_type == m_program.controllerType)
        return;
    m_program.controllerType = p_type;
    emit controllerTypeChanged(p_type);
}

void ProgramDocument::setModified(bool p_modified)
{
    // An edit that marks the program modified has changed what the items hold.
    if (p_modified)
        markStale();
    if (p_modified == m_modified)
        return;
    m_modified = p_modified;
    emit modifiedChanged(p_modified);
}

void ProgramDocument::markClean()
{
    m_undoStack.clear();
    setModified(false);
}
