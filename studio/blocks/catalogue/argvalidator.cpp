#include "argvalidator.h"

#include "basevalidator.h"

namespace {

QMap<QString, QMap<int, ArgRuleEntry>> &ruleRegistry()
{
    static QMap<QString, QMap<int, ArgRuleEntry>> s_registry;
    return s_registry;
}

QList<ArgValidator *> &allArgValidators()
{
    static QList<ArgValidator *> s_all;
    return s_all;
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
    QMap<QString, QMap<int, ArgRuleEntry>> &registry = ruleRegistry();
    const auto rules = registry.find(p_opcode);
    if (rules == registry.end())
        return nullptr;
    const auto entry = rules->find(p_index);
    if (entry == rules->end())
        return nullptr;
    if (!entry->argValidator) {
        entry->argValidator = new ArgValidator(entry->validators);
        allArgValidators().append(entry->argValidator);
    }
    return entry->argValidator;
}

bool ArgValidator::validate(const QString &p_text, ZVBlockBase *p_block)
{
    for (BaseValidator *rule : qAsConst(m_validators)) {
        if (!rule->validate(p_text, p_block)) {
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

void ArgValidator::registerRule(const QString &p_opcode, int p_index, BaseValidator *p_rule)
{
    ruleRegistry()[p_opcode][p_index].validators.append(p_rule);
}

const QMap<QString, QMap<int, ArgRuleEntry>> &ArgValidator::registry()
{
    return ruleRegistry();
}

void ArgValidator::cleanup()
{
    // The registry points at what is deleted below; empty it so nothing dangles.
    ruleRegistry().clear();
    m_registered = false;
    BaseValidator::deleteAllRules();
    const QList<ArgValidator *> all = allArgValidators();
    allArgValidators().clear();
    qDeleteAll(all);
}
