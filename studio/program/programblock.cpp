#include "programblock.h"

#include <algorithm>

int ProgramBlock::blockCount() const
{
    int count = 1;
    for (const ProgramElement &element : elements)
        for (const ProgramBlock &block : element.blocks)
            count += block.blockCount();
    return count;
}

void ProgramBlock::collect(std::vector<const ProgramBlock *> &p_out) const
{
    p_out.push_back(this);
    for (const ProgramElement &element : elements)
        for (const ProgramBlock &block : element.blocks)
            block.collect(p_out);
}

int ProgramBlock::nesting(const ProgramStack &p_stack)
{
    // A document's arrays nest no deeper than its reader allows: the calls for mouths
    // and slots are few; the blocks of a stack are counted without one.
    int deepest = int(p_stack.size());
    for (size_t i = 0; i < p_stack.size(); ++i)
        for (const ProgramElement &element : p_stack[i].elements)
            if (!element.blocks.empty())
                deepest = std::max(deepest, int(i) + 1 + nesting(element.blocks));
    return deepest;
}
