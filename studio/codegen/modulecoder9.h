/*
 * Declares the rule-table generator for one module's blocks.
 */
#pragma once

#include "modulecodebase.h"

namespace code_gen {

class ModuleCodeR9 : public ModuleCodeBase
{
    Q_OBJECT
public:
    // Both bounds are ids that have a row in rules(), the lowest and the highest, so a row added
    // beyond them needs the range changed too.
    explicit ModuleCodeR9(QObject *p_parent = nullptr) : ModuleCodeBase(2418, 2470, p_parent) {}

    bool generate(CodeGen *p_gen, int p_id, const CodeArgs &p_args, QString &p_output) override;
    const CodeGen::RuleTable &ruleTable() const override { return rules(); }

private:
    static const CodeGen::RuleTable &rules();
};

} // namespace code_gen
