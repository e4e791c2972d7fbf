#pragma once

#include <QList>

class ZVBlockBase;

// The tablet's sensors reach the scripts as events on the bus, only while a script of
// the canvas starts with the hat that listens for them.
class DeviceHatEvents
{
public:
    static void postLean(const QList<ZVBlockBase *> &p_scripts, float p_x, float p_y, float p_z);
    static void postVolume(const QList<ZVBlockBase *> &p_scripts, float p_volume);
    static void postShake(const QList<ZVBlockBase *> &p_scripts);
};
