#pragma once

#include "codegen.h"

// The Python generator: the same walk as the C generator with Python's call form,
// control structures and program layout. Block openings carry private marks in
// place of braces; each script's layout turns them into indents as it is written.
class PythonCode : public CodeGen
{
    Q_OBJECT
public:
    explicit PythonCode(QObject *p_parent = nullptr);
    ~PythonCode() override;

    static const QStringList headers;

    QString genProgram(const ProgramInput &p_program) override;
    QString genProgram(const Program &p_program, const QVector<ProgramVariable> &p_variables) override;
    // The program's texts must be free of the generator's marks (see openMark()).
    QString genProgram(const CodeProgram &p_program);

    // Appends the laid-out function of one script.
    void writeScript(const CodeBlock &p_blocks, QString &p_out);
    // Appends the task that polls the event hats.
    void writeEventTask(const QVector<CodeScript> &p_scripts, QString &p_out);
    // Marks to line breaks, blank lines dropped.
    QString finalPass(const QString &p_text) const;

    QString genIfElse(const CodeArgs &p_args);
    QString genRepeat(const CodeArgs &p_args);
    QString genRepeatWhile(const CodeArgs &p_args);
    QString genForever(const CodeArgs &p_args);
    QString genWaitUntil(const CodeArgs &p_args);
    QString genRepeatUntil(const CodeArgs &p_args);
    QString genOperator(const QString &p_operator, const CodeArgs &p_args);
    QString genMathFunction(const CodeArgs &p_args);
    QString genShowText(const CodeArgs &p_args);
    QString genDisplayCustom(const CodeArgs &p_args);
    QString genTouchEvent(const CodeArgs &p_args);

protected:
    QString procedureHeader(const CodeArgs &p_args) override;
    const RuleTable &languageRules() const override;

private:
    QString condition(const CodeValue &p_value, const QString &p_otherwise);
    QString body(const CodeValue &p_stack);
    static void addMachineLearningRules(RuleTable &p_table);

    QStringList m_headers;
};
