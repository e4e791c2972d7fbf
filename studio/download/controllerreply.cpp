/*
 * Checks raw HID reports and extracts a model code or a version from them. Each reader returns
 * false and leaves its output untouched when the header does not fit. Callers must pass a full
 * kReportSize buffer, since the bytes are indexed without a size argument.
 */
#include "controllerreply.h"

#include "versiontext.h"

#include <QByteArray>

namespace {
constexpr unsigned char kReplyKind = 0x02;
constexpr int kTypeCommand = 0x000B;
constexpr int kVersionLength = 0x06;
} // namespace

bool ControllerReply::modelCode(const unsigned char *p_report, QString *p_code)
{
    // Read as signed, so a length byte of 0x80 or more turns negative and is refused below. The
    // length counts the two command bytes: 8 means a six-character code.
    const int length = static_cast<signed char>(p_report[3]);
    // Low byte first: 0x0B then 0x00 gives 0x000B.
    const int command = p_report[4] | p_report[5] << 8;
    if (p_report[0] != kReplyKind || command != kTypeCommand || length <= 2)
        return false;
    // The code cannot run past the report.
    const int codeLength = qMin(length - 2, kReportSize - 6);
    *p_code = QString::fromLatin1(reinterpret_cast<const char *>(p_report + 6), codeLength);
    return true;
}

bool ControllerReply::firmwareVersion(const unsigned char *p_report, QString *p_version)
{
    // Eight-bit sum of the header and the four version bytes, wrapping at 256; a total of 0xFF
    // rejects the report.
    unsigned char sum = 0;
    for (int i = 0; i < 10; ++i)
        sum = static_cast<unsigned char>(sum + p_report[i]);
    if (p_report[0] != kReplyKind || p_report[3] != kVersionLength || sum == 0xFF)
        return false;
    *p_version = versionText(QByteArray(reinterpret_cast<const char *>(p_report + 6), 4));
    return true;
}

// Assembles bytes 6 to 9 with the lowest first: 01 02 00 00 gives 513. Kind and length match a
// firmware version answer too, so the caller must know which query was answered.
bool ControllerReply::soundVersion(const unsigned char *p_report, qint32 *p_version)
{
    if (p_report[0] != kReplyKind || p_report[3] != kVersionLength)
        return false;
    *p_version = qint32(quint32(p_report[6]) | quint32(p_report[7]) << 8 | quint32(p_report[8]) << 16
                        | quint32(p_report[9]) << 24);
    return true;
}
