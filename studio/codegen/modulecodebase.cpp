/*
 * Holds what the model modules share: finding and running a block's rule, and the custom matrix
 * call.
 */
#include "modulecodebase.h"

namespace code_gen {

QString ModuleCodeBase::customMatrixCall(CodeGen *p_gen, const CodeArgs &p_args)
{
    if (p_args.size() != 2)
        return QString();
    const QString rows = CodeGen::argText(p_args, 0);
    const QString port = CodeGen::argText(p_args, 1);
    // The port comes first in the call although it is the block's second argument. Both are filled
    // in at once, so a "%1" inside the rows stays as it is.
    if (p_gen->language() == CodeGen::CLanguage)
        return QStringLiteral("display_custom(%1,(LedMaritx){{%2}});\n").arg(port, rows);
    return QStringLiteral("display_custom(%1,(%2))\n").arg(port, rows);
}

bool ModuleCodeBase::generateFrom(const CodeGen::RuleTable &(*p_rules)(), CodeGen *p_gen, int p_id,
                                  const CodeArgs &p_args, QString &p_output) const
{
    if (p_id < m_firstId || p_id > m_lastId)
        return false;
    const CodeGen::RuleTable &rules = p_rules();
    const auto rule = rules.constFind(p_id);
    // An id in range without a rule still counts as handled, with empty text.
    p_output = rule == rules.constEnd() ? QString() : rule.value()(*p_gen, p_args);
    return true;
}

} // namespace code_gen
