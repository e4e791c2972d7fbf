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

// Some codecs put U+FFFD in place of a bad sequence without counting it. Only the
// character written in the code page itself may appear in the text (an escaped
// "\\ufffd" is still six letters at this point).
bool hasUncountedReplacement(QTextCodec *p_codec, const QByteArray &p_bytes, const QString &p_text)
{
    const int replaced = p_text.count(QChar::ReplacementCharacter);
    if (replaced == 0)
        return false;
    const QString replacement(QChar::ReplacementCharacter);
    const QByteArray encoded = p_codec->fromUnicode(replacement);
    const bool encodable = encoded.size() > 1 && p_codec->toUnicode(encoded) == replacement;
    return !encodable || replaced > p_bytes.count(encoded);
}

} // namespace

QJsonDocument parseJsonWithCodecRetry(const QByteArray &p_bytes, QJsonParseError *p_error)
{
    QJsonDocument document = QJsonDocument::fromJson(p_bytes, p_error);
    if (p_error->error != QJsonParseError::IllegalUTF8String)
        return document;
    for (const QString &name : retryCodecs()) {
        QTextCodec *codec = QTextCodec::codecForName(name.toLatin1());
        if (!codec)
            continue;
        QTextCodec::ConverterState state;
        const QString text = codec->toUnicode(p_bytes.constData(), p_bytes.size(), &state);
        if (state.invalidChars != 0 || hasUncountedReplacement(codec, p_bytes, text))
            continue;
        return QJsonDocument::fromJson(text.toUtf8(), p_error);
    }
    return document;
}
