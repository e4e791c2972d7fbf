/* Replaced by the studio with the generated program before each build. */
#include "zelvorine.h"

void user_main(void)
{
}
