#pragma once

// Registers the pictures of the palette's buttons, the trash and the custom-block editor.
void initPaletteResources();
