/*
 * Sorts a word by its first two characters into slot, icon or label; a word that fits no pattern,
 * such as "%x" or a lone "@", keeps the default kind Label.
 */
#include "specword.h"

SpecWord classifySpecWord(const QString &p_token)
{
    SpecWord word;
    if (p_token.length() >= 2 && p_token.startsWith(QLatin1Char('%'))) {
        const QChar letter = p_token.at(1);
        if (letter == QLatin1Char('b') || letter == QLatin1Char('n') || letter == QLatin1Char('s')) {
            word.kind = SpecWord::Slot;
            word.slotKind = QString(letter);
            word.editable = letter != QLatin1Char('b');
            return word;
        }
        if (letter == QLatin1Char('d') || letter == QLatin1Char('m') || letter == QLatin1Char('c')
            || letter == QLatin1Char('l')) {
            word.kind = SpecWord::Slot;
            word.slotKind = QString(letter);
            word.editable = letter == QLatin1Char('d');
            // Skips the percent sign, the letter and the character after it: "%m.var" gives "var",
            // and a bare "%m" gives an empty name.
            word.menuName = p_token.mid(3);
            return word;
        }
    }
    if (p_token.length() >= 2 && p_token.startsWith(QLatin1Char('@'))) {
        word.kind = SpecWord::Icon;
        word.iconName = p_token.mid(1);
    }
    return word;
}
