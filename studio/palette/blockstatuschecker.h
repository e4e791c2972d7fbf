#pragma once

#include <QList>
#include <QObject>

class ZVBlockBase;

// Runs the program's placement checks (loop breaks in loop bodies, parameter
// reporters in the definition that declares them) over the given scripts; offenders flash.
class BlockStatusChecker : public QObject
{
    Q_OBJECT
public:
    explicit BlockStatusChecker(QObject *p_parent = nullptr) : QObject(p_parent) {}

    bool check(const QList<ZVBlockBase *> &p_scripts);
    bool checkLoopBreaks(const QList<ZVBlockBase *> &p_scripts);
    bool checkParamReporters(const QList<ZVBlockBase *> &p_scripts);
};
