#pragma once

#include "scriptcanvashooks.h"

#include <QPointF>

class BlockArgBase;

// The colour and LED pickers that open on the canvas. The pickers implement it; the
// canvas's own default opens and closes nothing.
class CanvasPickers
{
public:
    virtual ~CanvasPickers() = default;

    virtual void open(ScriptCanvasHooks::Picker, BlockArgBase *) {}
    virtual void closeEmotionPickers() {}
    virtual void closeSymbolPickers() {}
    // Every mouse release on the canvas, with the scene point of its press: pickers that
    // point lies outside of close.
    virtual void closeOnRelease(const QPointF &) {}
    // The canvas is about to clear its scene: close and forget every open picker.
    virtual void closeAll() {}
};
