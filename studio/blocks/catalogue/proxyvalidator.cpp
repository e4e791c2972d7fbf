/*
 * Sends both entry points through one stored callable.
 */
#include "proxyvalidator.h"

#include <utility>

ProxyValidator::ProxyValidator(Check p_check, const QString &p_message)
    : BaseValidator(p_message)
    , m_check(std::move(p_check))
{
}

bool ProxyValidator::validate(const QString &p_text, ZVBlockBase *p_block)
{
    return validateOnCanvas(p_text, p_block, nullptr);
}

bool ProxyValidator::validateOnCanvas(const QString &p_text, ZVBlockBase *p_block, const BlockCanvasView *p_canvas)
{
    // Without a callable every text passes; the test comes first because calling an empty
    // std::function throws.
    return !m_check || m_check(p_text, p_block, p_canvas);
}
