#include "regexpvalidator.h"

RegExpValidator::RegExpValidator(const QString &p_pattern, const QString &p_message)
    : BaseValidator(p_message)
    , m_regExp(p_pattern, Qt::CaseSensitive, QRegExp::RegExp)
{
}

bool RegExpValidator::validate(const QString &p_text, ZVBlockBase *)
{
    return p_text.isEmpty() || m_regExp.exactMatch(p_text);
}
