/*
 * Turns block scripts into a Program, runs the placement checks on it and shows each verdict on
 * its block: a misplaced block is animated, a placed one has its animation stopped. A check
 * returns true when its verdicts are all placed.
 */
#include "blockstatuschecker.h"

#include "placementchecks.h"
#include "programitems.h"
#include "zvblockbase.h"

namespace {

Program programOf(const QList<ZVBlockBase *> &p_scripts)
{
    Program program;
    // Null entries in the list are skipped.
    for (ZVBlockBase *top : p_scripts)
        if (top)
            program.scripts.append(ProgramItems::scriptOf(top));
    return program;
}

bool mark(const QVector<PlacementChecks::Verdict> &p_verdicts)
{
    for (const PlacementChecks::Verdict &verdict : p_verdicts) {
        ZVBlockBase *block = ZVBlockBase::blockById(verdict.blockId);
        // A verdict whose id finds no block cannot be shown, but it still counts in the result.
        if (!block)
            continue;
        if (verdict.placed)
            block->stopAnimation();
        else
            block->startAnimation();
    }
    return PlacementChecks::allPlaced(p_verdicts);
}

} // namespace

bool BlockStatusChecker::check(const QList<ZVBlockBase *> &p_scripts)
{
    return checkProgram(programOf(p_scripts));
}

bool BlockStatusChecker::checkLoopBreaks(const QList<ZVBlockBase *> &p_scripts)
{
    return checkLoopBreaksOf(programOf(p_scripts));
}

bool BlockStatusChecker::checkParamReporters(const QList<ZVBlockBase *> &p_scripts)
{
    return checkParamReportersOf(programOf(p_scripts));
}

bool BlockStatusChecker::checkProgram(const Program &p_program)
{
    // Both checks run before the && so that a failure in the first does not leave the blocks of
    // the second unmarked.
    const bool params = mark(PlacementChecks::paramReporters(p_program));
    const bool breaks = mark(PlacementChecks::loopBreaks(p_program));
    return params && breaks;
}

bool BlockStatusChecker::checkLoopBreaksOf(const Program &p_program)
{
    return mark(PlacementChecks::loopBreaks(p_program));
}

bool BlockStatusChecker::checkParamReportersOf(const Program &p_program)
{
    return mark(PlacementChecks::paramReporters(p_program));
}
