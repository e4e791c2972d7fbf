#include "programblock.h"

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
