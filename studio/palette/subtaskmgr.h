#pragma once

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

class ZVBlockBase;

// The rules that tie parallel-task hats to the task functions of a built program.
class SubtaskMgr : public QObject
{
    Q_OBJECT
public:
    static SubtaskMgr *instance();

    static constexpr int kMaxNewTasks = 7;
    static constexpr int kMaxTaskCount = 8;

    bool isSubtaskHat(const QString &p_opcode) const;
    static QString taskFunctionName(const QString &p_opcode);
    QMap<QString, ZVBlockBase *> subtaskHatScripts() const;
    QList<ZVBlockBase *> subtaskScripts() const;
    int taskCount() const;
    int usedTaskNames(const QString &p_program) const;
    QString nextFreeSubtaskName() const;
    void addSubtaskScript();
    void animateNewScript(const QString &p_opcode);

    // The number of a hat opcode ("sub_task_12" gives 12); 0 when it has none.
    int taskNumber(const QString &p_opcode) const;

public slots:
    void onAnimationfinished();

private:
    SubtaskMgr();

    QSet<QString> m_hats;
    QMap<QString, QString> m_functionNames;
    QString m_prefix;
};
