#pragma once

#include "codegen.h"

// The Python generator: the same walk as the C generator with Python's call form,
// control structures and program layout. Block openings carry private marks in
// place of braces while the text is built; the final pass turns them into layout.
class PythonCode : public CodeGen
{
    Q_OBJECT
public:
    explicit PythonCode(QObject *p_parent = nullptr);
    ~PythonCode() override;

    static const QStringList headers;

    QString genProgram(const ProgramInput &p_program) override;

    QString scriptFunction(const ScriptInput &p_script);
    QString eventTask(const QVector<ScriptInput> &p_scripts);
    // Marks to line breaks, blank lines dropped.
    QString finalPass(const QString &p_text) const;

    QString genIfElse(const QJsonArray &p_args);
    QString genRepeat(const QJsonArray &p_args);
    QString genRepeatWhile(const QJsonArray &p_args);
    QString genForever(const QJsonArray &p_args);
    QString genWaitUntil(const QJsonArray &p_args);
    QString genRepeatUntil(const QJsonArray &p_args);
    QString genOperator(const QJsonArray &p_block);
    QString genMathFunction(const QJsonArray &p_args);
    QString genShowText(const QJsonArray &p_args);
    QString genDisplayCustom(const QJsonArray &p_args);
    QString genTouchEvent(const QJsonArray &p_args);

protected:
    QString procedureHeader(const QJsonArray &p_args) override;
    const RuleTable &languageRules() const override;

private:
    QString condition(const QJsonValue &p_value, const QString &p_otherwise);
    QString body(const QJsonValue &p_stack);
    static void addMachineLearningRules(RuleTable &p_table);

    QStringList m_headers;
};
