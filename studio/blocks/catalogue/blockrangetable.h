#pragma once

#include <QMap>
#include <QString>

// The argument range texts: an opcode to a short text such as "[0,100]", built once
// at start-up from the range rows.
class BlockRangeTable
{
public:
    static void build();

    static const QMap<QString, QString> &ranges();
    // Empty for an opcode without entry.
    static QString text(const QString &p_opcode);

private:
    static QMap<QString, QString> m_ranges;
};
