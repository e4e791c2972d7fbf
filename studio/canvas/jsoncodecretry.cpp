/*
 * Parses JSON bytes as they stand and, only when the parser reports illegal UTF-8, decodes them
 * with a list of codecs and parses again.
 */
#include "jsoncodecretry.h"

#include <QStringList>
#include <QTextCodec>

namespace {

const QStringList &retryCodecs()
{
    static const QStringList names = {QStringLiteral("GB2312"), QStringLiteral("GBK"), QStringLiteral("CP936"),
                                      QStringLiteral("MS936"), QStringLiteral("windows-936"),
                                      QStringLiteral("GB18030"), QStringLiteral("UTF-8")};
    return names;
}

} // namespace

QJsonDocument parseJsonWithCodecRetry(const QByteArray &p_bytes, QJsonParseError *p_error)
{
    QJsonDocument document = QJsonDocument::fromJson(p_bytes, p_error);
    // p_error is read here, so it must not be null.
    if (p_error->error != QJsonParseError::IllegalUTF8String)
        return document;
    for (const QString &name : retryCodecs()) {
        QTextCodec *codec = QTextCodec::codecForName(name.toLatin1());
        if (!codec)
            continue;
        QTextCodec::ConverterState state;
        const QString text = codec->toUnicode(p_bytes.constData(), p_bytes.size(), &state);
        // The first codec that decodes without invalid characters settles the result, even if its
        // text then fails to parse, so list order matters.
        if (state.invalidChars != 0)
            continue;
        return QJsonDocument::fromJson(text.toUtf8(), p_error);
    }
    return document;
}
