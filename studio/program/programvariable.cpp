/*
 * Derives C identifiers: digits and cased letters stay as typed, while any other character turns
 * the whole name into UTF-8 hex ("a b" gives "var_612062").
 */
#include "programvariable.h"

ProgramVariable ProgramVariable::named(const QString &p_name)
{
    return {p_name, makeCName(p_name)};
}

QString ProgramVariable::makeCName(const QString &p_name)
{
    static const QString prefix = QStringLiteral("var_");
    for (const QChar c : p_name) {
        const bool plain = c.isDigit() || c.isUpper() || c.isLower();
        if (!plain)
            return prefix + QString::fromLatin1(p_name.toUtf8().toHex());
    }
    return prefix + p_name;
}
