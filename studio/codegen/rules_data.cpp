/*
 * Fills the table with rules for data and control blocks, mostly as small lambdas since their
 * output is an operator, a name or a constant and not a plain API call. Each lambda gets the
 * generator at the time of writing, so one table serves both languages. A rule that checks its
 * slot count gives empty text on a mismatch.
 */
#include "ruletable.h"

#include <QStringBuilder>

namespace {

// With the slots x and 5 and the operator " += ", this gives x += 5 and then the language's
// statement ending. The value goes through genArg, so it may itself be a block.
QString assignment(CodeGen &p_gen, const CodeArgs &p_args, const char *p_operator)
{
    if (p_args.size() != 2)
        return QString();
    // Built in one piece (%).
    return p_gen.variableCName(CodeGen::argText(p_args, 0)) % QLatin1String(p_operator) % p_gen.genArg(p_args.at(1))
            % p_gen.statementEnd();
}

} // namespace

// Variables, random numbers, modulo, rounding, the boolean constants, break and wait.
void code_gen::addDataRules(CodeGen::RuleTable &t)
{
    const Form E = Form::Expression;
    add(t, {800}, [](CodeGen &p_gen, const CodeArgs &p_args) {
        return p_args.size() == 1 ? p_gen.variableCName(CodeGen::argText(p_args, 0)) : QString();
    });
    add(t, {801}, [](CodeGen &p_gen, const CodeArgs &p_args) {
        return assignment(p_gen, p_args, " = ");
    });
    add(t, {802}, [](CodeGen &p_gen, const CodeArgs &p_args) {
        return assignment(p_gen, p_args, " += ");
    });
    // These three are expressions, so they can sit inside another block's slot.
    add(t, {501}, call("random_number", 2, {arg(0), arg(1)}, E));
    add(t, {517}, call("math_modulus", 2, {arg(0), arg(1)}, E));
    add(t, {518}, call("math_round", 1, {arg(0)}, E));
    // The boolean reporters are constants of the language.
    add(t, {515}, [](CodeGen &p_gen, const CodeArgs &) {
        return p_gen.language() == CodeGen::CLanguage ? QStringLiteral("1") : QStringLiteral("True");
    });
    add(t, {516}, [](CodeGen &p_gen, const CodeArgs &) {
        return p_gen.language() == CodeGen::CLanguage ? QStringLiteral("0") : QStringLiteral("False");
    });
    add(t, {304}, statementLiteral("break", 0));
    // The count is checked here because genWait passes on whatever it gets.
    add(t, {305}, [](CodeGen &p_gen, const CodeArgs &p_args) {
        return p_args.size() == 1 ? p_gen.genWait(p_args) : QString();
    });
}
