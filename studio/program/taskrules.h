#pragma once

#include <QString>
#include <QStringList>

// The rules that tie parallel-task hats to the task functions of a built program,
// over the top opcodes of a program's scripts in canvas order.
class TaskRules
{
public:
    // Hats "sub_task_1" ... "sub_task_15" name the functions "user_task1" ... "user_task15".
    static constexpr int kHatCount = 15;
    // New tasks take the numbers 2 to 8; task 1 is the event task.
    static constexpr int kFirstNewTask = 2;
    static constexpr int kMaxNewTasks = 7;
    // A build starts at most this many tasks.
    static constexpr int kMaxTaskCount = 8;

    static QString hatOpcode(int p_number);
    static bool isTaskHat(const QString &p_opcode);
    // The number of a hat opcode ("sub_task_12" gives 12); 0 when it has none.
    static int taskNumber(const QString &p_opcode);
    // Empty for an opcode that is not a task hat.
    static QString taskFunctionName(const QString &p_opcode);

    // The distinct task hats among the tops, ordered by task number.
    static QStringList taskHats(const QStringList &p_topOpcodes);
    // The tasks a build starts: the highest hat number (at most 8), else 1 when an
    // event hat starts a script (p_hasEventScript), else 0.
    static int taskCount(const QStringList &p_topOpcodes, bool p_hasEventScript);
    // The task count of a C program text the user edits directly.
    static int usedTaskNames(const QString &p_program);
    // The hat of the next new task; empty when the limit is reached.
    static QString nextFreeHat(const QStringList &p_topOpcodes);
};
