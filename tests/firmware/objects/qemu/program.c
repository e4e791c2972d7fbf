/*
 * Sends a fixed series of get (1) and run (2) requests through the receive handler, then prints
 * two colour conversions. Each frame is fed whole and its task runs before the next is sent.
 */
#include <stddef.h>

#include "semihost.h"
#include "zelvor_online.h"
#include "zo_gui_io.h"

/* Feeds the handler request frames as the studio sends them and lets the task run each. */

void standin_flush(void);

static void feed(const unsigned char *bytes, size_t n)
{
  for (size_t i = 0; i < n; i++) {
    ol_data_rx = bytes[i];
    zo_onl_hdl();
  }
  /* The flush ends one request's reply line before the next request starts. */
  while (zo_onl_task_hdl())
    standin_flush();
}

#define FEED(...)                                              \
  do {                                                         \
    static const unsigned char frame[] = {__VA_ARGS__};        \
    feed(frame, sizeof frame);                                 \
  } while (0)

void user_main(void)
{
  /* The third byte counts what follows it without the closing 0x0A: here 4, for 0, 1, 209 and 1. */
  FEED(0x71, 0x7A, 4, 0, 1, 209, 1, 0x0A);
  FEED(0x71, 0x7A, 4, 0, 1, 230, 1, 0x0A);
  FEED(0x71, 0x7A, 4, 0, 1, 230, 2, 0x0A);
  FEED(0x71, 0x7A, 4, 0, 1, 230, 3, 0x0A);
  FEED(0x71, 0x7A, 4, 0, 1, 199, 3, 0x0A);
  FEED(0x71, 0x7A, 5, 0, 1, 219, 4, 2, 0x0A);
  FEED(0x71, 0x7A, 5, 0, 1, 225, 5, 6, 0x0A);
  FEED(0x71, 0x7A, 3, 0, 1, 101, 0x0A);
  FEED(0x71, 0x7A, 4, 0, 1, 250, 3, 0x0A);
  /* 0xE2 means -30 to device 53 but 226 to device 12. */
  FEED(0x71, 0x7A, 6, 0, 2, 53, 1, 1, 0xE2, 0x0A);
  FEED(0x71, 0x7A, 6, 0, 2, 12, 1, 1, 0xE2, 0x0A);
  FEED(0x71, 0x7A, 8, 0, 2, 54, 1, 0x9C, 0x6A, 0xFF, 1, 0x0A);
  FEED(0x71, 0x7A, 8, 0, 2, 56, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0x0A);
  FEED(0x71, 0x7A, 7, 0, 2, 121, 2, 40, 3, 40, 0x0A);
  semihost_write_number("rgb565 ", RGB888ToRGB565(0x10D0EAu));
  semihost_write_number("rgb888 ", RGB565ToRGB888(0xFFFFu));
}
