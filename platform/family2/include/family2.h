#ifndef FAMILY2_H
#define FAMILY2_H

/* What the second controller family's firmware offers the objects linked into it: its
   UART 1 byte sender, the display byte bus, its screen clear and the robot API calls the
   online handler makes. Back-ends: cm3/ for the chip image, host/ for the tests. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Serial link: the byte goes out in call order. */
void w_hw_uart1_byte(uint8_t byte);

/* Display byte bus: prepared once, then every byte reaches the panel in call order. */
void co_cpu_bus_init(void);
void co_cpu_wr_b1(uint8_t byte);

/* The family's own screen clear. */
void LCD_Clear(uint8_t colour);

/* Robot API. */
int set_servo(uint8_t port, uint8_t speed, uint8_t angle);
void set_encoder_motor(uint8_t id, uint8_t port, uint8_t speed);
void set_dc_motor(uint8_t id, uint8_t port, int8_t speed);
void set_smart_servo_angle(uint8_t id, int8_t speed, int8_t angle);
void set_digital_tube(uint8_t port, int32_t number);
void clear_digital_tube(uint8_t port);
void set_led_light_rgb(uint8_t port, uint8_t red, uint8_t green, uint8_t blue);
void set_rgb_led_module(uint8_t port, uint8_t led, uint8_t red, uint8_t green, uint8_t blue);
void buzzer_note(uint8_t pitch, uint8_t length);
int32_t integrated_gray_value(uint8_t port);
float ultrasonic_detection_distance(uint8_t port);
int32_t key_button(uint8_t port, uint8_t key);
int32_t key_button_ad(uint8_t port, uint8_t key);

#ifdef __cplusplus
}
#endif

#endif
