/*
 * Checks a program with a separate Python process, then rewrites its text as C. translate() starts
 * the check and does not wait; the process slots later report a failure or go on to
 * translateText(), which turns indentation into braces and gathers functions and main text apart.
 * On the way m_vars collects variable types, from which the declarations and print formats are
 * made afterwards. The C then replaces m_code, so setCode() is needed before another translation.
 */
#include "pythontoc.h"

#include "asttranslator.h"
#include "pythonscript.h"
#include "wholefilewriter.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace {

// Applied in key order to the whole program before anything else.
const QMap<QString, QString> &replacements()
{
    // The order serves rewriteLine: "elif" has become "else if" by then and falls under its "if "
    // rule, and with ":" gone a closing parenthesis can simply go at the end of a header line.
    static const QMap<QString, QString> table = {
        {QStringLiteral("\t"), QStringLiteral("    ")},
        {QStringLiteral(" and "), QStringLiteral("&&")},
        {QStringLiteral(" or "), QStringLiteral("||")},
        {QStringLiteral("#"), QStringLiteral("//")},
        {QStringLiteral("'"), QStringLiteral("\"")},
        {QStringLiteral(":"), QString()},
        {QStringLiteral("False"), QStringLiteral("false")},
        {QStringLiteral("Halcyon."), QString()},
        {QStringLiteral("True"), QStringLiteral("true")},
        {QStringLiteral("def"), QStringLiteral("void")},
        {QStringLiteral("elif"), QStringLiteral("else if")},
        {QStringLiteral("import Halcyon"), QString()},
        {QStringLiteral("not"), QStringLiteral("!")},
        {QStringLiteral("print"), QStringLiteral("Printf")},
    };
    return table;
}

int leadingBlanks(const QString &p_line)
{
    int count = 0;
    while (count < p_line.size() && p_line.at(count).isSpace())
        ++count;
    return count;
}

} // namespace

pythonToC::pythonToC(QObject *p_parent)
    : TranslatorBase(p_parent)
{
    m_process.setProgram(interpreterPath());
    connect(&m_process, &QProcess::readyReadStandardError, this, &pythonToC::OnReadError);
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &pythonToC::OnProcessEnd);
    // A process that cannot start emits errorOccurred but not finished, so without this connection
    // such a run would never end.
    connect(&m_process, &QProcess::errorOccurred, this, &pythonToC::OnProcessError);
}

pythonToC::~pythonToC()
{
    // Cleared first, because finished can be emitted during the wait below and OnProcessEnd must
    // then return without an endSignal.
    m_running = false;
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
}

QString pythonToC::interpreterPath()
{
    // An interpreter installed beside the studio, else the system's.
    const QString beside = PythonScript::scriptFolder() + QStringLiteral("/python3");
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

void pythonToC::translate()
{
    if (!acceptsCodeSize())
        return;
    const QString path = AstTranslator::workFolder() + QStringLiteral("/temp.py");
    QString error;
    m_error.clear();
    if (!QDir().mkpath(AstTranslator::workFolder()) || !WholeFileWriter::writeFile(path, m_code.toUtf8(), &error)) {
        m_error = tr("无法写入文件 %1: %2").arg(path, error).toUtf8();
        emit endSignal(1);
        return;
    }
    // Set before start(), which may report a failed start before it returns; OnProcessError
    // ignores errors while this is false.
    m_running = true;
    m_process.setArguments({QStringLiteral("-m"), QStringLiteral("py_compile"), path});
    m_process.start(QIODevice::ReadWrite);
}

void pythonToC::OnReadError()
{
    // Collected only; the one result comes when the check has ended.
    m_error += m_process.readAllStandardError();
}

void pythonToC::OnProcessError(QProcess::ProcessError error)
{
    // A crash is also followed by finished and reported by OnProcessEnd, so only a failed start
    // ends the run here.
    if (error != QProcess::FailedToStart || !m_running)
        return;
    m_running = false;
    m_error = tr("无法启动 Python 解释器 %1").arg(m_process.program()).toUtf8();
    emit endSignal(1);
}

void pythonToC::OnProcessEnd(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (!m_running)
        return;
    m_running = false;
    m_error += m_process.readAllStandardError();
    m_exitCode = exitCode;
    if (exitStatus != QProcess::NormalExit || exitCode != 0) {
        emit endSignal(1);
        return;
    }
    translateText();
}

void pythonToC::translateText()
{
    m_vars.clear();
    QString text = m_code;
    for (auto it = replacements().cbegin(); it != replacements().cend(); ++it)
        text.replace(it.key(), it.value());
    qDebug().noquote() << text;
    text.remove(QLatin1Char(';'));

    QString mainText = QStringLiteral("void user_main()\n{\n");
    QString functionText;
    QStringList functions;
    // Widths of the open indentation steps, innermost last: going from 0 to 4 to 6 blanks leaves
    // 4, 2.
    QList<int> stack;
    int previousIndent = 0;
    int inFunction = 0;
    int previousInFunction = 0;

    // Closes blocks until the lost indentation is used up. With 4, 2 on the stack, a fall from 6
    // to 4 writes one brace and a fall from 6 to 0 writes two.
    const auto consume = [&stack](int p_difference, QString &p_target) {
        while (p_difference > 0 && !stack.isEmpty()) {
            p_target += QStringLiteral("\n}\n");
            p_difference -= stack.takeLast();
        }
    };

    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("import")))
            continue;
        if (line.contains(QStringLiteral("void")))
            inFunction = 1;
        if (line.simplified().isEmpty())
            continue;
        const int indent = leadingBlanks(line);
        line = rewriteLine(line);
        QString &target = inFunction ? functionText : mainText;
        if (indent == previousIndent) {
            target += QLatin1Char('\n') + line;
        } else if (indent > previousIndent) {
            stack.append(indent - previousIndent);
            // The body becomes empty, but its brace is still opened to match the entry just put on
            // the stack.
            if (line.contains(QStringLiteral("pass")))
                line.clear();
            target += QStringLiteral("\n{\n") + line;
        } else if (!inFunction) {
            consume(previousIndent - indent, mainText);
            mainText += line;
        } else if (indent == 0 && !line.contains(QStringLiteral("void"))) {
            if (previousInFunction == 1) {
                for (int i = 0; i < stack.size(); ++i)
                    functionText += QStringLiteral("\n}\n");
                stack.clear();
                functions << functionText;
                functionText.clear();
            }
            mainText += QLatin1Char('\n') + line;
            inFunction = 0;
        } else {
            consume(previousIndent - indent, functionText);
            // Reached by a dedent inside a body as well as by the next "void" line, so an entry
            // may be just part of a function. The later join adds no separator and puts the parts
            // together again in order.
            functions << functionText;
            functionText = line;
        }
        previousIndent = indent;
        previousInFunction = inFunction;
    }
    mainText += QStringLiteral("\n}\n");
    if (!functionText.isEmpty()) {
        for (int i = 0; i < stack.size(); ++i)
            functionText += QStringLiteral("\n}\n");
        functions << functionText;
    }
    // Must run before the declarations and print lines are made: it completes m_vars, which so far
    // holds the loop variables from rewriteLine.
    mainText = assignmentPass(mainText);

    QString assembled = QStringLiteral("#include \"zelvorine.h\"\n");
    // Declared ahead of the functions, so that these and user_main can both use them. The value 0
    // stands for int, 1 for float and 2 for text.
    for (auto it = m_vars.cbegin(); it != m_vars.cend(); ++it) {
        if (it.value() == 0)
            assembled += QStringLiteral("int %1 = 0;\n").arg(it.key());
        else if (it.value() == 1)
            assembled += QStringLiteral("float %1 = 0;\n").arg(it.key());
        else
            assembled += QStringLiteral("char %1[100] = {0};\n").arg(it.key());
    }
    assembled += functions.join(QString()) + mainText;

    QString result;
    for (QString line : assembled.split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("Printf")))
            line = printLine(line) + QLatin1Char(';');
        if (!line.simplified().isEmpty())
            result += line + QLatin1Char('\n');
    }
    // Closes blocks of the main text still open at its end, which works because that text comes
    // last. A program ending inside one "while" has two opening braces but one closing brace from
    // above, so one is added.
    const int missing = result.count(QLatin1Char('{')) - result.count(QLatin1Char('}'));
    for (int i = 0; i < missing; ++i)
        result += QStringLiteral("\n}");
    m_code = result;
    emit endSignal(0);
}

// The custom display rule falls through to the others; from "void" on, the first match returns.
// Headers return without a semicolon because the brace of their block follows, and a plain
// statement reaches the end and gets one.
QString pythonToC::rewriteLine(QString p_line)
{
    if (p_line.contains(QStringLiteral("display_custom")) || p_line.contains(QStringLiteral("disp_custom"))) {
        // The inner parentheses become a compound literal: "disp_custom((1,0))" turns into
        // "disp_custom((LedMaritx){{1,0}})". Without a second pair inside the first, the line
        // stays as it is here.
        const int p1 = p_line.indexOf(QLatin1Char('('));
        const int p2 = p1 < 0 ? -1 : p_line.indexOf(QLatin1Char('('), p1 + 1);
        const int q1 = p_line.indexOf(QLatin1Char(')'));
        const int q2 = q1 < 0 ? -1 : p_line.indexOf(QLatin1Char(')'), q1 + 1);
        if (p1 >= 0 && p2 >= 0 && q1 > p2 && q2 >= 0)
            p_line = p_line.left(p2) + QStringLiteral("(LedMaritx){{") + p_line.mid(p2 + 1, q1 - p2 - 1)
                    + QStringLiteral("}}") + p_line.mid(q2);
    }
    if (p_line.contains(QStringLiteral("void"))) {
        const int open = p_line.indexOf(QLatin1Char('('));
        const int close = p_line.indexOf(QLatin1Char(')'));
        if (open >= 0 && close > open) {
            const QString inner = p_line.mid(open + 1, close - open - 1).simplified();
            // "move(a,b)" becomes "move(float a,float b)"; empty parentheses get no parameter.
            QStringList parameters;
            if (!inner.isEmpty()) {
                for (const QString &part : inner.split(QLatin1Char(',')))
                    parameters << QStringLiteral("float ") + part;
            }
            p_line = p_line.left(open + 1) + parameters.join(QLatin1Char(',')) + p_line.mid(close);
        }
        return p_line;
    }
    if (p_line.contains(QStringLiteral("if "))) {
        // The 3 skips "if" and its blank, so "else if x>1" becomes "else if (x>1)".
        p_line.insert(p_line.indexOf(QStringLiteral("if")) + 3, QLatin1Char('('));
        return p_line + QLatin1Char(')');
    }
    if (p_line.contains(QStringLiteral("while "))) {
        p_line.insert(p_line.indexOf(QStringLiteral("while")) + 6, QLatin1Char('('));
        return p_line + QLatin1Char(')');
    }
    if (p_line.contains(QStringLiteral("for "))) {
        const int forAt = p_line.indexOf(QStringLiteral("for")) + 3;
        const int inAt = p_line.indexOf(QStringLiteral("in"), forAt);
        const QString variable = p_line.mid(forAt, inAt - forAt).simplified();
        const int open = p_line.indexOf(QLatin1Char('('));
        const int close = p_line.lastIndexOf(QLatin1Char(')'));
        const QStringList args = open >= 0 && close > open
                ? p_line.mid(open + 1, close - open - 1).simplified().split(QLatin1Char(','))
                : QStringList();
        // "for i in range(1,10,2)" gives "for (i = 1;i < 10; i += 2)". A single argument is the
        // end, so range(5) counts from 0 below 5 in steps of 1.
        QString start = QStringLiteral("0"), end = QStringLiteral("0"), step = QStringLiteral("1");
        if (args.size() == 1) {
            end = args.at(0).simplified();
        } else if (args.size() >= 2) {
            start = args.at(0).simplified();
            end = args.at(1).simplified();
            if (args.size() >= 3)
                step = args.at(2).simplified();
        }
        // The C header only assigns the variable, so it is recorded as int to be declared at the
        // top.
        m_vars.insert(variable, 0);
        return QStringLiteral("for (%1 = %2;%1 < %3; %1 += %4) \n").arg(variable, start, end, step);
    }
    if (p_line.contains(QStringLiteral("else")))
        return p_line;
    return p_line + QLatin1Char(';');
}

QString pythonToC::assignmentPass(const QString &p_main)
{
    QString result;
    for (QString line : p_main.split(QLatin1Char('\n'))) {
        // The patterns "*=*;" and "*==*;" with "*" standing for any text, slashes
        // included (a file-name wildcard would stop at "/").
        const bool statement = line.endsWith(QLatin1Char(';'));
        if (statement && line.contains(QLatin1Char('=')) && !line.contains(QStringLiteral("=="))) {
            const QString name = line.left(line.indexOf(QLatin1Char('=')));
            if (!m_vars.contains(name)) {
                // C cannot assign text to a char array, so s="hi"; becomes memcpy(s, "hi",
                // sizeof("hi")); where sizeof also counts the terminating zero. A value without
                // quotes makes the name a float.
                const int firstQuote = line.indexOf(QLatin1Char('"'));
                if (firstQuote >= 0) {
                    const QString value = line.mid(firstQuote, line.lastIndexOf(QLatin1Char('"')) - firstQuote + 1);
                    m_vars.insert(name.simplified(), 2);
                    line = QStringLiteral("memcpy(%2, %1, sizeof(%1));").arg(value, name);
                } else {
                    m_vars.insert(name.simplified(), 1);
                }
            }
        }
        result += line + QLatin1Char('\n');
    }
    return result;
}

// The blank after each format keeps the printed values apart. An argument that is not a name in
// m_vars gives no format.
QString pythonToC::formatItem(const QString &p_argument) const
{
    const QString name = p_argument.simplified();
    if (!m_vars.contains(name))
        return QString();
    switch (m_vars.value(name)) {
    case 1:
        return QStringLiteral("%f ");
    case 2:
        return QStringLiteral("%s ");
    default:
        return QStringLiteral("%d ");
    }
}

QString pythonToC::printLine(const QString &p_line) const
{
    const int firstQuote = p_line.indexOf(QLatin1Char('"'));
    if (firstQuote < 0) {
        // With no text in the call, the format comes from the variables alone: for a float x and
        // an int i, Printf(x,i); becomes Printf("%f %d ", x,i) and the caller adds the semicolon.
        const QString simple = p_line.simplified();
        const int open = simple.indexOf(QLatin1Char('('));
        const int close = simple.lastIndexOf(QLatin1Char(')'));
        if (open < 0 || close < open)
            return p_line;
        const QString args = simple.mid(open + 1, close - open - 1);
        QString formats;
        for (const QString &arg : args.split(QLatin1Char(',')))
            formats += formatItem(arg);
        return simple.left(open + 1) + QLatin1Char('"') + formats + QStringLiteral("\", ") + args + QLatin1Char(')');
    }
    const int lastQuote = p_line.lastIndexOf(QLatin1Char('"'));
    const int lastClose = p_line.lastIndexOf(QLatin1Char(')'));
    const QString text = p_line.mid(firstQuote, lastQuote - firstQuote);
    QString tail = lastClose > lastQuote ? p_line.mid(lastQuote + 1, lastClose - lastQuote - 1) : QString();
    const int open = p_line.indexOf(QLatin1Char('('));
    // Tested before the comma, since a tuple holds commas too: Printf("n %d %d" % (a,b)); becomes
    // Printf("n %d %d" , a,b).
    if (tail.contains(QLatin1Char('%'))) {
        tail.replace(QLatin1Char('%'), QLatin1Char(','));
        tail.remove(QLatin1Char('('));
        tail.remove(QLatin1Char(')'));
        return p_line.left(open) + QLatin1Char('(') + text + QLatin1Char('"') + tail + QLatin1Char(')');
    }
    if (tail.contains(QLatin1Char(','))) {
        QString formats;
        QString newTail;
        // The tail begins with the comma after the text, so its first part is empty and skipped.
        // For a float x, Printf("x",x); becomes Printf("x%f " ,x).
        for (const QString &part : tail.split(QLatin1Char(','))) {
            if (part.simplified().isEmpty())
                continue;
            formats += formatItem(part);
            newTail += QLatin1Char(',') + part;
        }
        return p_line.left(open + 1) + text + formats + QStringLiteral("\" ") + newTail + QLatin1Char(')');
    }
    return p_line;
}
