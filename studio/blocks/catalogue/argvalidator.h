#pragma once

#include "argruleentry.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class BaseValidator;
class BlockCanvasView;
class ZVBlockBase;

// The rules of one (opcode, argument index), shared by every block item of that
// opcode. Runs them in registration order and keeps the message of the last failure.
class ArgValidator : public QObject
{
    Q_OBJECT

public:
    // The validator of an argument, created on first use; null when no rule is
    // registered for it. Never adds to the registry.
    static ArgValidator *get(const QString &p_opcode, int p_index);

    // p_canvas is the canvas the slot lies on, whose live views some rules ask; null
    // for a slot on no canvas.
    bool validate(const QString &p_text, ZVBlockBase *p_block, const BlockCanvasView *p_canvas = nullptr);
    bool acceptBlock(ZVBlockBase *p_block);

    // Start-up: registers the whole rule table (once per process).
    static void registerAll();
    // Appends a rule to (opcode, index), creating the entry when missing; the registry owns it.
    static void registerRule(const QString &p_opcode, int p_index, std::unique_ptr<BaseValidator> p_rule);
    static const QMap<QString, QMap<int, ArgRuleEntry>> &registry();

    // Shut-down: deletes every ArgValidator, then every rule (also done at exit).
    static void cleanup();

    const QList<BaseValidator *> &validators() const { return m_validators; }
    // The message of the rule that failed last; meaningful right after a false result.
    const QString &error() const { return m_error; }

    QString m_error;

private:
    explicit ArgValidator(const QList<BaseValidator *> &p_validators);

    QList<BaseValidator *> m_validators;
    static bool m_registered;
};
