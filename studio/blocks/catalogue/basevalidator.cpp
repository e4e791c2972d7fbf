/*
 * Default behaviour of an argument rule: any dropped block is accepted, and the canvas is ignored
 * in favour of validate().
 */
#include "basevalidator.h"

BaseValidator::BaseValidator(const QString &p_message)
    : m_message(p_message)
{
}

BaseValidator::~BaseValidator() = default;

bool BaseValidator::acceptBlock(ZVBlockBase *)
{
    return true;
}

bool BaseValidator::validateOnCanvas(const QString &p_text, ZVBlockBase *p_block, const BlockCanvasView *)
{
    return validate(p_text, p_block);
}
