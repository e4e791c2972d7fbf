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
    // The letters of the "matrix_color" menu's items, in menu order.
    static const QStringList matrixColorLetters;

    QString genProgram(const ProgramInput &p_program) override;
    QString genProgram(const Program &p_program, const QVector<ProgramVariable> &p_variables) override;
    // The program's texts must be free of the generator's marks (see openMark()).
    QString genProgram(const CodeProgram &p_program);

    // The laid-out function of one script (its stack of block arrays, hat first).
    QString scriptFunction(const CodeBlock &p_blocks);
    // user_task1, which polls the event hats in the given order, laid out.
    QString eventTask(const QVector<CodeScript> &p_scripts);

    // The same two, appended to a text: the program is written into one buffer.
    void writeScript(const CodeBlock &p_blocks, QString &p_out);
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

    // The machine-learning and image blocks that rewrite their arguments; each is
    // a statement call, also where the block sits in another block's slot.
    QString genGetGesture(const CodeArgs &p_args);
    QString genCameraIp(const CodeArgs &p_args);
    QString genCameraNum(const CodeArgs &p_args);
    QString genPutText(const CodeArgs &p_args);
    QString genGetImage(const CodeArgs &p_args);
    QString genSaveImage(const CodeArgs &p_args);
    QString genOpenWindow(const CodeArgs &p_args);
    QString genVideoGetImage(const CodeArgs &p_args);
    QString genColorShow(const CodeArgs &p_args);
    QString genSplit(const CodeArgs &p_args);
    QString genToColorSpace(const CodeArgs &p_args);
    QString genInRange(const CodeArgs &p_args);
    QString genYData(const CodeArgs &p_args);
    QString genOutputMatrix(const CodeArgs &p_args);

protected:
    QString procedureHeader(const CodeArgs &p_args) override;
    const RuleTable &languageRules() const override;

private:
    QString condition(const CodeValue &p_value, const QString &p_otherwise);
    QString body(const CodeValue &p_stack);
    static void addMachineLearningRules(RuleTable &p_table);

    QStringList m_headers;
};
