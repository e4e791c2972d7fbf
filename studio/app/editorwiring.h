#pragma once

// Plugs the C and Python editors and the embedded Python interpreter into the shell.
void installEditorFeatures();
