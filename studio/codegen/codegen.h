#pragma once

#include "codeblock.h"
#include "codeprogram.h"
#include "programinput.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <climits>
#include <functional>

namespace code_gen {
class ModuleCodeBase;
}

// Common base of the C and the Python generator: argument rendering, sequences,
// re-indentation, script order, menu positions, the value helpers that map menu
// items to robot API constants, and the statement helpers both languages share.
// Pure text production: no canvas, no files, no device.
class CodeGen : public QObject
{
    Q_OBJECT
public:
    enum LanguageId { CLanguage = 1, PythonLanguage = 2 };

    // One block rule: the block's arguments in, its text out.
    using BlockRule = std::function<QString(CodeGen &, const CodeArgs &)>;
    using RuleTable = QHash<int, BlockRule>;

    explicit CodeGen(QObject *p_parent = nullptr);
    ~CodeGen() override;

    virtual QString genProgram(const ProgramInput &p_program);
    // The same text, read straight from the program model.
    virtual QString genProgram(const Program &p_program, const QVector<ProgramVariable> &p_variables);
    // The call form both languages share; a statement ends with statementEnd().
    virtual QString genCall(const QString &p_name, const CodeArgs &p_args, bool p_statement);
    virtual QString genBlock(const CodeBlock &p_block);
    virtual QString genArg(const CodeValue &p_value);
    // One block given as its array (opcode, id, arguments).
    QString genBlock(const QJsonArray &p_block);

    int language() const { return m_language; }
    const QList<code_gen::ModuleCodeBase *> &modules() const { return m_modules; }

    // The variables that variable blocks resolve against (set by genProgram).
    void setVariables(const QVector<GlobalVariable> &p_variables) { m_variables = p_variables; }
    QString variableCName(const QString &p_name) const;

    bool moduleGenerate(int p_id, const CodeArgs &p_args, QString &p_output);
    bool moduleGenerate(int p_id, const QJsonArray &p_args, QString &p_output);
    QString genSequence(const CodeValue &p_stack);
    static void reindent(QString &p_text, QChar p_open = QLatin1Char('{'),
                         QChar p_close = QLatin1Char('}'));
    static void sortScripts(QVector<ScriptInput> &p_scripts);
    static void sortScripts(QVector<CodeScript> &p_scripts);
    static void sortScripts(QVector<ModelScript> &p_scripts);
    // Parallel-task scripts ordered by task number; of two with one number the later wins.
    static QVector<ScriptInput> subtaskScripts(const QVector<ScriptInput> &p_scripts);
    static QVector<CodeScript> subtaskScripts(const QVector<CodeScript> &p_scripts);
    static QVector<ModelScript> subtaskScripts(const QVector<ModelScript> &p_scripts);
    static QString taskFunctionName(const QString &p_opcode);
    static int menuIndex(const QString &p_menu, const QString &p_item);
    // Position without the warnings: -1 when absent, a missing menu reads as empty.
    static int menuPosition(const QString &p_menu, const QString &p_item);

    // Block-opening and closing marks of this language's text (see reindent).
    QChar openMark() const { return m_openMark; }
    QChar closeMark() const { return m_closeMark; }
    QString openLine() const { return QString(m_openMark) + QLatin1Char('\n'); }
    QString closeLine() const { return QString(m_closeMark) + QLatin1Char('\n'); }
    // ";\n" in C, "\n" in Python.
    QString statementEnd() const;
    // Opening of the start-event placeholder, also used for event hats without a rule.
    QString placeholderOpening() const;

    // A user text as a string literal of either language: backslash, double quote,
    // line breaks and control characters escaped, in double quotes.
    static QString quoteText(const QString &p_text);
    static QString escapeText(const QString &p_text);
    // A literal text used as the format of a printf-like robot API call: escaped, and
    // every "%" doubled so that the text prints as typed.
    static QString escapeFormatText(const QString &p_text);
    // A path: backslashes become slashes, then quoted.
    static QString quotePath(const QString &p_path);
    // The string of argument i; a block, a sub-stack or a missing slot reads as empty.
    static QString argText(const CodeArgs &p_args, int p_index);

    // Text value helpers (tables in valuetables.cpp).
    static QString portName(const QString &p_key);
    static QString servoName(const QString &p_key);
    static QString colorName(const QString &p_key);
    static QString colorNameD4(const QString &p_key);
    static QString emoticonName(const QString &p_key);
    static QString symbolName(const QString &p_key);
    static QString intersectionName(const QString &p_key);
    static QString keyName(const QString &p_key);
    static QString lineColorName(const QString &p_key);
    static QString rotationName(const QString &p_key);
    static QString directionName(const QString &p_key);
    static QString omniTurnName(const QString &p_key);
    static QString compareName(const QString &p_key);
    static QString emotionName(const QString &p_key);
    static QString gestureName(const QString &p_key);
    static QString colorIndex(const QString &p_key);
    static QString aiImageName(const QString &p_key);
    static QString aiVoiceName(const QString &p_key);
    static QString switchName(const QString &p_key);
    static QString turnName(const QString &p_key);

    // Numeric value helpers.
    static int imageCode(const QString &p_item);
    static int buzzerSound(const QString &p_kind, const QString &p_item);
    static int soundNumber(const QString &p_menu, const QString &p_item);
    static int soundNumberPiano7(const QString &p_menu, const QString &p_item);
    static int soundNumberPro(const QString &p_menu, const QString &p_item);
    static QString soundName(const QString &p_menu, const QString &p_item);
    static QString soundNamePiano7(const QString &p_menu, const QString &p_item);
    static QString soundNamePro(const QString &p_menu, const QString &p_item);

    // Python-to-C keyword pairs of the line-based translator, in key order.
    static const QMap<QString, QString> &pythonToCKeywords();
    static QString applyPythonToCKeywords(const QString &p_source);

    // Statement helpers shared by both languages (each checks its argument count).
    QString genBeepPlay(const CodeArgs &p_args);
    QString genBeepTone(const CodeArgs &p_args);
    QString genSetRgb(const CodeArgs &p_args);
    QString genSetRgbColor(const CodeArgs &p_args);
    QString genOffEmotion(const CodeArgs &p_args);
    QString genDisplayEmotion(const CodeArgs &p_args);
    QString genDisplaySymbol(const CodeArgs &p_args);
    QString genSetLight(const CodeArgs &p_args);
    QString genSetMagnet(const CodeArgs &p_args);
    QString genSetDigitalOutput(const CodeArgs &p_args);
    QString genMove(const CodeArgs &p_args);
    QString genMoveTime(const CodeArgs &p_args);
    QString genMoveD4(const CodeArgs &p_args);
    QString genMoveAngleD4(const CodeArgs &p_args);
    QString genMoveTimeD4(const CodeArgs &p_args);
    QString genMecanumWheelTurn(const CodeArgs &p_args);
    QString genOmniWheelTurn(const CodeArgs &p_args);
    QString genSetDualMotorD4(const CodeArgs &p_args);
    QString genSetDualMotorAngle(const CodeArgs &p_args);
    QString genSetDualMotorTime(const CodeArgs &p_args);
    QString genPlaySound(const CodeArgs &p_args);
    QString genPlaySoundPro(const CodeArgs &p_args);
    QString genPlaySoundD4(const CodeArgs &p_args);
    QString genWait(const CodeArgs &p_args);
    QString genPatrolIntegratedInit(const CodeArgs &p_args);
    QString genPatrolOmniIntegratedInit(const CodeArgs &p_args);
    QString genPatrolOmniSingleInit(const CodeArgs &p_args);
    QString genPatrolSingleInit(const CodeArgs &p_args);
    QString genStartMotorSensor(const CodeArgs &p_args);
    QString genFaceRecognitionStart(const CodeArgs &p_args);
    QString genSingleGrayscaleDetected(const CodeArgs &p_args);
    QString genProcedureCall(const CodeArgs &p_args);
    QString genAiImageIs(const CodeArgs &p_args);
    QString genAiImageIs3(const CodeArgs &p_args);
    QString genAiVoiceIs(const CodeArgs &p_args);
    QString genEmotionIs(const CodeArgs &p_args);
    QString genGestureIs(const CodeArgs &p_args);

protected:
    // The block walk both languages share: procedure specials, modules, then rules.
    QString renderBlock(const CodeBlock &p_block);
    // The argument rule both languages share.
    QString renderArg(const CodeValue &p_value);
    // Hooks of the block walk.
    virtual QString procedureHeader(const CodeArgs &p_args) = 0;
    // "<keyword> _<name>(" and one "<lead>_<param>," per %n or %b word of the
    // procedure's label, the last comma dropped; left open for the language's close.
    QString procedureOpening(const CodeArgs &p_args, const QString &p_keyword, const QString &p_numberLead,
                             const QString &p_boolLead);
    virtual bool specialOpcode(const QString &p_opcode, const CodeArgs &p_args, QString &p_text);
    virtual const RuleTable &languageRules() const = 0;

    bool isEventHat(const QString &p_opcode) const;
    // Only signs and dots between ASCII white space: what a number slot holds while
    // being typed ("-", ".", "-."), which is no value.
    static bool isPartialNumber(const QString &p_text);

    int m_language = 0;
    QChar m_openMark = QLatin1Char('{');
    QChar m_closeMark = QLatin1Char('}');

private:
    QString callFromList(const char *p_name, const CodeArgs &p_args, int p_count,
                         const std::function<CodeList(const CodeArgs &)> &p_build);
    QString comparison(const CodeValue &p_value, const QString &p_constant);

    QList<code_gen::ModuleCodeBase *> m_modules;
    // The lowest and highest block id of any module.
    int m_moduleFirstId = INT_MAX;
    int m_moduleLastId = INT_MIN;
    QVector<GlobalVariable> m_variables;
};
