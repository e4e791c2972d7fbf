#pragma once

class BlockKeyView;
class ZVBlockBase;

// What the argument rules ask of the script canvas a slot lies on: is a block one of
// the program's blocks (in the canvas's scene) rather than one shown elsewhere, and
// the canvas's own debug view and chart bar (null while it has none).
class BlockCanvasView
{
public:
    virtual ~BlockCanvasView() = default;
    virtual bool containsBlock(const ZVBlockBase *p_block) const = 0;
    virtual BlockKeyView *debugViewKeys() const = 0;
    virtual BlockKeyView *chartBarNames() const = 0;
};
