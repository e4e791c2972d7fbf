/*
 * Counts, lists and measures the blocks of a whole program by asking each script's blocks about
 * their own subtrees.
 */
#include "program.h"

#include <algorithm>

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
    // The pointers lead into scripts itself, so changing a script can leave them dangling.
    std::vector<const ProgramBlock *> blocks;
    for (const ProgramScript &script : scripts)
        for (const ProgramBlock &block : script.blocks)
            block.collect(blocks);
    return blocks;
}

int Program::nesting() const
{
    int deepest = 0;
    for (const ProgramScript &script : scripts)
        deepest = std::max(deepest, ProgramBlock::nesting(script.blocks));
    return deepest;
}
