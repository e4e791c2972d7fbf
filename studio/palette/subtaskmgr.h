#pragma once

#include "taskrules.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class ScriptsPane;
class ZVBlockBase;
struct Program;

// The rules that tie parallel-task hats to the task functions of a built program.
class SubtaskMgr : public QObject
{
    Q_OBJECT
public:
    static SubtaskMgr *instance();

    static constexpr int kMaxNewTasks = TaskRules::kMaxNewTasks;
    static constexpr int kMaxTaskCount = TaskRules::kMaxTaskCount;

    bool isSubtaskHat(const QString &p_opcode) const;
    static QString taskFunctionName(const QString &p_opcode);
    QMap<QString, ZVBlockBase *> subtaskHatScripts() const;
    QList<ZVBlockBase *> subtaskScripts() const;
    int taskCount() const;
    // The same for a program's scripts.
    static int taskCountOf(const Program &p_program);
    int usedTaskNames(const QString &p_program) const;
    QString nextFreeSubtaskName() const;
    void addSubtaskScript();
    void animateNewScript(const QString &p_opcode);

    // The canvas whose program holds the tasks; whoever builds the palette gives it.
    void setCanvas(ScriptsPane *p_canvas);

    // The number of a hat opcode ("sub_task_12" gives 12); 0 when it has none.
    int taskNumber(const QString &p_opcode) const;

public slots:
    void onAnimationfinished();

private:
    SubtaskMgr();

    QStringList topOpcodes() const;
    static int taskCountFor(const QStringList &p_topOpcodes);

    QPointer<ScriptsPane> m_canvas;
};
