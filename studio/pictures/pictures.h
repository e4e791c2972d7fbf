#pragma once

// Registers the studio's drawn pictures (tool bars, dialogs, the humanoid editor) with Qt's
// resource system; safe to call more than once.
void initPictures();
