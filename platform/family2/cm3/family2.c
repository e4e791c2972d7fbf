#include "family2.h"

#include "stm32f10x.h"

/* Chip back-end of the family firmware's services, on our peripheral library: the serial
   link is USART1, the display bus SPI1 (PA5 clock, PA7 data). The robot API and the screen
   clear are link placeholders: the family's actuators and sensors are not modelled here. */

void w_hw_uart1_byte(uint8_t byte)
{
  while (USART_GetFlagStatus(USART1, USART_FLAG_TXE) == RESET) {
  }
  USART_SendData(USART1, byte);
}

void co_cpu_bus_init(void)
{
  RCC_APB2PeriphClockCmd(RCC_APB2Periph_GPIOA | RCC_APB2Periph_SPI1, ENABLE);
  GPIO_InitTypeDef pins = {.GPIO_Pin = GPIO_Pin_5 | GPIO_Pin_7, .GPIO_Speed = GPIO_Speed_50MHz,
                           .GPIO_Mode = GPIO_Mode_AF_PP};
  GPIO_Init(GPIOA, &pins);
  SPI_InitTypeDef spi = {.SPI_Direction = SPI_Direction_1Line_Tx, .SPI_Mode = SPI_Mode_Master,
                         .SPI_DataSize = SPI_DataSize_8b, .SPI_CPOL = SPI_CPOL_High,
                         .SPI_CPHA = SPI_CPHA_2Edge, .SPI_NSS = SPI_NSS_Soft,
                         .SPI_BaudRatePrescaler = SPI_BaudRatePrescaler_4, .SPI_FirstBit = SPI_FirstBit_MSB,
                         .SPI_CRCPolynomial = 7};
  SPI_Init(SPI1, &spi);
  SPI_Cmd(SPI1, ENABLE);
}

void co_cpu_wr_b1(uint8_t byte)
{
  while (SPI_I2S_GetFlagStatus(SPI1, SPI_I2S_FLAG_TXE) == RESET) {
  }
  SPI_I2S_SendData(SPI1, byte);
  /* The caller may flip the data/command line next: let the byte leave first. */
  while (SPI_I2S_GetFlagStatus(SPI1, SPI_I2S_FLAG_BSY) == SET) {
  }
}

void LCD_Clear(uint8_t colour)
{
  (void)colour;
}

int set_servo(uint8_t port, uint8_t speed, uint8_t angle)
{
  (void)port, (void)speed, (void)angle;
  return 0;
}

void set_encoder_motor(uint8_t id, uint8_t port, uint8_t speed) { (void)id, (void)port, (void)speed; }
void set_dc_motor(uint8_t id, uint8_t port, int8_t speed) { (void)id, (void)port, (void)speed; }
void set_smart_servo_angle(uint8_t id, int8_t speed, int8_t angle) { (void)id, (void)speed, (void)angle; }
void set_digital_tube(uint8_t port, int32_t number) { (void)port, (void)number; }
void clear_digital_tube(uint8_t port) { (void)port; }
void set_led_light_rgb(uint8_t port, uint8_t red, uint8_t green, uint8_t blue)
{
  (void)port, (void)red, (void)green, (void)blue;
}
void set_rgb_led_module(uint8_t port, uint8_t led, uint8_t red, uint8_t green, uint8_t blue)
{
  (void)port, (void)led, (void)red, (void)green, (void)blue;
}
void buzzer_note(uint8_t pitch, uint8_t length) { (void)pitch, (void)length; }
int32_t integrated_gray_value(uint8_t port) { (void)port; return 0; }
float ultrasonic_detection_distance(uint8_t port) { (void)port; return 0.0f; }
int32_t key_button(uint8_t port, uint8_t key) { (void)port, (void)key; return 0; }
int32_t key_button_ad(uint8_t port, uint8_t key) { (void)port, (void)key; return 0; }
