#pragma once

#include "portlistsource.h"

// The serial ports the system lists.
class SystemPortList : public PortListSource
{
public:
    QStringList portNames() override;
};
