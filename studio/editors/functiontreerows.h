#pragma once

#include "functiontree.h"

// Shorthands for the help tables. Every text is given as FunctionTree::tr("...") (or marked
// with QT_TRANSLATE_NOOP in the context "FunctionTree"), so that the catalogues hold it.
namespace helprows {

inline void add(FunctionTree::Category_t &p_category, const char *p_name, const QString &p_description,
                const QStringList &p_parameters, const QStringList &p_examples)
{
    p_category.functions.append(
            {QString::fromLatin1(p_name), FunctionTree::helpText({p_description}, p_parameters), p_examples});
}

// An entry whose help is given whole (a parameter line numbered with a range).
inline void addWithHelp(FunctionTree::Category_t &p_category, const char *p_name, const QString &p_help,
                        const QStringList &p_examples)
{
    p_category.functions.append({QString::fromLatin1(p_name), p_help, p_examples});
}

// The help text of an entry whose last parameter line carries a range label ("5~9", "3~n").
inline QString rangeHelp(const QString &p_description, const QStringList &p_parameters, const QString &p_lastLabel)
{
    QString text = FunctionTree::helpText({p_description}, p_parameters.mid(0, p_parameters.size() - 1));
    return text + FunctionTree::tr("参数%1").arg(p_lastLabel) + QStringLiteral(" : ") + p_parameters.last()
           + QLatin1Char('\n');
}

} // namespace helprows
