/*
 * Posts lean, volume and shake readings to the notification center, each reading as an event with
 * its own id. Before posting, anyUnder() compares the opcodes of the given blocks with the hats
 * for that sensor, and without a match the reading is dropped, not kept for later.
 */
#include "devicehatevents.h"

#include "notificationcenter.h"
#include "zvblockbase.h"

#include <QStringList>

namespace {

const QStringList kShakeHats = {QStringLiteral("event_device_shake")};
const QStringList kVolumeHats = {QStringLiteral("event_device_volume")};
const QStringList kLeanHats = {QStringLiteral("event_device_lean"), QStringLiteral("event_device_lean_ex")};

// Looks only at the blocks in the list, not at those below them, so the list must hold the top
// block of each script. An empty list gives false.
bool anyUnder(const QList<ZVBlockBase *> &p_scripts, const QStringList &p_opcodes)
{
    for (ZVBlockBase *top : p_scripts)
        if (p_opcodes.contains(top->opcode()))
            return true;
    return false;
}

} // namespace

void DeviceHatEvents::postLean(const QList<ZVBlockBase *> &p_scripts, float p_x, float p_y, float p_z)
{
    if (!anyUnder(p_scripts, kLeanHats))
        return;
    notification::Event event(notification::sDeviceLeanEventId);
    event.m_params.insert(QStringLiteral("x"), p_x);
    event.m_params.insert(QStringLiteral("y"), p_y);
    event.m_params.insert(QStringLiteral("z"), p_z);
    notification::NotificationCenter::instance()->post(event);
}

void DeviceHatEvents::postVolume(const QList<ZVBlockBase *> &p_scripts, float p_volume)
{
    if (!anyUnder(p_scripts, kVolumeHats))
        return;
    notification::Event event(notification::sDeviceVolumeEventId);
    event.m_params.insert(QStringLiteral("value"), p_volume);
    notification::NotificationCenter::instance()->post(event);
}

void DeviceHatEvents::postShake(const QList<ZVBlockBase *> &p_scripts)
{
    if (!anyUnder(p_scripts, kShakeHats))
        return;
    notification::NotificationCenter::instance()->post(notification::Event(notification::sDeviceShakeEventId));
}
