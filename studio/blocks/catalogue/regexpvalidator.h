#pragma once

#include "basevalidator.h"

#include <QHash>
#include <QRegExp>

// The whole text must match the pattern; an empty text always passes.
class RegExpValidator : public BaseValidator
{
public:
    RegExpValidator(const QString &p_pattern, const QString &p_message);

    bool validate(const QString &p_text, ZVBlockBase *p_block) override;

private:
    QRegExp m_regExp;
    // Texts matched so far: a program repeats a few values in thousands of slots.
    QHash<QString, bool> m_matched;
};
