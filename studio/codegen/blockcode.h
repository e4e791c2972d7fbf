#pragma once

#include "codegen.h"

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

    QString scriptFunction(const ScriptInput &p_script);
    QString eventTask(const QVector<ScriptInput> &p_scripts);

    QString genRepeat(const QJsonArray &p_args);
    QString genIfElse(const QJsonArray &p_args);
    QString genRepeatUntil(const QJsonArray &p_args);
    QString genWaitUntil(const QJsonArray &p_args);
    QString genRepeatWhile(const QJsonArray &p_args);
    QString genForever(const QJsonArray &p_args);
    QString genOperator(const QJsonArray &p_block);
    QString genMathFunction(const QJsonArray &p_args);
    QString genTouchEvent(const QJsonArray &p_args);
    QString genShowText(const QJsonArray &p_args);
    QString genDisplayCustom(const QJsonArray &p_args);
    QString genColorDetected(const QJsonArray &p_args);

protected:
    QString procedureHeader(const QJsonArray &p_args) override;
    bool specialOpcode(const QString &p_opcode, const QJsonArray &p_args, QString &p_text) override;
    const RuleTable &languageRules() const override;

private:
    // A condition or count: a block's text, a string as it stands, else "0".
    QString condition(const QJsonValue &p_value);
};
