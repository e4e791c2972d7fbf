#pragma once

#include "canvaspickers.h"

// The colour and LED pickers as a canvas opens and closes them; whoever builds the
// canvas gives it one.
class PickerWiring : public CanvasPickers
{
public:
    void open(ScriptCanvasHooks::Picker p_picker, BlockArgBase *p_slot) override;
    void closeEmotionPickers() override;
    void closeSymbolPickers() override;
    void closeOnRelease(const QPointF &p_scenePos) override;
    void closeAll() override;
};
