#pragma once

#include <QList>
#include <QObject>

class ZVBlockBase;
struct Program;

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
    // The same over a program read from a document; the blocks that flash are found by id.
    bool checkProgram(const Program &p_program);
    bool checkLoopBreaksOf(const Program &p_program);
    bool checkParamReportersOf(const Program &p_program);
};
