#pragma once

#include "program.h"

#include <QString>
#include <QVector>

// Where some blocks may stand, checked before a build: a loop break in the mouth of
// a loop (at any depth), a parameter reporter in the definition of a procedure that
// declares its name. Every such block gets a verdict, so views can mark and unmark.
class PlacementChecks
{
public:
    struct Verdict
    {
        QString blockId;
        bool placed = true;
    };

    static QVector<Verdict> loopBreaks(const Program &p_program);
    static QVector<Verdict> paramReporters(const Program &p_program);
    static bool allPlaced(const QVector<Verdict> &p_verdicts);

    static bool isLoop(const QString &p_opcode);
    static const QString &breakOpcode();
    static const QString &paramOpcode();
};
