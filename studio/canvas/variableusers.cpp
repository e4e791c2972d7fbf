#include "variableusers.h"

#include "blockargbase.h"
#include "zvblockbase.h"

namespace {

bool isSetOrChange(const QString &p_opcode)
{
    return p_opcode == QLatin1String("setVar:to:") || p_opcode == QLatin1String("changeVar:by:");
}

} // namespace

QString VariableUsers::variableOf(const ZVBlockBase *p_block)
{
    if (p_block->opcode() == QLatin1String("readVariable"))
        return p_block->spec();
    if (isSetOrChange(p_block->opcode()))
        if (BlockArgBase *slot = p_block->argAt(0))
            return slot->value().toString();
    return QString();
}

QList<ZVBlockBase *> VariableUsers::find(const QList<ZVBlockBase *> &p_scripts, const QString &p_name)
{
    QList<ZVBlockBase *> users;
    for (ZVBlockBase *top : p_scripts) {
        ZVBlockBase::collectBlocks(top, [&](ZVBlockBase *p_block) {
            const bool uses = p_block->opcode() == QLatin1String("readVariable") || isSetOrChange(p_block->opcode());
            if (uses && variableOf(p_block) == p_name)
                users.append(p_block);
        });
    }
    return users;
}
