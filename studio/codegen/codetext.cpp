/*
 * Turns user texts, paths and block arguments into source text for the generated C and Python
 * programs. The quoting functions go through escapeText, so one set of escape rules holds for
 * string literals, paths and printf-like formats. The functions share no state; only number keeps
 * a table, filled on its first call.
 */
#include "codetext.h"

#include <algorithm>
#include <array>

namespace code_gen {

QString CodeText::escapeText(const QString &p_text)
{
    const auto plain = [](QChar p_c) {
        const ushort u = p_c.unicode();
        return u >= 0x20 && u != 0x7F && u != '\\' && u != '"';
    };
    // Most texts need no escape: shared, not copied.
    if (std::all_of(p_text.cbegin(), p_text.cend(), plain))
        return p_text;
    QString text;
    // Eight spare characters hold eight two-character escapes, or two octal ones, without growing
    // the string.
    text.reserve(p_text.size() + 8);
    for (const QChar c : p_text) {
        const ushort u = c.unicode();
        switch (u) {
        case '\\': text += QLatin1String("\\\\"); break;
        case '"': text += QLatin1String("\\\""); break;
        case '\n': text += QLatin1String("\\n"); break;
        case '\r': text += QLatin1String("\\r"); break;
        case '\t': text += QLatin1String("\\t"); break;
        // For example, 0x1B becomes \033 and 0x7F becomes \177.
        default:
            // Three octal digits: an escape that ends where it should in C and Python.
            if (u < 0x20 || u == 0x7F)
                text += QStringLiteral("\\%1").arg(u, 3, 8, QLatin1Char('0'));
            else
                text += c;
        }
    }
    return text;
}

QString CodeText::escapeFormatText(const QString &p_text)
{
    QString text = escapeText(p_text);
    if (!text.contains(QLatin1Char('%')))
        return text;
    return text.replace(QLatin1Char('%'), QLatin1String("%%"));
}

QString CodeText::quoteText(const QString &p_text)
{
    return QLatin1Char('"') + escapeText(p_text) + QLatin1Char('"');
}

QString CodeText::quotePath(const QString &p_path)
{
    QString path = p_path;
    // Done before quoting, or escapeText would double each backslash: C:\a gives "C:/a".
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return quoteText(path);
}

QString CodeText::argText(const CodeArgs &p_args, int p_index)
{
    return p_args.at(p_index).toString();
}

bool CodeText::isPartialNumber(const QString &p_text)
{
    const auto isSpace = [](QChar p_c) {
        const ushort u = p_c.unicode();
        return u == ' ' || (u >= '\t' && u <= '\r');
    };
    int begin = 0;
    int end = p_text.size();
    while (begin < end && isSpace(p_text.at(begin)))
        ++begin;
    while (end > begin && isSpace(p_text.at(end - 1)))
        --end;
    // An empty or blank text is no partial number.
    if (begin == end)
        return false;
    for (int i = begin; i < end; ++i) {
        const QChar c = p_text.at(i);
        // A digit, a letter or a space between signs is enough for false: " -. " is partial, "-5"
        // and "- -" are not.
        if (c != QLatin1Char('-') && c != QLatin1Char('+') && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

QString CodeText::number(int p_value)
{
    constexpr int kKept = 100;
    static const std::array<QString, kKept> kept = [] {
        std::array<QString, kKept> numbers;
        for (int i = 0; i < kKept; ++i)
            numbers[size_t(i)] = QString::number(i);
        return numbers;
    }();
    // Negative values and those from 100 up are written anew; 0 to 99 share the kept strings.
    return p_value >= 0 && p_value < kKept ? kept[size_t(p_value)] : QString::number(p_value);
}

} // namespace code_gen
