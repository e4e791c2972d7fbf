#include "program.h"

int Program::blockCount() const
{
    int count = 0;
    for (const ProgramScript &script : scripts)
        for (const ProgramBlock &block : script.blocks)
            count += block.blockCount();
    return count;
}

std::vector<const ProgramBlock *> Program::allBlocks() const
{
    std::vector<const ProgramBlock *> blocks;
    for (const ProgramScript &script : scripts)
        for (const ProgramBlock &block : script.blocks)
            block.collect(blocks);
    return blocks;
}
