/*
 * Turns a block program into Python source. genProgram registers the variables, separates
 * event-hat scripts from plain ones, sorts both groups and joins the laid-out parts. Each block is
 * rendered through genBlock, and the rules in languageRules() lead back to the helpers here for
 * control structures, operators and display calls, which may render nested blocks in turn.
 * Openings and closings travel inside the text as two private mark characters, which IndentWriter
 * receives to lay out a script, so each helper that opens a block must see it closed.
 */
#include "pythoncode.h"

#include "blockcatalog.h"
#include "blockids.h"
#include "indentwriter.h"
#include "ruletable.h"

const QStringList PythonCode::headers = {QStringLiteral("from zelvorine import *")};

namespace {

const QMap<QString, QString> &operatorWords()
{
    // The entry for ! ends in a space because genOperator puts a single operand directly after the
    // operator, giving (not x). Operators without an entry are used unchanged.
    static const QMap<QString, QString> words = {
        {"&&", "and"}, {"||", "or"}, {"!", "not "},
    };
    return words;
}

const QStringList &mathFunctions()
{
    // The order must follow the items of the "mathOp" menu, since genMathFunction uses the menu
    // position as an index: position 3 gives math_sqrt.
    static const QStringList names = {
        "math_abs", "math_floor", "math_ceiling", "math_sqrt", "math_sin", "math_cos", "math_tan",
        "math_asin", "math_acos", "math_atan", "math_ln", "math_log", "math_exp", "math_pow10",
    };
    return names;
}

} // namespace

PythonCode::PythonCode(QObject *p_parent)
    : CodeGen(p_parent)
    , m_headers(headers)
{
    // Shared rules such as those in ModuleCodeR9 test this value to choose between C and Python
    // text.
    m_language = PythonLanguage;
    // Control characters are used so that a mark cannot be confused with ordinary program text.
    // The two must differ, as one opens a level and the other ends it.
    m_openMark = QChar(0x0001);
    m_closeMark = QChar(0x0002);
}

PythonCode::~PythonCode() = default;

QString PythonCode::genProgram(const ProgramInput &p_program)
{
    // User texts lose any copy of the marks, so only the generator's own reach the layout.
    return genProgram(CodeProgram(p_program, m_openMark, m_closeMark));
}

QString PythonCode::genProgram(const Program &p_program, const QVector<ProgramVariable> &p_variables)
{
    return genProgram(CodeProgram(p_program, p_variables, m_openMark, m_closeMark));
}

QString PythonCode::genProgram(const CodeProgram &p_program)
{
    // Has to come before any script is rendered, so that the blocks are generated against this
    // program's variables.
    setVariables(p_program.variables);
    QString variables;
    for (const GlobalVariable &variable : p_program.variables)
        variables += QStringLiteral("%1 = 0.0\n").arg(variable.cName);

    QVector<CodeScript> events;
    QVector<CodeScript> plain;
    // The hats are kept apart because they all end up in one polling function, while each plain
    // script is written by itself.
    for (const CodeScript &script : p_program.scripts)
        (isEventHat(script.topOpcode()) ? events : plain).append(script);
    // Sorting comes before writing: it fixes the order in which hats are polled and in which
    // procedures appear.
    sortScripts(events);
    sortScripts(plain);

    // Each part is laid out as it is written, marks turned into line breaks there.
    QString mainText;
    QString procedures;
    for (const CodeScript &script : qAsConst(plain)) {
        const QString opcode = script.topOpcode();
        if (opcode == QLatin1String("main")) {
            // This assigns where procedures append, so if several scripts have the opcode main,
            // the last in sorted order is kept. Plain scripts with other opcodes are passed over
            // in this loop.
            mainText = scriptFunction(*script.blocks);
        } else if (opcode == QLatin1String("procDef")) {
            writeScript(*script.blocks, procedures);
        }
    }
    QString tasks;
    // Subtasks are picked from the program's full script list, so the two sorts above do not
    // affect their order.
    for (const CodeScript &script : subtaskScripts(p_program.scripts))
        writeScript(*script.blocks, tasks);
    QString eventText;
    if (!events.isEmpty())
        eventText = eventTask(events);

    QString head;
    for (const QString &header : qAsConst(m_headers))
        head += header + QLatin1Char('\n');
    // Only the head needs this pass, because the other parts have already been laid out by an
    // IndentWriter.
    head = finalPass(head + variables);
    QString text;
    text.reserve(head.size() + procedures.size() + tasks.size() + eventText.size() + mainText.size());
    // Python runs a module from top to bottom and the main script stands at module level, so it
    // must come last, after the functions and variables it may use.
    text += head;
    text += procedures;
    text += tasks;
    text += eventText;
    text += mainText;
    return text;
}

QString PythonCode::finalPass(const QString &p_text) const
{
    QString text = p_text;
    text.replace(m_openMark, QLatin1Char('\n'));
    text.replace(m_closeMark, QLatin1Char('\n'));
    QString result;
    result.reserve(text.size());
    const QStringList pieces = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        // Whitespace is collapsed only for this test. The piece itself is appended untouched, so
        // its indentation survives: "a", an empty line, a line of spaces and "  b" become "a" and
        // "  b".
        if (piece.simplified().isEmpty())
            continue;
        result += piece;
        result += QLatin1Char('\n');
    }
    return result;
}

QString PythonCode::scriptFunction(const CodeBlock &p_blocks)
{
    QString text;
    writeScript(p_blocks, text);
    return text;
}

QString PythonCode::eventTask(const QVector<CodeScript> &p_scripts)
{
    QString text;
    writeEventTask(p_scripts, text);
    return text;
}

void PythonCode::writeScript(const CodeBlock &p_blocks, QString &p_out)
{
    const CodeArgs blocks = p_blocks.elements();
    // The main script's top block renders as empty text and opens no function, so it needs neither
    // a pass nor a closing mark at the end.
    const bool isMain = !blocks.isEmpty() && blocks.at(0).isArray()
            && blocks.at(0).toArray().opcode() == blockOpcode(0);
    IndentWriter writer(p_out, m_openMark, m_closeMark, true);
    bool restWritten = false;
    for (int i = 0; i < blocks.size(); ++i) {
        if (!blocks.at(i).isArray())
            continue;
        const QString text = genBlock(blocks.at(i).toArray());
        // Block 0 is the hat, and its def line does not count as a body. Blocks that render as
        // nothing do not count either, so a hat followed only by such blocks still gets its pass.
        restWritten = restWritten || (i > 0 && !text.isEmpty());
        writer.append(text);
    }
    if (!isMain) {
        // A body that renders nothing still needs a statement.
        if (!restWritten)
            writer.append(u"pass\n");
        // Closes the level that the hat's text opened.
        writer.append(closeLine());
    }
    writer.finish();
}

void PythonCode::writeEventTask(const QVector<CodeScript> &p_scripts, QString &p_out)
{
    // Layout of the result: def user_task1(), inside it while True, and inside that one if per hat
    // with its script as the body. Each pass of the loop therefore tests the hats one after
    // another.
    IndentWriter writer(p_out, m_openMark, m_closeMark, true);
    writer.append(u"def user_task1():\n");
    writer.append(openLine());
    writer.append(u"while True:\n");
    writer.append(openLine());
    for (const CodeScript &script : p_scripts) {
        const CodeArgs blocks = script.blocks->elements();
        // Expects at least one block in each script. genProgram meets this by passing only scripts
        // whose top opcode is an event hat.
        const QString hat = genBlock(blocks.at(0).toArray());
        // A hat without Python form still opens its block, so the marks stay matched.
        writer.append(hat.isEmpty() ? placeholderOpening() : hat);
        bool restWritten = false;
        for (int i = 1; i < blocks.size(); ++i) {
            if (!blocks.at(i).isArray())
                continue;
            const QString text = genBlock(blocks.at(i).toArray());
            restWritten = restWritten || !text.isEmpty();
            writer.append(text);
        }
        if (!restWritten)
            writer.append(u"pass\n");
        // Ends this hat's if, so the next hat is tested beside it and not inside its body.
        writer.append(closeLine());
    }
    // The first of these closes the while and the second the def.
    writer.append(closeLine());
    writer.append(closeLine());
    writer.finish();
}

QString PythonCode::procedureHeader(const CodeArgs &p_args)
{
    // procedureOpening leaves the parameter list open, so the bracket and colon are added here.
    // The matching close comes from writeScript.
    return procedureOpening(p_args, QStringLiteral("def"), QStringLiteral(" "), QStringLiteral(" "))
            + QStringLiteral("):\n") + openLine();
}

QString PythonCode::condition(const CodeValue &p_value, const QString &p_otherwise)
{
    // A nested block is rendered, a typed text is used as it stands unless isPartialNumber rejects
    // it, and any other value, such as an empty slot, gives the caller's default. That default is
    // False for conditions and 0 for a repeat count.
    if (p_value.isArray())
        return genBlock(p_value.toArray());
    if (p_value.isString())
        return isPartialNumber(p_value.toString()) ? QStringLiteral("0") : p_value.toString();
    return p_otherwise;
}

QString PythonCode::body(const CodeValue &p_stack)
{
    const QString text = genSequence(p_stack);
    // Python does not accept an empty block, so a stack that renders as nothing becomes pass.
    return text.isEmpty() ? QStringLiteral("pass\n") : text;
}

QString PythonCode::genIfElse(const CodeArgs &p_args)
{
    QString text = QStringLiteral("if ") + condition(p_args.at(0), QStringLiteral("False"))
            + QStringLiteral(":\n") + openLine() + body(p_args.at(1));
    const CodeValue otherwise = p_args.at(2);
    // An empty else stack leaves the whole branch out. When there is one, the close comes before
    // else: so that the keyword lands at the level of its if.
    if (otherwise.isArray() && !otherwise.toArray().isEmpty())
        text += closeLine() + QStringLiteral("else:\n") + openLine() + body(otherwise);
    return text + closeLine();
}

QString PythonCode::genRepeat(const CodeArgs &p_args)
{
    // Nested repeats all reuse i. That does not disturb the counts, because each range iterator
    // keeps its own position and Python sets i again on every pass.
    return QStringLiteral("for i in range(") + condition(p_args.at(0), QStringLiteral("0"))
            + QStringLiteral("):\n") + openLine() + body(p_args.at(1)) + closeLine();
}

QString PythonCode::genRepeatWhile(const CodeArgs &p_args)
{
    // An empty condition slot gives while False:, so the body is skipped.
    return QStringLiteral("while %1:\n").arg(condition(p_args.at(0), QStringLiteral("False")))
            + openLine() + body(p_args.at(1)) + closeLine();
}

QString PythonCode::genForever(const CodeArgs &p_args)
{
    return QStringLiteral("while True:\n") + openLine() + body(p_args.at(0)) + closeLine();
}

QString PythonCode::genWaitUntil(const CodeArgs &p_args)
{
    const CodeValue value = p_args.at(0);
    // Only a block counts as a test here, and a typed value is not used. An empty slot gives while
    // not (0):, which waits for ever.
    const QString test = value.isArray() ? genBlock(value.toArray()) : QStringLiteral("0");
    return QStringLiteral("while not (%1):\n").arg(test) + openLine() + QStringLiteral("pass\n")
            + closeLine();
}

QString PythonCode::genRepeatUntil(const CodeArgs &p_args)
{
    const CodeValue value = p_args.at(0);
    const QString test = value.isArray() ? genBlock(value.toArray()) : QStringLiteral("False");
    // The brackets make not apply to the whole test: without them, a and b would be read as (not
    // a) and b. With no block in the slot the loop never ends.
    return QStringLiteral("while not (%1):\n").arg(test) + openLine() + body(p_args.at(1))
            + closeLine();
}

QString PythonCode::genOperator(const QString &p_operator, const CodeArgs &p_args)
{
    // With && and the operands a and b the result is (a and b). The outer brackets keep the
    // nesting of the blocks, whatever precedence Python gives the operators.
    const QString op = operatorWords().value(p_operator, p_operator);
    if (p_args.size() < 2)
        return QLatin1Char('(') + op + genArg(p_args.at(0)) + QLatin1Char(')');
    return QLatin1Char('(') + genArg(p_args.at(0)) + QLatin1Char(' ') + op + QLatin1Char(' ')
            + genArg(p_args.at(1)) + QLatin1Char(')');
}

QString PythonCode::genMathFunction(const CodeArgs &p_args)
{
    if (p_args.size() != 2)
        return QString();
    // The first argument only selects the function and is not passed on. A menu position outside
    // the name list gives empty text.
    const int index = menuPosition(QStringLiteral("mathOp"), argText(p_args, 0));
    if (index < 0 || index >= mathFunctions().size())
        return QString();
    return genCall(mathFunctions().at(index), CodeList{p_args.at(1)}, false);
}

QString PythonCode::genShowText(const CodeArgs &p_args)
{
    if (p_args.size() != 2)
        return QString();
    const int line = menuPosition(QStringLiteral("lines"), argText(p_args, 0)) + 1;
    QString text = QStringLiteral("show(%1,\"").arg(line);
    const CodeValue value = p_args.at(1);
    if (value.isArray())
        return text + QStringLiteral("%.2f\",(float)(") + genBlock(value.toArray()) + QStringLiteral("))\n");
    return text + escapeFormatText(value.toString()) + QStringLiteral("\")\n");
}

QString PythonCode::genDisplayCustom(const CodeArgs &p_args)
{
    if (p_args.size() != 2)
        return QString();
    // The block holds the pattern first and the port second, and the call takes them the other way
    // round. Both go into one arg() call, which fills them in a single pass, so a percent sign in
    // the port name cannot be taken for a placeholder.
    return QStringLiteral("display_custom(%1,(%2))\n").arg(portName(argText(p_args, 1)), argText(p_args, 0));
}

QString PythonCode::genTouchEvent(const CodeArgs &p_args)
{
    // Works on a copy so that just the first argument becomes a port name, while the others pass
    // through unchanged. The if opened here is closed by writeEventTask.
    CodeList args = p_args.toList();
    if (!args.isEmpty())
        args[0] = portName(argText(p_args, 0));
    return QStringLiteral("if ") + genCall(QStringLiteral("touch_event"), args, false)
            + QStringLiteral(":\n") + openLine();
}

const CodeGen::RuleTable &PythonCode::languageRules() const
{
    using namespace code_gen;
    static const RuleTable table = [] {
        RuleTable t;
        // Wraps a member helper as a table rule. A block with the wrong argument count renders as
        // empty text, while kAnyCount leaves the check to the helper. The cast relies on this
        // table being used with a PythonCode generator only.
        const auto own = [](QString (PythonCode::*p_helper)(const CodeArgs &), int p_count) {
            return [p_helper, p_count](CodeGen &p_gen, const CodeArgs &p_args) {
                if (p_count != kAnyCount && p_args.size() != p_count)
                    return QString();
                return (static_cast<PythonCode &>(p_gen).*p_helper)(p_args);
            };
        };
        // The main script's statements stand at module level.
        add(t, {0}, [](CodeGen &, const CodeArgs &) { return QString(); });
        // The number is the id less 400, so 403 gives def user_task3():. Each rule captures its
        // own copy of the name.
        for (int id = 401; id <= 415; ++id) {
            const QString name = QStringLiteral("user_task%1").arg(id - 400);
            t.insert(id, [name](CodeGen &p_gen, const CodeArgs &) {
                return QStringLiteral("def %1():\n").arg(name) + p_gen.openLine();
            });
        }
        add(t, {300}, own(&PythonCode::genIfElse, 2));
        add(t, {306}, own(&PythonCode::genIfElse, 3));
        add(t, {301}, own(&PythonCode::genRepeat, 2));
        add(t, {302}, own(&PythonCode::genRepeatWhile, 2));
        add(t, {303}, own(&PythonCode::genForever, 1));
        add(t, {307}, own(&PythonCode::genWaitUntil, 1));
        add(t, {308}, own(&PythonCode::genRepeatUntil, 2));
        for (int id = 504; id <= 514; ++id) {
            // For these ids the opcode is itself the operator text, which genOperator then
            // translates to Python's word where there is one.
            const QString op = blockOpcode(id);
            t.insert(id, [op](CodeGen &p_gen, const CodeArgs &p_args) {
                return static_cast<PythonCode &>(p_gen).genOperator(op, p_args);
            });
        }
        add(t, {519}, own(&PythonCode::genMathFunction, kAnyCount));
        // Opens a block with the same placeholder that writeEventTask uses when a hat renders as
        // nothing.
        add(t, {1300}, [](CodeGen &p_gen, const CodeArgs &) { return p_gen.placeholderOpening(); });
        add(t, {1316, 1317, 1318}, own(&PythonCode::genTouchEvent, kAnyCount));
        add(t, {105}, own(&PythonCode::genShowText, kAnyCount));
        add(t, {115, 912, 930}, own(&PythonCode::genDisplayCustom, kAnyCount));
        add(t, {219, 1021}, call("color_value", 1, {arg(0)}, Form::Expression));
        add(t, {220, 1022}, call("color_detected", 2, {arg(0), mapped(&CodeGen::colorIndex, 1)},
                                 Form::Expression));
        // Block 139 has a C form only: no row here, and none in the shared table.
        addMachineLearningRules(t);
        return t;
    }();
    return table;
}
