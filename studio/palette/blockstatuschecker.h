#pragma once

#include <QList>
#include <QObject>

class ZVBlockBase;

// Checks that loop breaks sit in loop bodies and parameter reporters in the
// definition of a procedure that declares them; offenders flash.
class BlockStatusChecker : public QObject
{
    Q_OBJECT
public:
    explicit BlockStatusChecker(QObject *p_parent = nullptr) : QObject(p_parent) {}

    bool check(const QList<ZVBlockBase *> &p_scripts);
    bool checkLoopBreaks(const QList<ZVBlockBase *> &p_scripts);
    bool checkParamReporters(const QList<ZVBlockBase *> &p_scripts);
    bool isInsideLoop(ZVBlockBase *p_block);
};
