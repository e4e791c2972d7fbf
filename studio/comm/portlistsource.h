#pragma once

#include <QStringList>

// Where the hot-plug scan reads the names of the serial ports present now.
class PortListSource
{
public:
    virtual ~PortListSource() = default;
    // Called on the scanner's thread.
    virtual QStringList portNames() = 0;
};
