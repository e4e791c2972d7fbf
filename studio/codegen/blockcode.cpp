#include "blockcode.h"

#include "blockcatalog.h"
#include "blockids.h"
#include "ruletable.h"

#include <QRegularExpression>

const QStringList blockCode::headers = {QStringLiteral("#include \"zelvorine.h\"\n")};
QStringList blockCode::prototypes;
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
    prototypes.clear();
    setVariables(p_program.variables);
    QString variables;
    for (const GlobalVariable &variable : p_program.variables)
        variables += QStringLiteral("float %1 = 0.0;\n").arg(variable.cName);

    QVector<ScriptInput> events;
    QVector<ScriptInput> plain;
    for (const ScriptInput &script : p_program.scripts)
        (isEventHat(script.topOpcode()) ? events : plain).append(script);
    sortScripts(events);
    sortScripts(plain);

    QString mainText;
    QString procedures;
    for (const ScriptInput &script : qAsConst(plain)) {
        const QString opcode = script.topOpcode();
        if (opcode == QLatin1String("main"))
            mainText = scriptFunction(script);
        else if (opcode == QLatin1String("procDef"))
            procedures += scriptFunction(script);
    }
    QString tasks;
    for (const ScriptInput &script : subtaskScripts(p_program.scripts))
        tasks += scriptFunction(script);
    const QString eventText = events.isEmpty() ? QString() : eventTask(events);

    return headers.join(QString()) + variables + prototypes.join(QString()) + QStringLiteral("\n")
            + procedures + mainText + eventText + tasks;
}

QString blockCode::scriptFunction(const ScriptInput &p_script)
{
    QString text;
    for (const QJsonValue &element : p_script.blocks) {
        if (element.isArray())
            text += genBlock(element.toArray());
    }
    text += QStringLiteral("}\n");
    reindent(text);
    return text;
}

QString blockCode::eventTask(const QVector<ScriptInput> &p_scripts)
{
    QString branches;
    for (const ScriptInput &script : p_scripts) {
        const QJsonArray &blocks = script.blocks;
        QString hat = genBlock(blocks.at(0).toArray());
        // A hat without C form still opens its branch, so the braces stay matched.
        if (hat.isEmpty())
            hat = placeholderOpening();
        branches += hat;
        for (int i = 1; i < blocks.size(); ++i) {
            if (blocks.at(i).isArray())
                branches += genBlock(blocks.at(i).toArray());
        }
        branches += QStringLiteral("}\n");
    }
    QString text = QStringLiteral("void user_task1()\n{\nwhile(1)\n{\n") + branches
            + QStringLiteral("}\n}\n");
    reindent(text);
    return text;
}

QString blockCode::procedureHeader(const QJsonArray &p_args)
{
    const QString text = procedureOpening(p_args, QStringLiteral("void"), QStringLiteral("float "),
                                          QStringLiteral("bool "));
    prototypes.append(text + QStringLiteral(");\n"));
    return text + QStringLiteral(")\n{\n");
}

bool blockCode::specialOpcode(const QString &p_opcode, const QJsonArray &p_args, QString &p_text)
{
    if (p_opcode != QLatin1String("proc_code"))
        return false;
    // Free code stays raw C by design.
    p_text = p_args.size() == 5 ? argText(p_args, 3) + QLatin1Char('\n') : QString();
    return true;
}

QString blockCode::condition(const QJsonValue &p_value)
{
    if (p_value.isArray())
        return genBlock(p_value.toArray());
    if (p_value.isString()) {
        // A number slot may hold "-", "." or "-." while being typed; none of them is a value.
        static const QRegularExpression signsOnly(QStringLiteral("^\\s*[-+.]+\\s*$"));
        const QString text = p_value.toString();
        return signsOnly.match(text).hasMatch() ? QStringLiteral("0") : text;
    }
    return QStringLiteral("0");
}

QString blockCode::genRepeat(const QJsonArray &p_args)
{
    return QStringLiteral("for(int i=0;i<") + condition(p_args.at(0)) + QStringLiteral(";++i)\n{\n")
            + genSequence(p_args.at(1)) + QStringLiteral("}\n");
}

QString blockCode::genIfElse(const QJsonArray &p_args)
{
    QString text = QStringLiteral("if(") + condition(p_args.at(0)) + QStringLiteral(")\n{\n")
            + genSequence(p_args.at(1));
    const QJsonValue otherwise = p_args.at(2);
    if (otherwise.isArray() && !otherwise.toArray().isEmpty())
        text += QStringLiteral("}\nelse\n{\n") + genSequence(otherwise);
    return text + QStringLiteral("}\n");
}

QString blockCode::genRepeatWhile(const QJsonArray &p_args)
{
    return QStringLiteral("while(") + condition(p_args.at(0)) + QStringLiteral(")\n{\n")
            + genSequence(p_args.at(1)) + QStringLiteral("}\n");
}

QString blockCode::genRepeatUntil(const QJsonArray &p_args)
{
    const QJsonValue value = p_args.at(0);
    const QString test = value.isArray() ? genBlock(value.toArray()) : QStringLiteral("0");
    return QStringLiteral("while(!(") + test + QStringLiteral("))\n{\n") + genSequence(p_args.at(1))
            + QStringLiteral("}\n");
}

QString blockCode::genWaitUntil(const QJsonArray &p_args)
{
    const QJsonValue value = p_args.at(0);
    const QString test = value.isArray() ? genBlock(value.toArray()) : QStringLiteral("0");
    return QStringLiteral("while(!(") + test + QStringLiteral("))\n{\n}\n");
}

QString blockCode::genForever(const QJsonArray &p_args)
{
    return QStringLiteral("while(1)\n{\n") + genSequence(p_args.at(0)) + QStringLiteral("}\n");
}

QString blockCode::genOperator(const QJsonArray &p_block)
{
    const QString op = p_block.at(0).toString();
    if (p_block.size() < 4)
        return QLatin1Char('(') + op + genArg(p_block.at(2)) + QLatin1Char(')');
    return QLatin1Char('(') + genArg(p_block.at(2)) + QLatin1Char(' ') + op + QLatin1Char(' ')
            + genArg(p_block.at(3)) + QLatin1Char(')');
}

QString blockCode::genMathFunction(const QJsonArray &p_args)
{
    const int index = menuPosition(QStringLiteral("mathOp"), argText(p_args, 0));
    if (index < 0 || index >= mathFunctions.size())
        return QString();
    return genCall(mathFunctions.at(index), QJsonArray{p_args.at(1)}, false);
}

QString blockCode::genTouchEvent(const QJsonArray &p_args)
{
    QJsonArray args = p_args;
    if (!args.isEmpty())
        args[0] = portName(argText(p_args, 0));
    return QStringLiteral("if(") + genCall(QStringLiteral("touch_event"), args, false)
            + QStringLiteral(")\n{\n");
}

QString blockCode::genShowText(const QJsonArray &p_args)
{
    if (p_args.size() != 2)
        return QString();
    const int line = menuPosition(QStringLiteral("lines"), argText(p_args, 0)) + 1;
    QString text = QStringLiteral("show(%1,\"").arg(line);
    const QJsonValue value = p_args.at(1);
    if (value.isArray())
        return text + QStringLiteral("%.2f\",(float)") + genBlock(value.toArray()) + QStringLiteral(");\n");
    return text + escapeFormatText(value.toString()) + QStringLiteral("\");\n");
}

QString blockCode::genDisplayCustom(const QJsonArray &p_args)
{
    if (p_args.size() != 2)
        return QString();
    return QStringLiteral("display_custom(%1,(LedMaritx){{%2}});\n")
            .arg(portName(argText(p_args, 1)), argText(p_args, 0));
}

QString blockCode::genColorDetected(const QJsonArray &p_args)
{
    if (p_args.size() != 2)
        return QString();
    return genCall(QStringLiteral("color_detected"),
                   QJsonArray{portName(argText(p_args, 0)), colorIndex(argText(p_args, 1))}, false);
}

const CodeGen::RuleTable &blockCode::languageRules() const
{
    using namespace code_gen;
    static const RuleTable table = [] {
        RuleTable t;
        const auto own = [](QString (blockCode::*p_helper)(const QJsonArray &), int p_count) {
            return [p_helper, p_count](CodeGen &p_gen, const QJsonArray &p_args) {
                if (p_count != kAnyCount && p_args.size() != p_count)
                    return QString();
                return (static_cast<blockCode &>(p_gen).*p_helper)(p_args);
            };
        };
        add(t, {0}, [](CodeGen &, const QJsonArray &) { return QStringLiteral("void user_main()\n{\n"); });
        for (int id = 401; id <= 415; ++id) {
            const QString name = QStringLiteral("user_task%1").arg(id - 400);
            t.insert(id, [name](CodeGen &, const QJsonArray &) {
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
            const QString op = blockOpcode(id);
            t.insert(id, [op, id](CodeGen &p_gen, const QJsonArray &p_args) {
                QJsonArray block{op, id};
                for (const QJsonValue &value : p_args)
                    block.append(value);
                return static_cast<blockCode &>(p_gen).genOperator(block);
            });
        }
        add(t, {519}, own(&blockCode::genMathFunction, 2));
        add(t, {1316, 1317, 1318}, own(&blockCode::genTouchEvent, kAnyCount));
        add(t, {1300}, [](CodeGen &p_gen, const QJsonArray &) { return p_gen.placeholderOpening(); });
        add(t, {105}, own(&blockCode::genShowText, kAnyCount));
        add(t, {115, 912, 930}, own(&blockCode::genDisplayCustom, kAnyCount));
        add(t, {219, 1021}, call("color_value", 1, {port(0)}, Form::Expression));
        add(t, {220, 1022}, own(&blockCode::genColorDetected, kAnyCount));
        add(t, {139}, call("stop_move", 2, {}, Form::Statement));
        return t;
    }();
    return table;
}
