#pragma once

#include <QList>
#include <QRectF>

#include <functional>
#include <vector>

class ZVBlockBase;

// Walks and links the blocks of a script: the chain of next blocks, the holders above
// a block, the blocks of a stack in pre-order and the rectangle a stack covers.
class BlockChain
{
public:
    // The last block of the next-block chain from p_block.
    static ZVBlockBase *bottom(ZVBlockBase *p_block);
    // The outermost block holding p_block (p_block when no block holds it).
    static ZVBlockBase *top(ZVBlockBase *p_block);
    // The first holder that is not a reporter, else the outermost holder.
    static ZVBlockBase *enclosing(ZVBlockBase *p_block);

    static QRectF stackSceneRect(const ZVBlockBase *p_block);
    static QRectF stackRect(const ZVBlockBase *p_block);

    // p_block, the reporters in its arguments, its mouths and its next block, in pre-order.
    static void collect(ZVBlockBase *p_block, const std::function<void(ZVBlockBase *)> &p_f);
    static QList<ZVBlockBase *> collectAll(const QList<ZVBlockBase *> &p_tops);

    // Sets the block below without laying the stack out again (for a stack being read).
    static void linkBelow(ZVBlockBase *p_block, ZVBlockBase *p_below);
    // Hangs fresh blocks without parents one below the other and lays the stack out,
    // at a cost that grows with its length alone. With p_hang false the blocks are
    // linked and laid out but left without parents, for a canvas that takes them into
    // its scene one by one and hangs them there (a stack with free code is hung all
    // the same: its code's head looks at the block it hangs under).
    static void linkFreshStack(const std::vector<ZVBlockBase *> &p_blocks, bool p_hang = true);
    // Deletes the blocks hanging below p_block without a call per block on the stack.
    static void deleteBelow(ZVBlockBase *p_block);
};
