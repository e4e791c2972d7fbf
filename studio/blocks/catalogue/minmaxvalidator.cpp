/*
 * Parses the text according to the kind and compares the number with both bounds; text that does
 * not parse is refused.
 */
#include "minmaxvalidator.h"

MinMaxValidator::MinMaxValidator(int p_min, int p_max, const QString &p_message, int p_kind)
    : BaseValidator(p_message)
    , m_min(p_min)
    , m_max(p_max)
    , m_kind(p_kind)
{
}

bool MinMaxValidator::validate(const QString &p_text, ZVBlockBase *)
{
    // An empty slot counts as 0; so does a lone minus sign, where negatives are allowed.
    QString text = p_text;
    // The substituted 0 is still range-checked, so an empty text fails when the minimum is 1.
    if (text.isEmpty() || (m_min < 0 && text == QLatin1String("-")))
        text = QStringLiteral("0");

    bool ok = false;
    if (m_kind == Integer) {
        const int value = text.toInt(&ok, 10);
        // ok is false for "1.5" and for numbers beyond int.
        return ok && value >= m_min && value <= m_max;
    }
    if (m_kind == Decimal) {
        const float value = text.toFloat(&ok);
        if (!ok)
            return false;
        // With a maximum of 1, "1.000005" passes and "1.1" fails.
        const float tolerance = 1e-5f;
        const float low = static_cast<float>(m_min) - tolerance;
        const float high = static_cast<float>(m_max) + tolerance;
        return !(low > value) && !(value > high);
    }
    // An unknown kind refuses every text.
    return false;
}
