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
