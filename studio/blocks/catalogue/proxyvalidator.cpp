#include "proxyvalidator.h"

#include <utility>

ProxyValidator::ProxyValidator(Check p_check, const QString &p_message)
    : BaseValidator(p_message)
    , m_check(std::move(p_check))
{
}

bool ProxyValidator::validate(const QString &p_text, ZVBlockBase *p_block)
{
    return !m_check || m_check(p_text, p_block);
}
