#pragma once

#include <QIcon>

// Registers the shell's images and style sheet (a static library's resources are
// only linked in when something refers to them).
void initAppResources();

// The studio's icon, drawn from its SVG at the sizes window managers ask for.
QIcon applicationIcon();
