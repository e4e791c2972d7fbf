/*
 * Decides whether the connected controller fits the studio's current type. The poll waits for the
 * HID device, the type query asks for its model code, and judgeType turns the last report into a
 * verdict that also depends on the purpose given to start. Types 1 and 6 count as interchangeable:
 * the reported one replaces the studio's setting instead of ending in a mismatch.
 */
#include "controllercheck.h"

#include "commandlist.h"
#include "commonhelper.h"
#include "controllerreply.h"
#include "hidcommuncation.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>

// Shared by all instances, so a new check does not notify again for a palette type already listed.
QList<int> ControllerCheck::notifiedPaletteTypes;

ControllerCheck::ControllerCheck(QObject *p_owner, int p_pollInterval, int p_pollTries, int p_queryMs,
                                 QObject *p_firmwareCheckTarget)
    : m_firmwareCheckTarget(p_firmwareCheckTarget),
      m_poll(p_owner, p_pollInterval, p_pollTries),
      m_typeQuery(p_owner, p_queryMs)
{
}

void ControllerCheck::start(int p_purpose)
{
    m_purpose = p_purpose;
    m_poll.start();
}

ControllerCheck::Result ControllerCheck::judgeType(int p_error)
{
    m_typeQuery.drop();
    if (p_error == 1)
        return {Verdict::NoAnswer, 0};
    // With no HID instance the report stays all zero, which modelCode rejects because its first
    // byte is not the reply kind.
    unsigned char report[ControllerReply::kReportSize] = {};
    if (hidCommuncation *hid = hidCommuncation::instance())
        hid->lastReport(report);
    int current = CommonHelper::instance()->controllerType();
    QString code;
    if (!ControllerReply::modelCode(report, &code)) {
        // Without a model code, type 1 may still go on to a firmware upgrade; for other purposes
        // it is told to upgrade first, and other types get WrongType.
        if (current == 1 && m_purpose == UpgradeFirmware)
            return {Verdict::Continue, current};
        return {current == 1 ? Verdict::UpgradeNeeded : Verdict::WrongType, 0};
    }
    qInfo() << "controller type " << code;
    // Several types share a model code: the current type's own code is a match.
    const QString ownCode = controllerModelCode(current);
    // When the code equals the current type's own, the current type wins over whatever
    // controllerTypeOfCode would pick among the types sharing it.
    const int reported = !ownCode.isEmpty() && code == ownCode ? current : controllerTypeOfCode(code);
    // With current 1 and reported 6, the studio switches to 6 and current follows, so the
    // comparison below yields Continue rather than Mismatch.
    if ((current == 1 || current == 6) && (reported == 1 || reported == 6)) {
        CommonHelper::instance()->setControllerType(reported, false);
        current = reported;
        notifyFirmwareCheck();
    }
    // Tested before the match, so type 9 is Unsupported even when it is also the current type.
    if (reported == 9)
        return {Verdict::Unsupported, reported};
    if (reported == current)
        return {Verdict::Continue, reported};
    return {Verdict::Mismatch, reported};
}

void ControllerCheck::notifyFirmwareCheck()
{
    const int paletteType = CommandList::instance()->type();
    if (notifiedPaletteTypes.contains(paletteType))
        return;
    // The QPointer is null once the window is destroyed; postEvent takes ownership of the event
    // and delivers it later from the event loop.
    if (QObject *target = m_firmwareCheckTarget.data())
        QCoreApplication::postEvent(target, new QEvent(QEvent::Type(kFirmwareCheckEvent)));
    notifiedPaletteTypes.append(paletteType);
}
