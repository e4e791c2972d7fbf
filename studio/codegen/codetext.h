#pragma once

#include "codeblock.h"

#include <QString>

namespace code_gen {

// Texts as both languages write them: string literals, paths, argument texts.
class CodeText
{
public:
    // A user text as a string literal of either language: backslash, double quote,
    // line breaks and control characters escaped, in double quotes.
    static QString quoteText(const QString &p_text);
    static QString escapeText(const QString &p_text);
    // A literal text used as the format of a printf-like robot API call: escaped, and
    // every "%" doubled so that the text prints as typed.
    static QString escapeFormatText(const QString &p_text);
    // A path: backslashes become slashes, then quoted.
    static QString quotePath(const QString &p_path);
    // The string of argument i; a block, a sub-stack or a missing slot reads as empty.
    static QString argText(const CodeArgs &p_args, int p_index);
    // Only signs and dots between ASCII white space: what a number slot holds while
    // being typed ("-", ".", "-."), which is no value.
    static bool isPartialNumber(const QString &p_text);
    // As QString::number writes it; the small numbers of menu places and lines are
    // kept, not written each time.
    static QString number(int p_value);
};

} // namespace code_gen
