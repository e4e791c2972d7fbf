#pragma once

#include <QByteArray>
#include <QJsonDocument>

// Parses JSON bytes; bytes that are not UTF-8 get one more try in the first of
// the Chinese code pages (then UTF-8) that decodes them without a bad character.
// When none does, the first parse's error is returned.
QJsonDocument parseJsonWithCodecRetry(const QByteArray &p_bytes, QJsonParseError *p_error);
