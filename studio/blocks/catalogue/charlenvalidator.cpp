/*
 * Compares the text's size with the limit, inclusively: with a limit of 3, "abc" passes and "abcd"
 * fails.
 */
#include "charlenvalidator.h"

CharLenValidator::CharLenValidator(int p_maxLength, const QString &p_message)
    : BaseValidator(p_message)
    , m_maxLength(p_maxLength)
{
}

bool CharLenValidator::validate(const QString &p_text, ZVBlockBase *)
{
    return p_text.size() <= m_maxLength;
}
