#include "blockstatuschecker.h"

#include "blockids.h"
#include "zvblockbase.h"

#include <QSet>

namespace {

const QSet<QString> &loopOpcodes()
{
    static const QSet<QString> loops = {blockOpcode(303), blockOpcode(301), blockOpcode(302), blockOpcode(308)};
    return loops;
}

QList<ZVBlockBase *> blocksWithOpcode(ZVBlockBase *p_top, const QString &p_opcode)
{
    QList<ZVBlockBase *> found;
    ZVBlockBase::collectBlocks(p_top, [&](ZVBlockBase *p_block) {
        if (p_block->m_opcode == p_opcode)
            found.append(p_block);
    });
    return found;
}

void mark(ZVBlockBase *p_block, bool p_bad)
{
    if (p_bad)
        p_block->startAnimation();
    else
        p_block->stopAnimation();
}

} // namespace

bool BlockStatusChecker::check(const QList<ZVBlockBase *> &p_scripts)
{
    const bool params = checkParamReporters(p_scripts);
    const bool breaks = checkLoopBreaks(p_scripts);
    return params && breaks;
}

bool BlockStatusChecker::checkLoopBreaks(const QList<ZVBlockBase *> &p_scripts)
{
    const QString breakOpcode = blockOpcode(304);
    bool ok = true;
    for (ZVBlockBase *top : p_scripts) {
        for (ZVBlockBase *block : blocksWithOpcode(top, breakOpcode)) {
            const bool inside = isInsideLoop(block);
            mark(block, !inside);
            ok = ok && inside;
        }
    }
    return ok;
}

bool BlockStatusChecker::isInsideLoop(ZVBlockBase *p_block)
{
    ZVBlockBase *child = p_block;
    while (true) {
        auto *parent = dynamic_cast<ZVBlockBase *>(child->parentItem());
        if (!parent)
            return false;
        if (loopOpcodes().contains(parent->m_opcode) && parent->m_subStack1 == child)
            return true;
        child = parent;
    }
}

bool BlockStatusChecker::checkParamReporters(const QList<ZVBlockBase *> &p_scripts)
{
    const QString paramOpcode = blockOpcode(2);
    bool ok = true;
    for (ZVBlockBase *top : p_scripts) {
        const QList<ZVBlockBase *> reporters = blocksWithOpcode(top, paramOpcode);
        const bool inDefinition = top->m_opcode == QLatin1String("procDef");
        for (ZVBlockBase *reporter : reporters) {
            const bool declared = inDefinition && top->m_paramNames.contains(reporter->m_spec);
            mark(reporter, !declared);
            ok = ok && declared;
        }
    }
    return ok;
}
