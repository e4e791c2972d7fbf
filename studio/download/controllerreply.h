#pragma once

#include <QString>

// Readings of the 65-byte HID reports that answer the download dialog's queries.
class ControllerReply
{
public:
    static constexpr int kReportSize = 65;

    // The controller-type answer: its model code, or false for any other report.
    static bool modelCode(const unsigned char *p_report, QString *p_code);
    // The firmware version answer as "V1.2.3", or false when the checks fail.
    static bool firmwareVersion(const unsigned char *p_report, QString *p_version);
    // The sound-ROM version answer, or false for any other report.
    static bool soundVersion(const unsigned char *p_report, qint32 *p_version);
};
