#pragma once

#include "basevalidator.h"

// At most m_maxLength UTF-16 code units.
class CharLenValidator : public BaseValidator
{
public:
    CharLenValidator(int p_maxLength, const QString &p_message);

    bool validate(const QString &p_text, ZVBlockBase *p_block) override;

private:
    qint32 m_maxLength;
};
