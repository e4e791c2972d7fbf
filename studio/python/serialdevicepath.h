#pragma once

#include <QString>

// The device file a serial port name stands for, checked before it reaches the
// flashing script: a port name ("ttyUSB0") or a path under /dev ("/dev/pts/3"),
// made of plain name parts, that is a character device now.
class SerialDevicePath
{
public:
    // The device's path, or empty when p_port names no character device under /dev.
    static QString resolve(const QString &p_port);
};
