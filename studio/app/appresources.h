#pragma once

// Registers the shell's images and style sheet (a static library's resources are
// only linked in when something refers to them).
void initAppResources();
