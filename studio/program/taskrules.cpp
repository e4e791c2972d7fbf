/*
 * Maps the top opcodes of scripts to task numbers, function names and a task count. For opcodes
 * the work rests on one test: an opcode is a hat only when its number, written back, gives the
 * same text. Repeated hats are dropped before anything is counted, sorted or searched. No function
 * changes shared state, so they can be called in any order.
 */
#include "taskrules.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

const QString &hatPrefix()
{
    static const QString prefix = QStringLiteral("sub_task_");
    return prefix;
}

QSet<QString> distinctHats(const QStringList &p_topOpcodes)
{
    QSet<QString> hats;
    for (const QString &opcode : p_topOpcodes)
        if (TaskRules::isTaskHat(opcode))
            hats.insert(opcode);
    return hats;
}

} // namespace

QString TaskRules::hatOpcode(int p_number)
{
    return hatPrefix() + QString::number(p_number);
}

bool TaskRules::isTaskHat(const QString &p_opcode)
{
    const int number = taskNumber(p_opcode);
    // Writing the number back refuses other spellings: "sub_task_03" gives 3, but hatOpcode(3) is
    // "sub_task_3".
    return number >= 1 && number <= kHatCount && p_opcode == hatOpcode(number);
}

int TaskRules::taskNumber(const QString &p_opcode)
{
    if (!p_opcode.startsWith(hatPrefix()))
        return 0;
    // toInt() gives 0 for a text that is no number, so "sub_task_x" ends like a foreign opcode.
    // The range is left to isTaskHat(): "sub_task_99" gives 99 here.
    return p_opcode.mid(hatPrefix().size()).toInt();
}

QString TaskRules::taskFunctionName(const QString &p_opcode)
{
    if (!isTaskHat(p_opcode))
        return QString();
    return QStringLiteral("user_task%1").arg(taskNumber(p_opcode));
}

QStringList TaskRules::taskHats(const QStringList &p_topOpcodes)
{
    const QSet<QString> hats = distinctHats(p_topOpcodes);
    QStringList ordered(hats.cbegin(), hats.cend());
    // A QSet has no fixed order. Sorting by number, not by text, puts "sub_task_2" before
    // "sub_task_10".
    std::sort(ordered.begin(), ordered.end(),
              [](const QString &p_a, const QString &p_b) { return taskNumber(p_a) < taskNumber(p_b); });
    return ordered;
}

int TaskRules::taskCount(const QStringList &p_topOpcodes, bool p_hasEventScript)
{
    int highest = 0;
    for (const QString &opcode : distinctHats(p_topOpcodes))
        highest = std::max(highest, taskNumber(opcode));
    // The highest number decides, not how many hats there are: hats 2 and 5 give 5, and hat 12
    // gives 8.
    if (highest != 0)
        return std::clamp(highest, 0, kMaxTaskCount);
    return p_hasEventScript ? 1 : 0;
}

int TaskRules::usedTaskNames(const QString &p_program)
{
    // Every whole-word user_taskN counts: "user_task12" is task 12, not task 1.
    static const QRegularExpression name(QStringLiteral("\\buser_task(\\d+)\\b"));
    int highest = 0;
    auto matches = name.globalMatch(p_program);
    while (matches.hasNext()) {
        // Digits too long for an int convert to 0 and then fail the range test.
        const int number = matches.next().captured(1).toInt();
        if (number >= 1 && number <= kHatCount)
            highest = std::max(highest, number);
    }
    return std::clamp(highest, 0, kMaxTaskCount);
}

QString TaskRules::nextFreeHat(const QStringList &p_topOpcodes)
{
    const QSet<QString> hats = distinctHats(p_topOpcodes);
    if (hats.size() >= kMaxNewTasks)
        return QString();
    // Gaps are filled from below: with hats 2 and 4 in use, the next is 3.
    for (int n = kFirstNewTask; n <= kMaxTaskCount; ++n)
        if (!hats.contains(hatOpcode(n)))
            return hatOpcode(n);
    return QString();
}
