#pragma once

class QGraphicsView;
class ZVBlockBase;

// Where a joined or loosed block goes: above a stack, into a mouth, beside a block.
class BlockPlacement
{
public:
    // p_stackTop's stack joins above p_block, which stays where it was.
    static void putAbove(ZVBlockBase *p_block, ZVBlockBase *p_stackTop);
    // p_block (with what follows it) goes into the first mouth of p_cBlock, which takes
    // its place.
    static void wrapIn(ZVBlockBase *p_block, ZVBlockBase *p_cBlock);
    // Puts a loose block on the canvas beside p_beside, centred on its height.
    static void placeBeside(ZVBlockBase *p_beside, ZVBlockBase *p_loose, QGraphicsView *p_canvas);
};
