#include "basevalidator.h"

namespace {
QList<BaseValidator *> &rules()
{
    static QList<BaseValidator *> s_rules;
    return s_rules;
}
}

BaseValidator::BaseValidator(const QString &p_message)
    : m_message(p_message)
{
    rules().append(this);
}

BaseValidator::~BaseValidator() = default;

bool BaseValidator::acceptBlock(ZVBlockBase *)
{
    return true;
}

const QList<BaseValidator *> &BaseValidator::allRules()
{
    return rules();
}

void BaseValidator::deleteAllRules()
{
    const QList<BaseValidator *> all = rules();
    rules().clear();
    qDeleteAll(all);
}
