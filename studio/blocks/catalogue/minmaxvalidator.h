#pragma once

#include "basevalidator.h"

// Numeric range with inclusive bounds. Kind 1 compares integers; kind 2 compares
// single-precision decimals, with the bounds widened by 1e-5.
class MinMaxValidator : public BaseValidator
{
public:
    enum Kind { Integer = 1, Decimal = 2 };

    MinMaxValidator(int p_min, int p_max, const QString &p_message, int p_kind);

    bool validate(const QString &p_text, ZVBlockBase *p_block) override;

private:
    qint32 m_min;
    qint32 m_max;
    qint32 m_kind;
};
