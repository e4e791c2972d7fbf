#ifndef FAMILY2_HOST_H
#define FAMILY2_HOST_H

/* Test interface of the family's host back-end: what the objects sent and called, and the
   sensor readings the robot API gives back. */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Forgets every record and reading; call after fw_host_reset. */
void family2_host_reset(void);

/* Bytes given to w_hw_uart1_byte, in order. */
size_t family2_host_uart(uint8_t *out, size_t max);

/* Robot API calls and LCD_Clear, one line each: the name and its arguments in decimal,
   separated by blanks ("set_encoder_motor 1 1 30\n"). */
const char *family2_host_calls(void);

/* Display bus: each byte with the data/command line (GPIOC pin 4) it was sent with, as
   0x100 | byte for data and byte for a command; counts beyond the record are still counted. */
size_t family2_host_bus(uint16_t *out, size_t max);
size_t family2_host_bus_count(void);
unsigned family2_host_bus_inits(void);

/* Readings of the robot API's sensor calls (0 after reset). */
void family2_host_set_gray(int32_t value);
void family2_host_set_distance(float value);
void family2_host_set_key(int32_t value);
void family2_host_set_key_ad(int32_t value);

#ifdef __cplusplus
}
#endif

#endif
