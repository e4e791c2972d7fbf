#pragma once

class ZVBlockBase;

// A block's links into its script: the block below it and the first blocks of its two
// mouths, all child items of the block. BlockChain and BlockPlacement change them.
class BlockLinks
{
public:
    ZVBlockBase *nextBlock() const { return m_nextBlock; }
    ZVBlockBase *subStack1() const { return m_subStack1; }
    ZVBlockBase *subStack2() const { return m_subStack2; }

protected:
    ZVBlockBase *m_nextBlock = nullptr;
    ZVBlockBase *m_subStack1 = nullptr;
    ZVBlockBase *m_subStack2 = nullptr;
};
