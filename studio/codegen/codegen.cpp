/*
 * Turns typed blocks into program text by recursion: renderBlock chooses what writes a block, and
 * the block's values come back through renderArg, which sends a nested block to genBlock again.
 * The descent goes through the virtual genArg and genBlock, so a language's override takes effect
 * at every depth. Modules and rule tables are reached by block id, each behind a shortcut: an id
 * range for the modules, a cache per generator for the rules. Variables have to be set before
 * blocks that name them are rendered, and reindent works on finished text.
 */
#include "codegen.h"

#include "blockcatalog.h"
#include "blockids.h"
#include "codetree.h"
#include "indentwriter.h"
#include "modulecodeaipatrol.h"
#include "modulecodej4.h"
#include "modulecoder3.h"
#include "modulecoder9.h"
#include "ruletable.h"
#include "taskrules.h"
#include "trtext.h"

#include <QDebug>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <limits>

namespace {

// An optional sign and ASCII digits only.
bool isIntegerText(const QString &p_text)
{
    int i = 0;
    if (i < p_text.size() && (p_text.at(i) == QLatin1Char('+') || p_text.at(i) == QLatin1Char('-')))
        ++i;
    // Stops empty text and a lone sign here; integerValue reads the first character unchecked and
    // relies on this.
    if (i == p_text.size())
        return false;
    for (; i < p_text.size(); ++i) {
        const ushort c = p_text.at(i).unicode();
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// The value of an optional sign and ASCII digits, false when it overflows 64 bits.
bool integerValue(const QString &p_text, qlonglong &p_value)
{
    // Needs text that passed isIntegerText: a character other than a digit would be counted as a
    // wrong value, not refused.
    const bool negative = p_text.at(0) == QLatin1Char('-');
    const int first = p_text.at(0) == QLatin1Char('-') || p_text.at(0) == QLatin1Char('+') ? 1 : 0;
    quint64 value = 0;
    for (int i = first; i < p_text.size(); ++i) {
        const quint64 digit = quint64(p_text.at(i).unicode() - '0');
        // Tested before multiplying, as the product itself would wrap. For 18446744073709551616
        // the last digit 6 gives a bound of 1844674407370955160, one below the value so far, so it
        // is refused; a last digit of 5 still fits.
        if (value > (std::numeric_limits<quint64>::max() - digit) / 10)
            return false;
        value = value * 10 + digit;
    }
    // The negative side reaches one further: 9223372036854775808 passes only with a minus sign.
    const quint64 limit = negative ? quint64(std::numeric_limits<qlonglong>::max()) + 1
                                   : quint64(std::numeric_limits<qlonglong>::max());
    if (value > limit)
        return false;
    // Negated while unsigned, because the lowest qlonglong has no positive counterpart that could
    // be negated.
    p_value = negative ? qlonglong(0 - value) : qlonglong(value);
    return true;
}

// As QString::number writes it: no plus sign, no leading zero, no "-0".
bool isCanonicalInteger(const QString &p_text)
{
    // For text that passed isIntegerText: "0", "7" and "-12" are canonical, while "+5", "007",
    // "-0" and "-05" are not.
    const int first = p_text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (p_text.at(first) == QLatin1Char('0'))
        return first == 0 && p_text.size() == 1;
    return p_text.at(0) != QLatin1Char('+');
}

// Only signs and dots, no digit.
bool isSignsOnly(const QString &p_text)
{
    // Empty text would pass as well; renderArg has dealt with it before asking.
    for (const QChar c : p_text) {
        if (c != QLatin1Char('-') && c != QLatin1Char('+') && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

} // namespace

CodeGen::CodeGen(QObject *p_parent)
    : QObject(p_parent)
{
    // The order counts: moduleGenerate asks the modules in this order and the first to accept a
    // block writes it.
    m_modules.append(new code_gen::ModuleCodeR3(this));
    m_modules.append(new code_gen::ModuleCodeR9(this));
    m_modules.append(new code_gen::ModuleCodeJ4(this));
    m_modules.append(new code_gen::ModuleCodeAiPatrol(this));
    // One range spans all modules, so an id inside it may still belong to none; it only rules ids
    // out. A module appended after this loop would not widen it.
    for (const code_gen::ModuleCodeBase *module : qAsConst(m_modules)) {
        m_moduleFirstId = qMin(m_moduleFirstId, module->firstId());
        m_moduleLastId = qMax(m_moduleLastId, module->lastId());
    }
}

CodeGen::~CodeGen() = default;

QString CodeGen::genProgram(const ProgramInput &)
{
    return QString();
}

QString CodeGen::genProgram(const Program &, const QVector<ProgramVariable> &)
{
    return QString();
}

QString CodeGen::genCall(const QString &p_name, const CodeArgs &p_args, bool p_statement)
{
    // The arguments first, so the text is allocated once at its size.
    QVarLengthArray<QString, 8> args;
    // Room for the name, both brackets and the longest statement end, then a comma per argument,
    // one more than is used. The statement f(1,2) reserves 9 and fills 8 in C.
    int size = p_name.size() + 2 + (p_statement ? 2 : 0);
    for (const CodeValue &value : p_args) {
        args.append(genArg(value));
        size += args.last().size() + 1;
    }
    QString text;
    text.reserve(size);
    text += p_name;
    text += QLatin1Char('(');
    for (int i = 0; i < args.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += args.at(i);
    }
    text += QLatin1Char(')');
    if (p_statement)
        text += statementEnd();
    return text;
}

QString CodeGen::genBlock(const CodeBlock &p_block)
{
    return renderBlock(p_block);
}

QString CodeGen::genBlock(const QJsonArray &p_block)
{
    // The typed block lives in this tree, so it has to be rendered before the function returns;
    // only the finished text leaves.
    CodeTree tree;
    return genBlock(tree.add(p_block));
}

QString CodeGen::genArg(const CodeValue &p_value)
{
    return renderArg(p_value);
}

QString CodeGen::procedureOpening(const CodeArgs &p_args, const QString &p_keyword,
                                  const QString &p_numberLead, const QString &p_boolLead)
{
    // With keyword "void", leads "int " and "bool ", label "jump %n %b" and names a and b, the
    // result is "void _jump(int _a,bool _b".
    const QStringList words = argText(p_args, 0).split(QLatin1Char(' '));
    const CodeArgs names = p_args.at(1).toArray().elements();
    QString text = p_keyword + QStringLiteral(" _") + words.value(0) + QLatin1Char('(');
    int counter = 0;
    for (int i = 1; i < words.size(); ++i) {
        const QString &word = words.at(i);
        // Plain label words and placeholders beyond the last name are passed over. Another kind,
        // such as %s, uses up no name, so later names stay matched to their %n and %b words.
        if (word.size() < 2 || word.at(0) != QLatin1Char('%') || counter >= names.size())
            continue;
        const QChar kind = word.at(1);
        if (kind == QLatin1Char('n'))
            text += p_numberLead + QLatin1Char('_') + names.at(counter++).toString() + QLatin1Char(',');
        else if (kind == QLatin1Char('b'))
            text += p_boolLead + QLatin1Char('_') + names.at(counter++).toString() + QLatin1Char(',');
    }
    // Without parameters the text ends in the opening bracket, which has to stay.
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

QString CodeGen::variableCName(const QString &p_name) const
{
    // The first match wins when names repeat; an unknown name gives empty text.
    for (const GlobalVariable &variable : m_variables) {
        if (variable.name == p_name)
            return variable.cName;
    }
    return QString();
}

bool CodeGen::moduleGenerate(int p_id, const QJsonArray &p_args, QString &p_output)
{
    CodeTree tree;
    return moduleGenerate(p_id, tree.add(p_args).elements(), p_output);
}

bool CodeGen::moduleGenerate(int p_id, const CodeArgs &p_args, QString &p_output)
{
    // Most blocks are no module's: one test instead of asking each module.
    if (p_id < m_moduleFirstId || p_id > m_moduleLastId)
        return false;
    for (code_gen::ModuleCodeBase *module : qAsConst(m_modules)) {
        if (module->generate(this, p_id, p_args, p_output))
            return true;
    }
    return false;
}

QString CodeGen::renderArg(const CodeValue &p_value)
{
    if (p_value.isArray())
        return genBlock(p_value.toArray());
    if (!p_value.isString())
        return QStringLiteral("0");
    // Most texts have no white space around them: read in place.
    const QString &raw = p_value.toString();
    // The trimmed copy needs a name of its own, since text below is only a reference to it or to
    // the raw value.
    const bool bare = raw.isEmpty() || (!raw.at(0).isSpace() && !raw.at(raw.size() - 1).isSpace());
    const QString trimmed = bare ? QString() : raw.trimmed();
    const QString &text = bare ? raw : trimmed;
    if (text.isEmpty())
        return QStringLiteral("0");
    // A number slot may hold "-", "." or "-." while being typed; none of them is a value.
    if (isSignsOnly(text))
        return QStringLiteral("0");
    // Leading zeros must go: C reads 010 as octal 8. So "007" becomes 7 and "+5" becomes 5, while
    // 3000000000, outside int, and 1.50 stay as typed.
    if (isIntegerText(text)) {
        qlonglong value = 0;
        if (integerValue(text, value) && value >= INT_MIN && value <= INT_MAX)
            return isCanonicalInteger(text) ? text : QString::number(value);
    }
    return text;
}

QString CodeGen::genSequence(const CodeValue &p_stack)
{
    // Statements are joined with nothing between them, so each has to bring its own line end. A
    // value that is no stack gives empty text.
    QString text;
    for (const CodeValue &element : p_stack.toArray().elements())
        text += genArg(element);
    return text;
}

void CodeGen::reindent(QString &p_text, QChar p_open, QChar p_close)
{
    // Built aside because p_text is still being read; the extra half leaves room for indentation.
    QString result;
    result.reserve(p_text.size() + p_text.size() / 2);
    IndentWriter writer(result, p_open, p_close);
    writer.append(p_text);
    writer.finish();
    p_text = result;
}

int CodeGen::menuIndex(const QString &p_menu, const QString &p_item)
{
    // Both misses return -1; the separate test only lets the warning tell a missing menu from a
    // missing item.
    if (!BlockMenuTable::has(p_menu)) {
        qWarning().noquote() << Q_FUNC_INFO << "not found menu " + p_menu;
        return -1;
    }
    const int index = BlockMenuTable::indexOf(p_menu, p_item);
    if (index < 0)
        qWarning().noquote() << Q_FUNC_INFO << "not found menu item " + p_menu + " item:" + p_item;
    return index;
}

int CodeGen::menuPosition(const QString &p_menu, const QString &p_item)
{
    return BlockMenuTable::indexOf(p_menu, p_item);
}

QString CodeGen::statementEnd() const
{
    return m_language == CLanguage ? QStringLiteral(";\n") : QStringLiteral("\n");
}

QString CodeGen::placeholderOpening() const
{
    // The block is left open: the caller has to add the closing mark. The false condition keeps
    // whatever follows inside it from running.
    const QString notice = TRText::instance()->text(QStringLiteral("k_block_not_supported"));
    if (m_language == CLanguage)
        return QStringLiteral("if(false)\n{ \n//%1\n").arg(notice);
    return QStringLiteral("if False:\n") + openLine() + QStringLiteral("#%1\n").arg(notice);
}

bool CodeGen::isEventHat(const QString &p_opcode) const
{
    return BlockCatalog::categoryIdOf(p_opcode) == 21;
}

bool CodeGen::specialOpcode(const QString &, const CodeArgs &, QString &)
{
    // False sends the block on to the remaining steps of renderBlock.
    return false;
}

const CodeGen::BlockRule *CodeGen::ruleOf(int p_id)
{
    if (p_id < 0)
        return nullptr;
    // The tables never change once built: each id is looked up in them once, when
    // this generator first meets it.
    static const BlockRule unknown;
    // The address of unknown marks an id not looked up yet, as null already means looked up and
    // without a rule. Id 40 on an empty cache grows it to 41 such entries.
    if (size_t(p_id) >= m_rulesById.size())
        m_rulesById.resize(size_t(p_id) + 1, &unknown);
    // A reference into the cache, so the assignments below store the answer for the next call.
    const BlockRule *&rule = m_rulesById[size_t(p_id)];
    if (rule == &unknown) {
        const RuleTable &own = languageRules();
        auto found = own.constFind(p_id);
        if (found == own.constEnd()) {
            const RuleTable &shared = code_gen::sharedRules();
            found = shared.constFind(p_id);
            rule = found == shared.constEnd() ? nullptr : &found.value();
        } else {
            rule = &found.value();
        }
    }
    return rule;
}

QString CodeGen::renderBlock(const CodeBlock &p_block)
{
    // An id stands for one opcode only, so a block with an id is told by it; the
    // opcodes without one ("procDef", the languages' special ones) by their text.
    static const int procDefId = blockId(QStringLiteral("procDef"));
    static const int callId = blockId(QStringLiteral("call"));
    static const int getParamId = blockId(QStringLiteral("getParam"));
    const int id = p_block.id();
    const QString &opcode = p_block.opcode();
    const auto is = [id, &opcode](int p_id, QLatin1String p_opcode) {
        return id == p_id && (id >= 0 || opcode == p_opcode);
    };
    const CodeArgs args = p_block.args();
    if (is(procDefId, QLatin1String("procDef")))
        return procedureHeader(args);
    QString text;
    if (id < 0 && specialOpcode(opcode, args, text))
        return text;
    if (is(callId, QLatin1String("call")))
        return genProcedureCall(args);
    // The underscore has to match the one procedureOpening puts before each parameter name, or the
    // body would name an undeclared variable.
    if (is(getParamId, QLatin1String("getParam")))
        return QLatin1Char('_') + argText(args, 0);
    if (moduleGenerate(id, args, text))
        return text;
    // The rule lies in its table, not in the cache, so nested blocks that grow m_rulesById while
    // it runs do not disturb it. A block without a rule gives empty text.
    const BlockRule *rule = ruleOf(id);
    return rule ? (*rule)(*this, args) : QString();
}
