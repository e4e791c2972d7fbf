#include "blockchain.h"

#include "rawcode.h"
#include "zvblockbase.h"

#include <algorithm>

ZVBlockBase *BlockChain::bottom(ZVBlockBase *p_block)
{
    ZVBlockBase *block = p_block;
    while (block->m_nextBlock)
        block = block->m_nextBlock;
    return block;
}

ZVBlockBase *BlockChain::top(ZVBlockBase *p_block)
{
    ZVBlockBase *block = p_block;
    while (auto *parent = dynamic_cast<ZVBlockBase *>(block->parentItem()))
        block = parent;
    return block;
}

ZVBlockBase *BlockChain::enclosing(ZVBlockBase *p_block)
{
    ZVBlockBase *block = p_block;
    while (auto *parent = dynamic_cast<ZVBlockBase *>(block->parentItem())) {
        block = parent;
        if (!block->m_isReporter)
            return block;
    }
    return block;
}

QRectF BlockChain::stackSceneRect(const ZVBlockBase *p_block)
{
    QRectF rect = p_block->sceneBoundingRect();
    for (QGraphicsItem *item : p_block->m_argItems)
        rect |= item->sceneBoundingRect();
    for (ZVBlockBase *child : {p_block->m_subStack1, p_block->m_subStack2, p_block->m_nextBlock})
        if (child)
            rect |= stackSceneRect(child);
    return rect;
}

QRectF BlockChain::stackRect(const ZVBlockBase *p_block)
{
    QRectF rect(QPointF(0, 0), p_block->boundingRect().size());
    for (QGraphicsItem *item : p_block->m_argItems)
        rect |= QRectF(item->pos(), item->boundingRect().size());
    for (ZVBlockBase *child : {p_block->m_subStack1, p_block->m_subStack2, p_block->m_nextBlock})
        if (child)
            rect |= stackRect(child);
    return QRectF(p_block->pos(), rect.size());
}

void BlockChain::collect(ZVBlockBase *p_block, const std::function<void(ZVBlockBase *)> &p_f)
{
    if (!p_block)
        return;
    p_f(p_block);
    for (QGraphicsItem *item : qAsConst(p_block->m_argItems))
        if (item->type() == ZVBlockBase::Type)
            collect(static_cast<ZVBlockBase *>(item), p_f);
    collect(p_block->m_subStack1, p_f);
    collect(p_block->m_subStack2, p_f);
    collect(p_block->m_nextBlock, p_f);
}

namespace {

// collect into a list, in the same order.
void appendBlocks(ZVBlockBase *p_block, QList<ZVBlockBase *> &p_blocks)
{
    for (; p_block; p_block = p_block->nextBlock()) {
        p_blocks << p_block;
        for (QGraphicsItem *item : p_block->args())
            if (item->type() == ZVBlockBase::Type)
                appendBlocks(static_cast<ZVBlockBase *>(item), p_blocks);
        appendBlocks(p_block->subStack1(), p_blocks);
        appendBlocks(p_block->subStack2(), p_blocks);
    }
}

} // namespace

QList<ZVBlockBase *> BlockChain::collectAll(const QList<ZVBlockBase *> &p_tops)
{
    QList<ZVBlockBase *> blocks;
    for (ZVBlockBase *top : p_tops)
        appendBlocks(top, blocks);
    return blocks;
}

void BlockChain::linkBelow(ZVBlockBase *p_block, ZVBlockBase *p_below)
{
    p_block->m_nextBlock = p_below;
    p_below->setParentItem(p_block);
}

void BlockChain::linkFreshStack(const std::vector<ZVBlockBase *> &p_blocks, bool p_hang)
{
    if (p_blocks.empty())
        return;
    for (size_t i = 1; i < p_blocks.size(); ++i)
        p_blocks[i - 1]->m_nextBlock = p_blocks[i];
    // Laid out before the blocks hang under each other: a block's repaint and every
    // block put under another look at each block above it.
    p_blocks.front()->fixStackLayout();
    const auto isFreeCode = [](const ZVBlockBase *p_block) {
        return p_block->m_opcode == QLatin1String("proc_code");
    };
    if (!p_hang && std::none_of(p_blocks.cbegin(), p_blocks.cend(), isFreeCode))
        return;
    bool freeCode = false;
    for (size_t i = p_blocks.size() - 1; i > 0; --i)
        p_blocks[i]->setParentItem(p_blocks[i - 1]);
    for (ZVBlockBase *block : p_blocks) {
        if (!isFreeCode(block))
            continue;
        // A free-code block's function head follows the blocks above and below it.
        if (auto *code = dynamic_cast<RawCode *>(block->m_parts.value(0)))
            code->updateHeader();
        freeCode = true;
    }
    if (freeCode)
        p_blocks.front()->fixStackLayout();
}

void BlockChain::deleteBelow(ZVBlockBase *p_block)
{
    // Each block of a stack is a child of the one above: the item tree would delete
    // them nested one call deep per block, each looking up all the blocks above it.
    // They go one at a time instead, each loosed from the one above it first.
    // Only a block still among the children is taken: the link may name one gone already.
    ZVBlockBase *below = p_block->m_nextBlock;
    p_block->m_nextBlock = nullptr;
    if (!below || !p_block->childItems().contains(below))
        return;
    while (below) {
        ZVBlockBase *next = below->m_nextBlock;
        below->m_nextBlock = nullptr;
        if (next && below->childItems().contains(next))
            next->setParentItem(nullptr);
        else
            next = nullptr;
        delete below;
        below = next;
    }
}
