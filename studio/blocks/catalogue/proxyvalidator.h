#pragma once

#include "basevalidator.h"

#include <functional>

// A rule given as a callable, for checks that need the program's live views.
class ProxyValidator : public BaseValidator
{
public:
    using Check = std::function<bool(const QString &, ZVBlockBase *)>;

    ProxyValidator(Check p_check, const QString &p_message);

    bool validate(const QString &p_text, ZVBlockBase *p_block) override;

private:
    Check m_check;
};
