/*
 * Takes the port names from SerialPort anew on each call.
 */
#include "systemportlist.h"

#include "serialport.h"

QStringList SystemPortList::portNames()
{
    return SerialPort::portNames();
}
