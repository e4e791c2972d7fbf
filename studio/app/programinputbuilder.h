#pragma once

#include "programinput.h"

#include <QList>

class ZVBlockBase;

// The generators' input from the canvas scripts and the program's variable list.
ProgramInput programInputOf(const QList<ZVBlockBase *> &p_scripts);
