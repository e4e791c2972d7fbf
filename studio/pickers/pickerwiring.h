#pragma once

// Fills the item and canvas service slots of the LED matrix editor and the LED
// tables; called once at start-up.
void installPickers();
