#include "argvalidator.h"

#include "basevalidator.h"
#include "opcodeindex.h"

#include <vector>

namespace {

// The registry's entries point into the two owning lists; members are destroyed in
// reverse order, so the ArgValidators go before the rules they use.
struct RuleTables {
    QMap<QString, QMap<int, ArgRuleEntry>> registry;
    // The registry's rules by opcode, for the lookup every slot makes; made anew on
    // the first lookup after the registry changed.
    OpcodeIndex<QMap<int, ArgRuleEntry>> byOpcode;
    bool byOpcodeValid = false;
    std::vector<std::unique_ptr<BaseValidator>> rules;
    std::vector<std::unique_ptr<ArgValidator>> argValidators;
};

RuleTables &tables()
{
    static RuleTables s_tables;
    return s_tables;
}

QMap<QString, QMap<int, ArgRuleEntry>> &ruleRegistry()
{
    return tables().registry;
}

} // namespace

bool ArgValidator::m_registered = false;

ArgValidator::ArgValidator(const QList<BaseValidator *> &p_validators)
    : QObject(nullptr)
    , m_validators(p_validators)
{
}

ArgValidator *ArgValidator::get(const QString &p_opcode, int p_index)
{
    RuleTables &t = tables();
    if (!t.byOpcodeValid) {
        t.byOpcode.index(t.registry);
        t.byOpcodeValid = true;
    }
    QMap<int, ArgRuleEntry> *rules = t.byOpcode.find(p_opcode);
    if (!rules)
        return nullptr;
    const auto entry = rules->find(p_index);
    if (entry == rules->end())
        return nullptr;
    if (!entry->argValidator) {
        tables().argValidators.emplace_back(new ArgValidator(entry->validators));
        entry->argValidator = tables().argValidators.back().get();
    }
    return entry->argValidator;
}

bool ArgValidator::validate(const QString &p_text, ZVBlockBase *p_block, const BlockCanvasView *p_canvas)
{
    for (BaseValidator *rule : qAsConst(m_validators)) {
        if (!rule->validateOnCanvas(p_text, p_block, p_canvas)) {
            m_error = rule->message();
            return false;
        }
    }
    return true;
}

bool ArgValidator::acceptBlock(ZVBlockBase *p_block)
{
    for (BaseValidator *rule : qAsConst(m_validators)) {
        if (!rule->acceptBlock(p_block)) {
            m_error = rule->message();
            return false;
        }
    }
    return true;
}

void ArgValidator::registerRule(const QString &p_opcode, int p_index, std::unique_ptr<BaseValidator> p_rule)
{
    tables().byOpcodeValid = false;
    ruleRegistry()[p_opcode][p_index].validators.append(p_rule.get());
    tables().rules.push_back(std::move(p_rule));
}

const QMap<QString, QMap<int, ArgRuleEntry>> &ArgValidator::registry()
{
    return ruleRegistry();
}

void ArgValidator::cleanup()
{
    // The registry points at what is deleted below; empty it so nothing dangles.
    ruleRegistry().clear();
    tables().byOpcode.clear();
    tables().byOpcodeValid = false;
    m_registered = false;
    tables().argValidators.clear();
    tables().rules.clear();
}
