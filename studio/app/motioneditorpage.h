#pragma once

#include "actioneditorpage.h"

class QWidget;

// The servo motion editor page of the main window with its document calls.
ActionEditorPage createMotionEditorPage(QWidget *p_parent, bool p_humanoid);
