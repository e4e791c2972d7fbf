/* Replaced with the user's program before each build. */
#include "family2.h"
#include "zo_gui_io.h"

void user_main(void)
{
  Lcd_Init();
}
