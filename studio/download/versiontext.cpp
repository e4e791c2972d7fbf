/*
 * Turns the raw version bytes into display text and ranks such texts by number, so V1.10.0 counts
 * as newer than V1.9.0, which a plain string comparison would reverse.
 */
#include "versiontext.h"

#include <QStringList>

QString versionText(const QByteArray &p_bytes)
{
    if (p_bytes.size() < 4)
        return {};
    // Where char is signed, quint8 keeps high bytes positive: 0xC8 prints as 200, not -56.
    return QStringLiteral("%1%2.%3.%4")
        .arg(QChar::fromLatin1(p_bytes[3]))
        .arg(quint8(p_bytes[2]))
        .arg(quint8(p_bytes[1]))
        .arg(quint8(p_bytes[0]));
}

int compareVersionText(const QString &p_a, const QString &p_b)
{
    const QStringList a = QString(p_a).remove(QLatin1Char('V')).split(QLatin1Char('.'));
    const QStringList b = QString(p_b).remove(QLatin1Char('V')).split(QLatin1Char('.'));
    const int parts = qMax(a.size(), b.size());
    for (int i = 0; i < parts; ++i) {
        const qlonglong x = i < a.size() ? a[i].toLongLong() : 0;
        const qlonglong y = i < b.size() ? b[i].toLongLong() : 0;
        if (x > y)
            return 1;
        if (x < y)
            return -1;
    }
    return 0;
}
