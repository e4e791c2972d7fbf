#pragma once

class ZVBlockBase;

// What the argument rules ask of the script canvas: is a block one of the
// program's blocks (in the canvas's scene) rather than one shown elsewhere?
class BlockCanvasView
{
public:
    virtual ~BlockCanvasView() = default;
    virtual bool containsBlock(const ZVBlockBase *p_block) const = 0;
};
