/* Weak empty default of the generated program's main function, so that a program without a
   main script still links; the generated strong definition replaces it. The user tasks are
   weak references in main.c: a task the program does not define idles. */
#include "user_main.h"

__attribute__((weak)) void user_main(void)
{
}
