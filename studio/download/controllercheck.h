#pragma once

#include "controllerquery.h"
#include "hidconnecting.h"

#include <QList>
#include <QPointer>

// The check of the connected controller before a download or an upgrade: the poll for its
// HID device, the type query and the verdict on its answer. The purpose says what follows.
class ControllerCheck
{
public:
    enum Purpose { None = 0, DownloadProgram = 1, UpgradeFirmware = 2, StartupCheck = 3, UpgradeInfo = 4, CompileAfterCheck = 5 };
    enum class Verdict { Continue, NoAnswer, UpgradeNeeded, WrongType, Unsupported, Mismatch };
    struct Result
    {
        Verdict verdict = Verdict::Continue;
        // The type the controller reported, for a mismatch.
        int reported = 0;
    };

    // p_firmwareCheckTarget: the window that checks firmware updates when told of a new
    // controller type (the main window), or null.
    ControllerCheck(QObject *p_owner, int p_pollInterval, int p_pollTries, int p_queryMs,
                    QObject *p_firmwareCheckTarget);

    HidConnecting &poll() { return m_poll; }
    void start(int p_purpose);
    int purpose() const { return m_purpose; }
    ControllerQuery &typeQuery() { return m_typeQuery; }
    // Judges the type query's answer; a reported type 1 or 6 on a type 1 or 6 studio is
    // taken over and asks the firmware-check window once per palette type.
    Result judgeType(int p_error);

    static QList<int> notifiedPaletteTypes;
    static constexpr int kFirmwareCheckEvent = 1107;

private:
    void notifyFirmwareCheck();

    QPointer<QObject> m_firmwareCheckTarget;
    HidConnecting m_poll;
    ControllerQuery m_typeQuery;
    int m_purpose = None;
};
