#pragma once

#include <QList>
#include <QString>

class ZVBlockBase;

// One argument rule. Every rule is recorded, at construction, in a process-wide
// list that owns it; ArgValidator::cleanup deletes them all.
class BaseValidator
{
public:
    explicit BaseValidator(const QString &p_message);
    virtual ~BaseValidator();

    BaseValidator(const BaseValidator &) = delete;
    BaseValidator &operator=(const BaseValidator &) = delete;

    // May this block be dropped into the argument?
    virtual bool acceptBlock(ZVBlockBase *p_block);
    // Does the typed text satisfy the rule? p_block owns the argument slot.
    virtual bool validate(const QString &p_text, ZVBlockBase *p_block) = 0;

    const QString &message() const { return m_message; }

    // All rules in creation order.
    static const QList<BaseValidator *> &allRules();
    static void deleteAllRules();

protected:
    QString m_message;
};
