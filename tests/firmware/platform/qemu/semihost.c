/*
 * Passes text and an exit status to the debugger through a breakpoint instruction, with the
 * operation in r0 and its argument in r1.
 */
#include "semihost.h"

static int semihostCall(int op, void *arg)
{
  register int r0 __asm("r0") = op;
  register void *r1 __asm("r1") = arg;
  __asm volatile("bkpt 0xAB" : "+r"(r0) : "r"(r1) : "memory");
  return r0;
}

void semihost_write(const char *text)
{
  semihostCall(0x04, (void *)text);
}

void semihost_write_number(const char *prefix, unsigned long value)
{
  char buf[48];
  int i = 0;
  /* At most 32 prefix characters and 11 digits go in, so the newline and terminator still fit. */
  while (*prefix != '\0' && i < 32)
    buf[i++] = *prefix++;
  char digits[12];
  int d = 0;
  do {
    digits[d++] = (char)('0' + value % 10);
    value /= 10;
  } while (value != 0 && d < 11);
  while (d > 0)
    buf[i++] = digits[--d];
  buf[i++] = '\n';
  buf[i] = '\0';
  semihost_write(buf);
}

void semihost_exit(int success)
{
  /* ADP_Stopped_ApplicationExit or ADP_Stopped_RunTimeErrorUnknown */
  semihostCall(0x18, (void *)(success ? 0x20026 : 0x20023));
}
