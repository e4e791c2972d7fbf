#pragma once

#include <QMetaType>

// Sub-programs the tool bar can switch to; 0 is the main program.
enum modulesId { MainModule = 0 };

Q_DECLARE_METATYPE(modulesId)
