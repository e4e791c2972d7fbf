#pragma once

#include "basevalidator.h"

// Refuses every dropped block; never stops typing.
class DenyBlockValidator : public BaseValidator
{
public:
    DenyBlockValidator();

    bool acceptBlock(ZVBlockBase *p_block) override;
    bool validate(const QString &p_text, ZVBlockBase *p_block) override;
};
