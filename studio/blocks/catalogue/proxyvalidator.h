#pragma once

#include "basevalidator.h"

#include <functional>

// A rule given as a callable, for checks that need the live views of the slot's canvas.
class ProxyValidator : public BaseValidator
{
public:
    // The canvas is null for a slot on no canvas.
    using Check = std::function<bool(const QString &, ZVBlockBase *, const BlockCanvasView *)>;

    ProxyValidator(Check p_check, const QString &p_message);

    // As for a slot on no canvas.
    bool validate(const QString &p_text, ZVBlockBase *p_block) override;
    bool validateOnCanvas(const QString &p_text, ZVBlockBase *p_block, const BlockCanvasView *p_canvas) override;

private:
    Check m_check;
};
