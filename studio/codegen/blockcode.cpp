/*
 * Turns a program into C text: the header, the variables, the prototypes, the procedures, the main
 * script, one task for the event scripts and then the subtasks. Both kinds of program end in
 * writeProgram(), which groups the scripts by their top opcode and writes them block by block
 * through writeBlock(). Common loops and branches go piece by piece to the IndentWriter there, and
 * other blocks go through genBlock(), with the rules of this class in languageRules().
 * procedureHeader() collects prototypes on the way, so the procedures must be written before the
 * prototypes are joined.
 */
#include "blockcode.h"

#include "blockcatalog.h"
#include "blockids.h"
#include "codetext.h"
#include "indentwriter.h"
#include "ruletable.h"

#include <QStringBuilder>

#include <algorithm>

const QStringList blockCode::headers = {QStringLiteral("#include \"zelvorine.h\"\n")};
// Static, so all generators share it: writeProgram() clears it and procedureHeader() appends to
// it. Two programs must not be written at the same time.
QStringList blockCode::prototypes;
// Indexed by the position of the choice in the mathOp menu, so both orders must agree: position 3
// gives math_sqrt.
const QStringList blockCode::mathFunctions = {
    "math_abs", "math_floor", "math_ceiling", "math_sqrt", "math_sin", "math_cos", "math_tan",
    "math_asin", "math_acos", "math_atan", "math_ln", "math_log", "math_exp", "math_pow10",
};

blockCode::blockCode(QObject *p_parent)
    : CodeGen(p_parent)
{
    m_language = CLanguage;
}

QString blockCode::genProgram(const ProgramInput &p_program)
{
    return genProgram(CodeProgram(p_program));
}

QString blockCode::genProgram(const Program &p_program, const QVector<ProgramVariable> &p_variables)
{
    // Each top block of a script is typed just before it is written, in a tree that
    // holds only that one: the program's memory is read once, while it is in the cache,
    // and the tree stays small whatever the program's size.
    QVector<ModelScript> scripts;
    scripts.reserve(p_program.scripts.size());
    // The entries point at the blocks of p_program instead of copying them, so the program must
    // stay unchanged until the text is done.
    for (const ProgramScript &script : p_program.scripts)
        scripts.append({&script.blocks, script.pos});
    QVector<GlobalVariable> variables;
    variables.reserve(p_variables.size());
    for (const ProgramVariable &variable : p_variables)
        variables.append(GlobalVariable{variable.name, variable.cName});
    return writeProgram(scripts, variables, true);
}

QString blockCode::genProgram(const CodeProgram &p_program)
{
    // Without sizing, no buffer is reserved and the averages kept from the last sized program stay
    // as they are.
    return writeProgram(p_program.scripts, p_program.variables, false);
}

// One body serves both kinds of script; the overloads of writeScript(), writeEventTask(),
// topBlockCount() and allBlockCount() pick the right reading of the blocks.
template<typename Script>
QString blockCode::writeProgram(const QVector<Script> &p_scripts, const QVector<GlobalVariable> &p_variables,
                                bool p_sized)
{
    // Prototypes left from the previous program would otherwise be declared in this one too.
    prototypes.clear();
    setVariables(p_variables);
    QString variables;
    for (const GlobalVariable &variable : p_variables)
        variables += QStringLiteral("float %1 = 0.0;\n").arg(variable.cName);

    QVector<Script> events;
    QVector<Script> plain;
    for (const Script &script : p_scripts)
        (isEventHat(script.topOpcode()) ? events : plain).append(script);
    // The choice of the last main script below follows this sorted order, not the order of
    // p_scripts.
    sortScripts(events);
    sortScripts(plain);

    // Writing has no effects beyond the prototypes, which lead the text and are
    // known only after the procedures: those go first. The main script is most of
    // the text, so it is written straight into the whole text's buffer, reserved
    // from the last program's text per top block of its main script.
    QString procedures;
    // Points into plain, which must not change until the main script has been written.
    const Script *main = nullptr;
    for (const Script &script : qAsConst(plain)) {
        const QString opcode = script.topOpcode();
        if (opcode == QLatin1String("main"))
            main = &script; // the last one counts
        else if (opcode == QLatin1String("procDef"))
            writeScript(script, procedures);
    }
    QString tasks;
    for (const Script &script : subtaskScripts(p_scripts))
        writeScript(script, tasks);
    QString eventText;
    if (!events.isEmpty())
        writeEventTask(events, eventText);

    const QString head = headers.join(QString());
    const QString declared = prototypes.join(QString());
    QString text;
    // The 1 is for the line break between the prototypes and the procedures.
    const int around = head.size() + variables.size() + declared.size() + 1 + procedures.size() + eventText.size()
            + tasks.size();
    // Zero, for an unsized program or one without a main script, skips both the reserving and the
    // measuring below.
    const size_t topBlocks = p_sized && main ? topBlockCount(*main) : 0;
    if (topBlocks && m_mainTextPerTopBlock > 0) {
        // At most twice the last main script's text: a program of a few big blocks
        // after one of many small ones reserves no more than that.
        const double mainText = std::min(double(topBlocks) * m_mainTextPerTopBlock * 1.125, 2.0 * m_mainTextSize);
        // The sum is a double and is capped at 2^28 before the cast, so it fits an int.
        text.reserve(int(std::min<double>(around + mainText, 1 << 28)));
    } else if (topBlocks) {
        // The first program: reserved from its blocks, at more characters than a block
        // of the usual programs writes. Only the pages written are touched, and each
        // fresh page costs a fault: a text grown by copying touches twice as many.
        text.reserve(int(std::min<double>(around + 40.0 * double(allBlockCount(*main)), 1 << 28)));
    }
    text += head;
    text += variables;
    text += declared;
    text += QLatin1Char('\n');
    text += procedures;
    const int mainStart = text.size();
    if (main)
        writeScript(*main, text);
    // Measured before the events and subtasks are appended, so the average covers the main script
    // alone: 45000 characters from 1500 top blocks give 30.
    if (topBlocks) {
        m_mainTextSize = double(text.size() - mainStart);
        m_mainTextPerTopBlock = m_mainTextSize / double(topBlocks);
    }
    text += eventText;
    text += tasks;
    return text;
}

size_t blockCode::topBlockCount(const ModelScript &p_script)
{
    return p_script.blocks->size();
}

size_t blockCode::topBlockCount(const CodeScript &p_script)
{
    return size_t(p_script.blocks->size());
}

size_t blockCode::allBlockCount(const ModelScript &p_script)
{
    size_t blocks = 0;
    for (const ProgramBlock &block : *p_script.blocks)
        blocks += size_t(block.blockCount());
    return blocks;
}

// Lets writeProgram() compile for this kind of script too; its programs are written unsized, so
// the reserve that would use the count is not reached.
size_t blockCode::allBlockCount(const CodeScript &)
{
    return 0;
}

void blockCode::writeScript(const CodeScript &p_script, QString &p_out)
{
    writeScript(*p_script.blocks, p_out);
}

void blockCode::writeScript(const ModelScript &p_script, QString &p_out)
{
    IndentWriter writer(p_out, m_openMark, m_closeMark);
    for (const ProgramBlock &block : *p_script.blocks)
        writeBlock(typed(block), writer);
    // Closes the brace that the script's first block opened, as the rule for user_main does.
    writer.append(u"}\n");
    writer.finish();
}

// The result lives in m_tree and is valid only until the next call, which clears the tree. Each
// block must therefore be written out before the next one is typed.
const CodeBlock &blockCode::typed(const ProgramBlock &p_block)
{
    m_tree.clear();
    return m_tree.add(p_block);
}

QString blockCode::scriptFunction(const CodeBlock &p_blocks)
{
    QString text;
    writeScript(p_blocks, text);
    return text;
}

QString blockCode::eventTask(const QVector<CodeScript> &p_scripts)
{
    QString text;
    writeEventTask(p_scripts, text);
    return text;
}

void blockCode::writeScript(const CodeBlock &p_blocks, QString &p_out)
{
    IndentWriter writer(p_out, m_openMark, m_closeMark);
    for (const CodeValue &element : p_blocks.elements()) {
        if (element.isArray())
            writeBlock(element.toArray(), writer);
    }
    writer.append(u"}\n");
    writer.finish();
}

// All event scripts share one endless loop, in which each script is a branch opened by its hat.
// The branches stand one after another, so a long script delays the tests of those after it.
void blockCode::writeEventTask(const QVector<CodeScript> &p_scripts, QString &p_out)
{
    IndentWriter writer(p_out, m_openMark, m_closeMark);
    writer.append(u"void user_task1()\n{\nwhile(1)\n{\n");
    for (const CodeScript &script : p_scripts) {
        const CodeArgs blocks = script.blocks->elements();
        const QString hat = genBlock(blocks.at(0).toArray());
        // A hat without C form still opens its branch, so the braces stay matched.
        writer.append(hat.isEmpty() ? placeholderOpening() : hat);
        // Starts at 1 because the hat was already written as the opening of the branch.
        for (int i = 1; i < blocks.size(); ++i) {
            if (blocks.at(i).isArray())
                writeBlock(blocks.at(i).toArray(), writer);
        }
        writer.append(u"}\n");
    }
    // Closes the loop and then the function; the branches have closed themselves.
    writer.append(u"}\n}\n");
    writer.finish();
}

void blockCode::writeEventTask(const QVector<ModelScript> &p_scripts, QString &p_out)
{
    IndentWriter writer(p_out, m_openMark, m_closeMark);
    writer.append(u"void user_task1()\n{\nwhile(1)\n{\n");
    for (const ModelScript &script : p_scripts) {
        const ProgramStack &blocks = *script.blocks;
        // The hat becomes text of its own here, so the typed() calls for the blocks below may
        // clear the tree it came from.
        const QString hat = genBlock(blocks.empty() ? CodeBlock::empty() : typed(blocks.front()));
        // A hat without C form still opens its branch, so the braces stay matched.
        writer.append(hat.isEmpty() ? placeholderOpening() : hat);
        for (size_t i = 1; i < blocks.size(); ++i)
            writeBlock(typed(blocks[i]), writer);
        writer.append(u"}\n");
    }
    writer.append(u"}\n}\n");
    writer.finish();
}

// Bodies go straight to the writer, so the text of a deeply nested block is not copied again at
// each level. The result has to match genIfElse(), genRepeat() and the other helpers for the same
// ids: a change to one side needs the same change on the other.
void blockCode::writeBlock(const CodeBlock &p_block, IndentWriter &p_writer)
{
    // The writer lays out what it is given piece by piece, so the pieces below come
    // out as the rules' whole texts would. Opcodes with a meaning of their own and
    // arguments a rule would refuse take the rule's way.
    // The opcodes with a meaning of their own carry none of these blocks' ids: an id
    // stands for one opcode.
    const CodeArgs args = p_block.args();
    const int id = p_block.id();
    // The argument counts tested here are those languageRules() asks for; a block with another
    // count falls through to genBlock().
    if ((id == 300 || id == 301 || id == 302 || id == 308) && args.size() == 2) {
        if (id == 301) {
            p_writer.append(u"for(int i=0;i<");
            p_writer.append(condition(args.at(0)));
            p_writer.append(u";++i)\n{\n");
        } else if (id == 308) {
            // Only a block can be the test here, unlike in condition(): anything else becomes 0,
            // and while(!(0)) has a test that always holds.
            const CodeValue &value = args.at(0);
            p_writer.append(u"while(!(");
            p_writer.append(value.isArray() ? genBlock(value.toArray()) : QStringLiteral("0"));
            p_writer.append(u"))\n{\n");
        } else {
            // Of the four ids only 300 and 302 get here, and they differ just in the keyword.
            p_writer.append(id == 300 ? u"if(" : u"while(");
            p_writer.append(condition(args.at(0)));
            p_writer.append(u")\n{\n");
        }
        writeSequence(args.at(1), p_writer);
        p_writer.append(u"}\n");
        return;
    }
    if (id == 306 && args.size() == 3) {
        p_writer.append(u"if(");
        p_writer.append(condition(args.at(0)));
        p_writer.append(u")\n{\n");
        writeSequence(args.at(1), p_writer);
        const CodeValue &otherwise = args.at(2);
        // An else part without blocks is dropped, which leaves a plain if.
        if (otherwise.isArray() && !otherwise.toArray().isEmpty()) {
            p_writer.append(u"}\nelse\n{\n");
            writeSequence(otherwise, p_writer);
        }
        p_writer.append(u"}\n");
        return;
    }
    if (id == 303 && args.size() == 1) {
        p_writer.append(u"while(1)\n{\n");
        writeSequence(args.at(0), p_writer);
        p_writer.append(u"}\n");
        return;
    }
    p_writer.append(genBlock(p_block));
}

// Writes a nested stack; an element that is not a block goes through genArg() and is not skipped,
// as it would be at the top level of a script.
void blockCode::writeSequence(const CodeValue &p_stack, IndentWriter &p_writer)
{
    for (const CodeValue &element : p_stack.toArray().elements()) {
        if (element.isArray())
            writeBlock(element.toArray(), p_writer);
        else
            p_writer.append(genArg(element));
    }
}

// The opening stops before the closing parenthesis, so one text serves twice: "void f(float a"
// becomes "void f(float a);" in the prototypes and "void f(float a)" with an open brace here. Each
// call adds a prototype, so a definition should be generated once per program.
QString blockCode::procedureHeader(const CodeArgs &p_args)
{
    const QString text = procedureOpening(p_args, QStringLiteral("void"), QStringLiteral("float "),
                                          QStringLiteral("bool "));
    prototypes.append(text + QStringLiteral(");\n"));
    return text + QStringLiteral(")\n{\n");
}

bool blockCode::specialOpcode(const QString &p_opcode, const CodeArgs &p_args, QString &p_text)
{
    if (p_opcode != QLatin1String("proc_code"))
        return false;
    // Free code stays raw C by design.
    p_text = p_args.size() == 5 ? argText(p_args, 3) + QLatin1Char('\n') : QString();
    // The opcode counts as handled even when the argument count is not 5 and the text is empty.
    return true;
}

// Gives the C text of a condition or count: a block yields its code, a string its own text, and
// anything else 0. A repeat count of "10" gives i<10, while a half-typed "-" gives i<0, a loop
// that runs no round.
QString blockCode::condition(const CodeValue &p_value)
{
    if (p_value.isArray())
        return genBlock(p_value.toArray());
    if (p_value.isString()) {
        // A number slot may hold "-", "." or "-." while being typed; none of them is a value.
        const QString &text = p_value.toString();
        return isPartialNumber(text) ? QStringLiteral("0") : text;
    }
    return QStringLiteral("0");
}

// The counter is declared inside the for statement, so nested repeats each count with their own i.
QString blockCode::genRepeat(const CodeArgs &p_args)
{
    return QStringLiteral("for(int i=0;i<") + condition(p_args.at(0)) + QStringLiteral(";++i)\n{\n")
            + genSequence(p_args.at(1)) + QStringLiteral("}\n");
}

// Serves both 300 and 306; the else part appears only for a third argument that holds blocks.
QString blockCode::genIfElse(const CodeArgs &p_args)
{
    QString text = QStringLiteral("if(") + condition(p_args.at(0)) + QStringLiteral(")\n{\n")
            + genSequence(p_args.at(1));
    const CodeValue otherwise = p_args.at(2);
    if (otherwise.isArray() && !otherwise.toArray().isEmpty())
        text += QStringLiteral("}\nelse\n{\n") + genSequence(otherwise);
    return text + QStringLiteral("}\n");
}

QString blockCode::genRepeatWhile(const CodeArgs &p_args)
{
    return QStringLiteral("while(") + condition(p_args.at(0)) + QStringLiteral(")\n{\n")
            + genSequence(p_args.at(1)) + QStringLiteral("}\n");
}

// C loops while its test holds, so the condition is negated to stop once it becomes true.
QString blockCode::genRepeatUntil(const CodeArgs &p_args)
{
    const CodeValue value = p_args.at(0);
    const QString test = value.isArray() ? genBlock(value.toArray()) : QStringLiteral("0");
    return QStringLiteral("while(!(") + test + QStringLiteral("))\n{\n") + genSequence(p_args.at(1))
            + QStringLiteral("}\n");
}

// Polls the condition in a loop with an empty body, so the task goes no further until it holds.
QString blockCode::genWaitUntil(const CodeArgs &p_args)
{
    const CodeValue value = p_args.at(0);
    const QString test = value.isArray() ? genBlock(value.toArray()) : QStringLiteral("0");
    return QStringLiteral("while(!(") + test + QStringLiteral("))\n{\n}\n");
}

QString blockCode::genForever(const CodeArgs &p_args)
{
    return QStringLiteral("while(1)\n{\n") + genSequence(p_args.at(0)) + QStringLiteral("}\n");
}

QString blockCode::genOperator(const QString &p_operator, const CodeArgs &p_args)
{
    // A single operand gets the operator as a prefix, without a space between them.
    if (p_args.size() < 2)
        return QLatin1Char('(') % p_operator % genArg(p_args.at(0)) % QLatin1Char(')');
    // The left operand first, as before: its text may declare what the right one uses.
    const QString left = genArg(p_args.at(0));
    // C++ does not fix the order of two genArg() calls within one such expression, hence the
    // separate statement for the left one. The outer parentheses keep the nesting of the blocks
    // whatever the C precedence: a sum inside a product gives ((a + b) * c).
    return QLatin1Char('(') % left % QLatin1Char(' ') % p_operator % QLatin1Char(' ') % genArg(p_args.at(1))
            % QLatin1Char(')');
}

QString blockCode::genMathFunction(const CodeArgs &p_args)
{
    const int index = menuPosition(QStringLiteral("mathOp"), argText(p_args, 0));
    // A choice that is not in the menu, or has no function at its position, yields no text.
    if (index < 0 || index >= mathFunctions.size())
        return QString();
    return genCall(mathFunctions.at(index), CodeList{p_args.at(1)}, false);
}

// Replaces the first argument by its port name and passes the rest on unchanged. The branch stays
// open: writeEventTask() closes it after the script's blocks.
QString blockCode::genTouchEvent(const CodeArgs &p_args)
{
    CodeList args = p_args.toList();
    if (!args.isEmpty())
        args[0] = portName(argText(p_args, 0));
    return QStringLiteral("if(") + genCall(QStringLiteral("touch_event"), args, false)
            + QStringLiteral(")\n{\n");
}

QString blockCode::genShowText(const CodeArgs &p_args)
{
    if (p_args.size() != 2)
        return QString();
    // Menu positions count from 0 and display lines from 1, so the second choice gives
    // show(2,...).
    const int line = menuPosition(QStringLiteral("lines"), argText(p_args, 0)) + 1;
    const CodeValue &value = p_args.at(1);
    // Each text built in one piece (%).
    if (value.isArray())
        return QLatin1String("show(") % code_gen::CodeText::number(line) % QLatin1String(",\"%.2f\",(float)")
                % genBlock(value.toArray()) % QLatin1String(");\n");
    // Typed text stands where the other form has its "%.2f" format, so it is escaped to be shown
    // literally. In that other form the cast gives "%.2f" a floating value even when the block
    // yields an integer.
    return QLatin1String("show(") % code_gen::CodeText::number(line) % QLatin1String(",\"")
            % escapeFormatText(value.toString()) % QLatin1String("\");\n");
}

// The block holds the pattern first and the port second, but the call takes them the other way
// round. Both are filled in by one arg() call, so a percent sign and digit in the first value is
// not taken for a placeholder.
QString blockCode::genDisplayCustom(const CodeArgs &p_args)
{
    if (p_args.size() != 2)
        return QString();
    return QStringLiteral("display_custom(%1,(LedMaritx){{%2}});\n")
            .arg(portName(argText(p_args, 1)), argText(p_args, 0));
}

QString blockCode::genColorDetected(const CodeArgs &p_args)
{
    // The rule is registered with kAnyCount, so the count is checked here, before the arguments
    // are read.
    if (p_args.size() != 2)
        return QString();
    return genCall(QStringLiteral("color_detected"),
                   CodeList{portName(argText(p_args, 0)), colorIndex(argText(p_args, 1))}, false);
}

const CodeGen::RuleTable &blockCode::languageRules() const
{
    using namespace code_gen;
    // Built once, on the first call, and then shared by all generators; the rules must therefore
    // keep no state of a single program and work on the generator passed to them.
    static const RuleTable table = [] {
        RuleTable t;
        // Wraps a member function as a rule. A wrong argument count gives empty text before the
        // helper runs, so helpers with a fixed count may read their arguments without checking;
        // kAnyCount leaves the check to the helper.
        const auto own = [](QString (blockCode::*p_helper)(const CodeArgs &), int p_count) {
            return [p_helper, p_count](CodeGen &p_gen, const CodeArgs &p_args) {
                if (p_count != kAnyCount && p_args.size() != p_count)
                    return QString();
                // The cast is unchecked, so these rules may only be run with a blockCode as the
                // generator.
                return (static_cast<blockCode &>(p_gen).*p_helper)(p_args);
            };
        };
        add(t, {0}, [](CodeGen &, const CodeArgs &) { return QStringLiteral("void user_main()\n{\n"); });
        // The number after 400 names the task: 403 opens user_task3.
        for (int id = 401; id <= 415; ++id) {
            const QString name = QStringLiteral("user_task%1").arg(id - 400);
            t.insert(id, [name](CodeGen &, const CodeArgs &) {
                return QStringLiteral("void %1()\n{\n").arg(name);
            });
        }
        add(t, {300}, own(&blockCode::genIfElse, 2));
        add(t, {306}, own(&blockCode::genIfElse, 3));
        add(t, {301}, own(&blockCode::genRepeat, 2));
        add(t, {302}, own(&blockCode::genRepeatWhile, 2));
        add(t, {303}, own(&blockCode::genForever, 1));
        add(t, {307}, own(&blockCode::genWaitUntil, 1));
        add(t, {308}, own(&blockCode::genRepeatUntil, 2));
        for (int id = 504; id <= 514; ++id) {
            // Looked up while the table is built and kept in the rule by value, so generating an
            // operator needs no further lookup.
            const QString op = blockOpcode(id);
            t.insert(id, [op](CodeGen &p_gen, const CodeArgs &p_args) {
                return static_cast<blockCode &>(p_gen).genOperator(op, p_args);
            });
        }
        add(t, {519}, own(&blockCode::genMathFunction, 2));
        add(t, {1316, 1317, 1318}, own(&blockCode::genTouchEvent, kAnyCount));
        // Opens a branch without a test of its own, which the event task closes like any other.
        add(t, {1300}, [](CodeGen &p_gen, const CodeArgs &) { return p_gen.placeholderOpening(); });
        add(t, {105}, own(&blockCode::genShowText, kAnyCount));
        add(t, {115, 912, 930}, own(&blockCode::genDisplayCustom, kAnyCount));
        add(t, {219, 1021}, call("color_value", 1, {port(0)}, Form::Expression));
        add(t, {220, 1022}, own(&blockCode::genColorDetected, kAnyCount));
        add(t, {139}, call("stop_move", 2, {}, Form::Statement));
        return t;
    }();
    return table;
}
