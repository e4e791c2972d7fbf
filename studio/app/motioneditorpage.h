#pragma once

#include "shellfeatures.h"

class QWidget;

// The servo motion editor page of the main window with its document calls.
ShellFeatures::ActionEditor createMotionEditorPage(QWidget *p_parent, bool p_humanoid);
