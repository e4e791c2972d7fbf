#pragma once

#include <QString>

// The thin vertical scroll bar the motion editor's tables and panels share.
const QString &thinScrollBarStyle();
