#pragma once

#include "codeblock.h"
#include "codeprogram.h"
#include "codetext.h"
#include "programinput.h"
#include "pythontockeywords.h"
#include "scriptorder.h"
#include "sharedstatements.h"
#include "valuenames.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <climits>
#include <functional>
#include <vector>

namespace code_gen {
class ModuleCodeBase;
}

// Common base of the C and the Python generator: the block walk (procedure specials,
// modules, rule tables), argument rendering, sequences and re-indentation. It takes in
// as its own names the value helpers (code_gen::ValueNames), the literal texts
// (code_gen::CodeText), the script order (code_gen::ScriptOrder), the translator's
// keyword pairs (code_gen::PythonToCKeywords) and the statement helpers both languages
// share (code_gen::SharedStatements); the work of each lives there.
// Pure text production: no canvas, no files, no device.
class CodeGen : public QObject,
                public code_gen::ValueNames,
                public code_gen::CodeText,
                public code_gen::ScriptOrder,
                public code_gen::PythonToCKeywords,
                public code_gen::SharedStatements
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
    // Asked only for opcodes without a block id.
    virtual bool specialOpcode(const QString &p_opcode, const CodeArgs &p_args, QString &p_text);
    virtual const RuleTable &languageRules() const = 0;

    bool isEventHat(const QString &p_opcode) const;
    // The rule of a block id: the language's own, else the shared one; null for none.
    const BlockRule *ruleOf(int p_id);

    int m_language = 0;
    QChar m_openMark = QLatin1Char('{');
    QChar m_closeMark = QLatin1Char('}');

private:
    QList<code_gen::ModuleCodeBase *> m_modules;
    // The lowest and highest block id of any module.
    int m_moduleFirstId = INT_MAX;
    int m_moduleLastId = INT_MIN;
    QVector<GlobalVariable> m_variables;
    // The rule of each block id met so far (null for none), from the tables.
    std::vector<const BlockRule *> m_rulesById;
};
