/*
 * Matches a text against a fixed pattern and remembers the outcome, which depends on the text
 * alone.
 */
#include "regexpvalidator.h"

RegExpValidator::RegExpValidator(const QString &p_pattern, const QString &p_message)
    : BaseValidator(p_message)
    , m_regExp(p_pattern, Qt::CaseSensitive, QRegExp::RegExp)
{
}

namespace {

constexpr int kMostMatched = 1024;

} // namespace

bool RegExpValidator::validate(const QString &p_text, ZVBlockBase *)
{
    if (p_text.isEmpty())
        return true;
    const auto it = m_matched.constFind(p_text);
    if (it != m_matched.constEnd())
        return it.value();
    // Dropping the whole cache at 1024 entries bounds its memory; forgotten texts are simply
    // matched again.
    if (m_matched.size() >= kMostMatched)
        m_matched.clear();
    const bool ok = m_regExp.exactMatch(p_text);
    m_matched.insert(p_text, ok);
    return ok;
}
