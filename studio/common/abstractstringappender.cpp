/*
 * Builds the text of a log record from a pattern such as "%{time} %{message}". formatRecord()
 * takes a copy of the pattern, walks through it once and replaces each placeholder with the text
 * placeholderValue() gives for its name; other characters pass through unchanged. The lock covers
 * just the copy, so a pattern set from another thread does not disturb a record being formatted.
 * shortFunctionName() cuts a signature down by scanning backwards from its parameter list.
 */
#include "abstractstringappender.h"

#include <QCoreApplication>
#include <QReadLocker>
#include <QRegExp>
#include <QThread>
#include <QWriteLocker>

QString AbstractStringAppender::pattern() const
{
    QReadLocker locker(&m_patternLock);
    return m_pattern;
}

void AbstractStringAppender::setPattern(const QString &p_pattern)
{
    QWriteLocker locker(&m_patternLock);
    m_pattern = p_pattern;
}

static QString placeholderValue(const QString &p_name, const QString &p_timeFormat,
                                const QDateTime &p_time, Logger::Level p_level,
                                const char *p_file, int p_line, const char *p_function,
                                const QString &p_category, const QString &p_message)
{
    if (p_name == QLatin1String("time"))
        return p_time.toString(p_timeFormat);
    if (p_name == QLatin1String("type"))
        return Logger::levelName(p_level);
    if (p_name == QLatin1String("Type"))
        return Logger::levelName(p_level).toUpper();
    if (p_name == QLatin1String("typeOne"))
        return Logger::levelName(p_level).left(1).toLower();
    if (p_name == QLatin1String("TypeOne"))
        return Logger::levelName(p_level).left(1).toUpper();
    if (p_name == QLatin1String("File"))
        return QString::fromLatin1(p_file);
    if (p_name == QLatin1String("file")) {
        const QString file = QString::fromLatin1(p_file);
        // Without a slash lastIndexOf() gives -1, and mid(0) keeps the whole name.
        return file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
    }
    if (p_name == QLatin1String("line"))
        return QString::number(p_line);
    if (p_name == QLatin1String("Function"))
        return QString::fromLatin1(p_function);
    if (p_name == QLatin1String("function"))
        return QString::fromLatin1(AbstractStringAppender::shortFunctionName(p_function));
    if (p_name == QLatin1String("message"))
        return p_message;
    if (p_name == QLatin1String("category"))
        return p_category;
    if (p_name == QLatin1String("pid"))
        return QString::number(QCoreApplication::applicationPid());
    if (p_name == QLatin1String("appname"))
        return QCoreApplication::applicationName();
    if (p_name == QLatin1String("threadid"))
        return QStringLiteral("0x")
               + QString::number(quintptr(QThread::currentThread()), 16);
    // An unknown name stays visible without its braces: "%{foo}" becomes "%foo".
    return QLatin1Char('%') + p_name;
}

QString AbstractStringAppender::formatRecord(const QDateTime &p_time, Logger::Level p_level,
                                             const char *p_file, int p_line,
                                             const char *p_function, const QString &p_category,
                                             const QString &p_message) const
{
    const QString format = pattern();
    const int size = format.size();
    QString result;
    int i = 0;
    while (i < size) {
        const QChar c = format.at(i);
        if (c != QLatin1Char('%') || size - i - 1 < 2) {
            result += c;
            ++i;
            continue;
        }

        // '%', an opening character that is not examined, the name, an optional
        // ":width" and a closing character that is not examined either.
        int pos = i + 2;
        while (pos < size && format.at(pos).isLetter())
            ++pos;
        const QString name = format.mid(i + 2, pos - i - 2);
        int width = 0;
        if (name.isEmpty()) {
            // Steps over three characters: "%{}" has no name and yields a single "%".
            pos = i + 3;
        } else {
            if (pos < size && format.at(pos) == QLatin1Char(':')) {
                ++pos;
                if (pos < size && (format.at(pos).isDigit()
                                   || format.at(pos).category() == QChar::Punctuation_Dash)) {
                    const int start = pos++;
                    while (pos < size && format.at(pos).isDigit())
                        ++pos;
                    // "%{type:-7}" gives -7, which pads on the right to 7 characters; a positive
                    // width pads on the left. Longer values are not cut.
                    width = format.mid(start, pos - start).toInt();
                }
            }
            ++pos;
        }

        QString timeFormat = QStringLiteral("HH:mm:ss.zzz");
        if (name == QLatin1String("time") && pos < size && format.at(pos) == QLatin1Char('{')) {
            // In "%{time}{HH:mm}" this finds the second closing brace. Without one the default
            // format stays and the opening brace is copied as text.
            const int end = format.indexOf(QLatin1Char('}'), pos + 2);
            if (end >= 0) {
                timeFormat = format.mid(pos + 1, end - pos - 1);
                pos = end + 1;
            }
        }

        const QString value = placeholderValue(name, timeFormat, p_time, p_level, p_file, p_line,
                                               p_function, p_category, p_message);
        // One arg() per value, appended to the result, so a "%1" or "%{" inside a message is not
        // expanded.
        result += QStringLiteral("%1").arg(value, width, QLatin1Char(' '));
        i = pos;
    }
    return result;
}

// Cuts a compiler's function signature down to "Class::function".
QByteArray AbstractStringAppender::shortFunctionName(const char *p_function)
{
    if (!p_function || !*p_function)
        return QByteArray();
    QByteArray text(p_function);

    if (text.endsWith(']')) {
        // The loop runs on after a hit, so the cut falls at the leftmost '[' past index 0: "void
        // f(T) [with T = int]" becomes "void f(T) ".
        for (int i = text.size() - 2; i >= 1; --i) {
            if (text.at(i) == '[')
                text.truncate(i);
        }
    }

    bool lambda = false;
    {
        QString latin = QString::fromLatin1(text);
        QRegExp lambdaPattern(QStringLiteral("::<lambda\\(.*\\)>"), Qt::CaseSensitive,
                              QRegExp::RegExp2);
        const int at = lambdaPattern.indexIn(latin);
        if (at >= 0) {
            // "void Foo::bar()::<lambda(int)>" becomes "void Foo::bar()", and the suffix
            // "::lambda" is put back later.
            latin.remove(at, lambdaPattern.matchedLength());
            text = latin.toLatin1();
            lambda = true;
        }
    }

    // The scan for the start of the name stops at a space, so "operator ==" must become one word.
    text.replace("operator ", "operator");

    for (;;) {
        const int close = text.lastIndexOf(')');
        if (close < 0)
            return text;
        // Walks back from the last ')' to its own '(', past nested pairs, to find where the
        // parameter list starts.
        int depth = 1;
        int k = close;
        while (depth != 0 && k > 0) {
            --k;
            if (text.at(k) == ')')
                ++depth;
            else if (text.at(k) == '(')
                --depth;
        }
        if (depth != 0)
            return text;
        text.truncate(k);
        if (!text.endsWith(')'))
            break;
        const int callOperator = text.indexOf("operator()");
        // The parentheses left in "Foo::operator()" belong to the name, so cutting stops here.
        if (callOperator >= 0 && callOperator + 10 == text.size())
            break;
        // A text still ending in ')' can be a function that returns a function pointer: "void
        // (*f(int))" is reduced to "(*f(int)" and goes round again.
        const int firstParen = text.indexOf('(');
        text = text.mid(firstParen, text.size() - firstParen - 1);
    }

    // Marks the end before the suffix is added, so the backward scan does not start in "::lambda".
    int pos = text.size() - 1;
    if (lambda)
        text.append("::lambda");

    // Brackets in these operator names would upset the counts below, so the scan starts before
    // them: for "Foo::operator<" at the 'r'.
    if (pos >= 0) {
        const char last = text.at(pos);
        if (last == ')' && text.indexOf("operator()") == pos - 9)
            pos -= 2;
        else if (last == '<' && text.indexOf("operator<") == pos - 8)
            pos -= 1;
        else if (last == '>' && text.indexOf("operator>") == pos - 8)
            pos -= 1;
        else if (last == '=' && (text.indexOf("operator<=") == pos - 9
                                 || text.indexOf("operator>=") == pos - 9))
            pos -= 2;
    }

    int parens = 0;
    int templates = 0;
    int k = pos;
    // Searches back for the space before the name, ignoring spaces in brackets: "void Foo<int,
    // char>::bar" gives "Foo<int, char>::bar". Without such a space, as in a constructor's
    // signature, k ends at -1 and the whole text is kept.
    for (; k >= 0; --k) {
        if (parens < 0 || templates < 0)
            return text;
        const char c = text.at(k);
        if (c == ')')
            ++parens;
        else if (c == '(')
            --parens;
        else if (c == '>')
            ++templates;
        else if (c == '<')
            --templates;
        else if (c == ' ' && parens == 0 && templates == 0)
            break;
    }
    text = text.mid(k + 1);

    // A return type written as "char *name" leaves its '*' on the name.
    while (!text.isEmpty() && (text.at(0) == '*' || text.at(0) == '&'))
        text.remove(0, 1);

    // Takes out template arguments from the right, so "Foo<int, char>::bar" ends as "Foo::bar".
    // Each round removes at least one '>', so the loop ends on unbalanced text too.
    while (text.contains('>') && text.contains('<')) {
        const int end = text.lastIndexOf('>');
        int depth = 1;
        int start = end;
        while (depth != 0 && start > 0) {
            --start;
            if (text.at(start) == '>')
                ++depth;
            else if (text.at(start) == '<')
                --depth;
        }
        text.remove(start, end - start + 1);
    }
    return text;
}
