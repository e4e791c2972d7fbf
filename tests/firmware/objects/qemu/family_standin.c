/*
 * Turns the firmware's output into text lines through one shared buffer. Reply bytes gather there
 * until standin_flush() writes them; a robot API call first flushes a pending reply, then writes
 * its own line. main() runs user_main() and flushes what is left before it exits.
 */
#include "family2.h"
#include "semihost.h"

/* The family firmware under qemu: replies and robot API calls go to the semihosting
   output, one line each; the display bus goes nowhere. No peripheral is touched. */

void user_main(void);

static char line[160];
static unsigned lineLength;

/* Stops at 158 characters and drops the rest, so standin_flush() has room for the line feed and
   the terminator. */
static void put(const char *text)
{
  while (*text != '\0' && lineLength < sizeof line - 2)
    line[lineLength++] = *text++;
}

static void putNumber(long value)
{
  char digits[12];
  int d = 0;
  unsigned long v = value < 0 ? (unsigned long)-value : (unsigned long)value;
  /* Digits come out lowest first (226 as 6, 2, 2) and are written back to front; testing at the
     end lets 0 print one digit. */
  do {
    digits[d++] = (char)('0' + v % 10);
    v /= 10;
  } while (v != 0 && d < 11);
  if (value < 0)
    put("-");
  while (d > 0) {
    char one[2] = {digits[--d], '\0'};
    put(one);
  }
}

void standin_flush(void)
{
  if (lineLength == 0)
    return;
  line[lineLength++] = '\n';
  line[lineLength] = '\0';
  semihost_write(line);
  lineLength = 0;
}

/* Prints just the first count of the five values; callers pad the rest with 0. */
static void call(const char *name, int count, long a, long b, long c, long d, long e)
{
  standin_flush();
  put(name);
  long args[5] = {a, b, c, d, e};
  for (int i = 0; i < count; i++) {
    put(" ");
    putNumber(args[i]);
  }
  standin_flush();
}

void w_hw_uart1_byte(uint8_t byte)
{
  static const char hex[] = "0123456789abcdef";
  /* "reply" opens an empty line, then each byte adds a space and two hex digits: 0xD1 gives " d1". */
  if (lineLength == 0)
    put("reply");
  char text[4] = {' ', hex[byte >> 4], hex[byte & 15], '\0'};
  put(text);
}

void co_cpu_bus_init(void) {}
void co_cpu_wr_b1(uint8_t byte) { (void)byte; }
void LCD_Clear(uint8_t colour) { call("LCD_Clear", 1, colour, 0, 0, 0, 0); }

int set_servo(uint8_t port, uint8_t speed, uint8_t angle)
{
  call("set_servo", 3, port, speed, angle, 0, 0);
  return 0;
}
void set_encoder_motor(uint8_t id, uint8_t port, uint8_t speed) { call("set_encoder_motor", 3, id, port, speed, 0, 0); }
/* The signed parameter keeps its sign: a byte 0xE2 prints as -30 here and as 226 for the encoder
   motor. */
void set_dc_motor(uint8_t id, uint8_t port, int8_t speed) { call("set_dc_motor", 3, id, port, speed, 0, 0); }
void set_smart_servo_angle(uint8_t id, int8_t speed, int8_t angle)
{
  call("set_smart_servo_angle", 3, id, speed, angle, 0, 0);
}
void set_digital_tube(uint8_t port, int32_t number) { call("set_digital_tube", 2, port, number, 0, 0, 0); }
void clear_digital_tube(uint8_t port) { call("clear_digital_tube", 1, port, 0, 0, 0, 0); }
void set_led_light_rgb(uint8_t port, uint8_t red, uint8_t green, uint8_t blue)
{
  call("set_led_light_rgb", 4, port, red, green, blue, 0);
}
void set_rgb_led_module(uint8_t port, uint8_t led, uint8_t red, uint8_t green, uint8_t blue)
{
  call("set_rgb_led_module", 5, port, led, red, green, blue);
}
void buzzer_note(uint8_t pitch, uint8_t length) { call("buzzer_note", 2, pitch, length, 0, 0, 0); }

/* Readings by port: port 1 a plain distance, port 2 a negative one, port 3 one too large. */
int32_t integrated_gray_value(uint8_t port) { return 0x1200 + port; }
float ultrasonic_detection_distance(uint8_t port)
{
  return port == 2 ? -4.0f : port == 3 ? 6.0e7f : 12.5f;
}
int32_t key_button(uint8_t port, uint8_t key) { return 0x100 + port + key; }
int32_t key_button_ad(uint8_t port, uint8_t key) { return 0x18000 + port + key; }

int main(void)
{
  user_main();
  standin_flush();
  semihost_exit(1);
  return 0;
}
