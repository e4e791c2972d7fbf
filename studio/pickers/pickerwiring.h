#pragma once

// Fills the item and canvas service slots of the LED matrix editor, the pickers
// and the LED tables; called once at start-up.
void installPickers();
// The canvas's part alone, for whoever reset the canvas services.
void installPickerCanvasServices();
