#pragma once

#include "actioneditorpage.h"

// The motion-editor page of the humanoid controllers (types 20, 4 and 14).
ActionEditorPage createHumanoidEditorPage(QWidget *p_parent);

class ScriptsPane;
// The servo information panel of type 19 in the canvas's tool box.
void addServeInfoPanel(ScriptsPane *p_canvas);
// The canvas's tool box gets that panel for type 19 and loses it for the others.
void followServeInfoPanel(ScriptsPane *p_canvas, int p_type);
