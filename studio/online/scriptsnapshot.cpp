#include "scriptsnapshot.h"

#include "blockargbase.h"
#include "blockids.h"
#include "scriptprogram.h"
#include "zvblockbase.h"

namespace {

class Copier
{
public:
    explicit Copier(ScriptProgram &p_program) : m_program(p_program) {}

    // A block and its successors; the chain is walked without recursion.
    const ScriptBlock *copyStack(const ZVBlockBase *p_first)
    {
        const ScriptBlock *head = nullptr;
        ScriptBlock *previous = nullptr;
        for (const ZVBlockBase *item = p_first; item; item = item->m_nextBlock) {
            ScriptBlock *block = copyBlock(item);
            if (previous)
                previous->next = block;
            else
                head = block;
            previous = block;
        }
        return head;
    }

private:
    ScriptBlock *copyBlock(const ZVBlockBase *p_item)
    {
        ScriptBlock *block = m_program.newBlock(p_item->m_opcode, ScriptProgram::kIdFromOpcode, p_item->m_spec);
        block->paramNames = p_item->m_paramNames;
        block->source = const_cast<ZVBlockBase *>(p_item);
        for (int index = 0; index < p_item->m_argItems.size(); ++index) {
            QGraphicsItem *argItem = p_item->m_argItems.at(index);
            QGraphicsObject *object = argItem ? argItem->toGraphicsObject() : nullptr;
            const QString token = p_item->argValueText(index);
            if (auto *reporter = qobject_cast<ZVBlockBase *>(object)) {
                ScriptBlock *nested = copyBlock(reporter);
                m_program.addReporter(block, nested, token);
            } else if (auto *slot = qobject_cast<BlockArgBase *>(object)) {
                m_program.addLiteral(block, slot->m_kind, slot->m_value, slot->m_menuName, token);
            } else {
                m_program.addEmptyArg(block);
            }
        }
        block->subStack1 = copyStack(p_item->m_subStack1);
        block->subStack2 = copyStack(p_item->m_subStack2);
        return block;
    }

    ScriptProgram &m_program;
};

}  // namespace

std::shared_ptr<const ScriptProgram> ScriptSnapshot::build(const QList<ZVBlockBase *> &p_tops,
                                                           const QSet<int> &p_hatIds)
{
    auto program = std::make_shared<ScriptProgram>();
    Copier copier(*program);
    for (const ZVBlockBase *top : p_tops) {
        if (!top)
            continue;
        const bool wanted = top->m_opcode == QLatin1String("procDef") || p_hatIds.contains(blockId(top->m_opcode));
        if (wanted)
            program->addTop(copier.copyStack(top));
    }
    return program;
}
