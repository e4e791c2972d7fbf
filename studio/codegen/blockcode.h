#pragma once

#include "codegen.h"

class IndentWriter;

// The C generator: writes user_main.c against the robot API header.
class blockCode : public CodeGen
{
    Q_OBJECT
public:
    explicit blockCode(QObject *p_parent = nullptr);

    static const QStringList headers;
    // Filled while procedures are generated; shared by all C generators.
    static QStringList prototypes;
    static const QStringList mathFunctions;

    QString genProgram(const ProgramInput &p_program) override;
    QString genProgram(const Program &p_program, const QVector<ProgramVariable> &p_variables) override;
    QString genProgram(const CodeProgram &p_program);

    // The laid-out C function of one script (its stack of block arrays, hat first).
    QString scriptFunction(const CodeBlock &p_blocks);
    // user_task1, which polls the event hats in the given order, laid out.
    QString eventTask(const QVector<CodeScript> &p_scripts);

    // The same two, appended to a text: the program is written into one buffer.
    void writeScript(const CodeBlock &p_blocks, QString &p_out);
    void writeEventTask(const QVector<CodeScript> &p_scripts, QString &p_out);
    void writeEventTask(const QVector<ModelScript> &p_scripts, QString &p_out);
    // Appends one block as genBlock writes it; loops and branches write their
    // bodies straight into the writer instead of building them as texts.
    void writeBlock(const CodeBlock &p_block, IndentWriter &p_writer);

    QString genRepeat(const CodeArgs &p_args);
    QString genIfElse(const CodeArgs &p_args);
    QString genRepeatUntil(const CodeArgs &p_args);
    QString genWaitUntil(const CodeArgs &p_args);
    QString genRepeatWhile(const CodeArgs &p_args);
    QString genForever(const CodeArgs &p_args);
    QString genOperator(const QString &p_operator, const CodeArgs &p_args);
    QString genMathFunction(const CodeArgs &p_args);
    QString genTouchEvent(const CodeArgs &p_args);
    QString genShowText(const CodeArgs &p_args);
    QString genDisplayCustom(const CodeArgs &p_args);
    QString genColorDetected(const CodeArgs &p_args);

protected:
    QString procedureHeader(const CodeArgs &p_args) override;
    bool specialOpcode(const QString &p_opcode, const CodeArgs &p_args, QString &p_text) override;
    const RuleTable &languageRules() const override;

private:
    // The whole text. p_sized: the main script's buffer is reserved from the last
    // program written so (the programs from the model).
    template<typename Script>
    QString writeProgram(const QVector<Script> &p_scripts, const QVector<GlobalVariable> &p_variables,
                         bool p_sized);
    static size_t topBlockCount(const ModelScript &p_script);
    static size_t topBlockCount(const CodeScript &p_script);
    // Every block of the script, those in slots and mouths too (0 for typed scripts).
    static size_t allBlockCount(const ModelScript &p_script);
    static size_t allBlockCount(const CodeScript &p_script);
    void writeScript(const CodeScript &p_script, QString &p_out);
    // Types each top block just before writing it.
    void writeScript(const ModelScript &p_script, QString &p_out);
    // The typed form of one top block of the model, valid until the next one is asked for.
    const CodeBlock &typed(const ProgramBlock &p_block);
    // Appends a sub-stack as genSequence writes it.
    void writeSequence(const CodeValue &p_stack, IndentWriter &p_writer);
    // A condition or count: a block's text, a string as it stands, else "0".
    QString condition(const CodeValue &p_value);

    // The typed form of the top block being written from the program model; its
    // memory is kept for the next one.
    CodeTree m_tree;
    // The main script's text, in all and per top block, of the last program from the
    // model: the next one's buffer is reserved from it, so a big text is not copied as
    // it grows.
    double m_mainTextSize = 0;
    double m_mainTextPerTopBlock = 0;
};
