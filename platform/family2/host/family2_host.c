/*
 * Stands in for the family's firmware services in host tests: calls from the linked objects are
 * kept in fixed static arrays, and the family2_host functions read them back. Serial bytes,
 * display bytes and API calls go into separate records, so their order relative to each other is
 * not kept. Sensor calls are logged too and return the value the test set last.
 */
#include "family2.h"
#include "family2_host.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "fw_host.h"
#include "stm32f10x.h"

/* The family firmware as the tests see it: records instead of a serial line, a panel and
   actuators. */

#define UART_CAPACITY 4096
#define BUS_CAPACITY 262144
#define CALLS_CAPACITY 8192

static uint8_t uartBytes[UART_CAPACITY];
static size_t uartCount;
static uint16_t busBytes[BUS_CAPACITY];
static size_t busCount;
static unsigned busInits;
static char calls[CALLS_CAPACITY];
static size_t callsLength;
static int32_t gray, key, keyAd;
static float distance;

void family2_host_reset(void)
{
  uartCount = 0;
  busCount = 0;
  busInits = 0;
  callsLength = 0;
  /* The arrays keep their old contents and only the counts go back to zero, but the text is
     returned without a length and so needs its terminator here. */
  calls[0] = '\0';
  gray = key = keyAd = 0;
  distance = 0.0f;
}

size_t family2_host_uart(uint8_t *out, size_t max)
{
  size_t n = uartCount < max ? uartCount : max;
  /* Skipped for zero bytes, so out is not touched when max is 0. */
  if (n > 0)
    memcpy(out, uartBytes, n);
  return n;
}

const char *family2_host_calls(void)
{
  /* Points into the live record: later calls extend it and a reset empties it, so copy the text to
     keep it. */
  return calls;
}

size_t family2_host_bus(uint16_t *out, size_t max)
{
  /* busCount runs on past a full array, so it must be limited before it sizes the copy. */
  size_t kept = busCount < BUS_CAPACITY ? busCount : BUS_CAPACITY;
  size_t n = kept < max ? kept : max;
  if (n > 0)
    memcpy(out, busBytes, n * sizeof busBytes[0]);
  return n;
}

size_t family2_host_bus_count(void)
{
  return busCount;
}

unsigned family2_host_bus_inits(void)
{
  return busInits;
}

void family2_host_set_gray(int32_t value) { gray = value; }
void family2_host_set_distance(float value) { distance = value; }
void family2_host_set_key(int32_t value) { key = value; }
void family2_host_set_key_ad(int32_t value) { keyAd = value; }

static void record(const char *format, ...)
{
  /* One byte is kept for the terminator: at 8191 characters the record is full and further lines
     are dropped. */
  if (callsLength >= CALLS_CAPACITY - 1)
    return;
  va_list args;
  va_start(args, format);
  /* Returns the length the whole line needs even when it is cut: at 8180, a 20-character line
     would end at 8200, so callsLength stops at 8191. */
  int n = vsnprintf(calls + callsLength, CALLS_CAPACITY - callsLength, format, args);
  va_end(args);
  /* A line cut at the end of the record leaves the record full. */
  if (n > 0)
    callsLength = callsLength + (size_t)n < CALLS_CAPACITY ? callsLength + (size_t)n : CALLS_CAPACITY - 1;
}

void w_hw_uart1_byte(uint8_t byte)
{
  if (uartCount < UART_CAPACITY)
    uartBytes[uartCount++] = byte;
}

void co_cpu_bus_init(void)
{
  busInits++;
}

void co_cpu_wr_b1(uint8_t byte)
{
  /* The data/command pin is read at the moment of sending, because the caller may flip it for the
     next byte: 0x2A with the pin high is stored as 0x12A. */
  if (busCount < BUS_CAPACITY)
    busBytes[busCount] = (uint16_t)((fw_host_gpio_out(GPIOC, 4) ? 0x100u : 0u) | byte);
  busCount++;
}

void LCD_Clear(uint8_t colour)
{
  record("LCD_Clear %u\n", colour);
}

int set_servo(uint8_t port, uint8_t speed, uint8_t angle)
{
  record("set_servo %u %u %u\n", port, speed, angle);
  return 0;
}

void set_encoder_motor(uint8_t id, uint8_t port, uint8_t speed)
{
  record("set_encoder_motor %u %u %u\n", id, port, speed);
}

void set_dc_motor(uint8_t id, uint8_t port, int8_t speed)
{
  record("set_dc_motor %u %u %d\n", id, port, speed);
}

void set_smart_servo_angle(uint8_t id, int8_t speed, int8_t angle)
{
  record("set_smart_servo_angle %u %d %d\n", id, speed, angle);
}

void set_digital_tube(uint8_t port, int32_t number)
{
  /* The type behind int32_t differs between platforms; the cast makes it match %ld. */
  record("set_digital_tube %u %ld\n", port, (long)number);
}

void clear_digital_tube(uint8_t port)
{
  record("clear_digital_tube %u\n", port);
}

void set_led_light_rgb(uint8_t port, uint8_t red, uint8_t green, uint8_t blue)
{
  record("set_led_light_rgb %u %u %u %u\n", port, red, green, blue);
}

void set_rgb_led_module(uint8_t port, uint8_t led, uint8_t red, uint8_t green, uint8_t blue)
{
  record("set_rgb_led_module %u %u %u %u %u\n", port, led, red, green, blue);
}

void buzzer_note(uint8_t pitch, uint8_t length)
{
  record("buzzer_note %u %u\n", pitch, length);
}

int32_t integrated_gray_value(uint8_t port)
{
  record("integrated_gray_value %u\n", port);
  return gray;
}

float ultrasonic_detection_distance(uint8_t port)
{
  record("ultrasonic_detection_distance %u\n", port);
  return distance;
}

/* A parameter named key would hide the static reading returned here. */
int32_t key_button(uint8_t port, uint8_t k)
{
  record("key_button %u %u\n", port, k);
  return key;
}

int32_t key_button_ad(uint8_t port, uint8_t k)
{
  record("key_button_ad %u %u\n", port, k);
  return keyAd;
}
