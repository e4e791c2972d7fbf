#ifndef FW_HOST_H
#define FW_HOST_H

/* Test interface of the host back-end: a virtual millisecond clock that runs the tasks,
   the SysTick and timer interrupts, and peripherals whose state tests read and drive.

   Time model: nothing runs on its own. fw_host_run_ms (or a vTaskDelay / __WFI() called
   outside any task, e.g. from the test) advances the clock one millisecond at a time; in
   each millisecond the ready tasks run one after another until each blocks, then the tick
   comes: timers, DMA, SysTick_Handler (kernel tick, time slicing). A task that waits on
   hardware or an interrupt must let time pass: vTaskDelay, __WFI(), or polling a flag with
   a library *_GetFlagStatus/GetITStatus/GetCurrDataCounter call (a poll that finds the flag
   clear ends the task's slice). A pure busy loop on a variable never ends on the host. */

#include <stddef.h>
#include <stdint.h>

#include "stm32f10x.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Back to power-on: ends every task, empties the kernel and its heap, clears every
   peripheral register and log, erases the flash (0xFF), clock 0. */
void fw_host_reset(void);

/* Virtual clock. */
uint32_t fw_host_now_ms(void);
void fw_host_run_ms(uint32_t ms);

/* GPIO, pins numbered 0..15. */
int fw_host_gpio_out(GPIO_TypeDef *port, unsigned pin);  /* output latch (ODR) */
int fw_host_gpio_mode(GPIO_TypeDef *port, unsigned pin); /* GPIOMode_TypeDef value */
void fw_host_gpio_set_input(GPIO_TypeDef *port, unsigned pin, int level); /* drive from outside */
void fw_host_gpio_release_input(GPIO_TypeDef *port, unsigned pin);       /* back to the pull */
/* Called after every change of a port's output latch (changed = mask of pins). */
typedef void (*fw_host_gpio_watch_fn)(GPIO_TypeDef *port, uint16_t changed, void *ctx);
void fw_host_gpio_watch(fw_host_gpio_watch_fn fn, void *ctx);
/* Called before the chip reads input pins (GPIO_ReadInputDataBit/ReadInputData), e.g. for a
   device model that sets its SDA level with fw_host_gpio_set_input. */
typedef void (*fw_host_gpio_read_fn)(GPIO_TypeDef *port, uint16_t pins, void *ctx);
void fw_host_gpio_on_read(fw_host_gpio_read_fn fn, void *ctx);

/* Timers: the compare values are in TIMx->CCR1..4. An encoder counter moves by counts. */
void fw_host_encoder_move(TIM_TypeDef *tim, int32_t counts);
uint32_t fw_host_tim_updates(TIM_TypeDef *tim); /* update events so far */

/* ADC: raw 12-bit value of a channel, seen by the next conversion (and DMA) at once. */
void fw_host_adc_set(uint8_t channel, uint16_t raw);

/* DAC: every converted value of a channel (12-bit scale), in order. */
size_t fw_host_dac_samples(uint32_t dacChannel, uint16_t *out, size_t max);
size_t fw_host_dac_sample_count(uint32_t dacChannel);

/* USART: bytes the chip transmitted (by data register or DMA). */
size_t fw_host_usart_output(USART_TypeDef *u, uint8_t *out, size_t max);
void fw_host_usart_clear_output(USART_TypeDef *u);
/* Bytes arriving at the receiver as one burst, then an idle line; receive interrupts
   (or receive DMA) run at once. */
void fw_host_usart_inject(USART_TypeDef *u, const uint8_t *bytes, size_t n);
/* Called after a DMA transmission or a transmitted byte, e.g. to answer with inject. */
typedef void (*fw_host_usart_tx_fn)(USART_TypeDef *u, const uint8_t *bytes, size_t n, void *ctx);
void fw_host_usart_on_transmit(USART_TypeDef *u, fw_host_usart_tx_fn fn, void *ctx);

/* SPI: a device answers every byte sent. */
typedef uint8_t (*fw_host_spi_fn)(SPI_TypeDef *spi, uint8_t out, void *ctx);
void fw_host_spi_attach(SPI_TypeDef *spi, fw_host_spi_fn fn, void *ctx);
/* A serial flash on spi with chip select csPort/csPin (low = selected) that answers the
   read command 0x03 with 24-bit address from image (0xFF beyond its end). */
void fw_host_spiflash_attach(SPI_TypeDef *spi, GPIO_TypeDef *csPort, unsigned csPin,
                             const uint8_t *image, size_t size);

/* Internal flash: pointer to the host copy of a device address (0x08000000..). */
uint8_t *fw_host_flash(uint32_t deviceAddress);
unsigned fw_host_flash_erase_count(void);

/* Watchdog and reset. */
unsigned fw_host_iwdg_reloads(void);
int fw_host_iwdg_expired(void);      /* enabled and not reloaded in time */
int fw_host_reset_requested(void);   /* SYSRESETREQ written (NVIC_SystemReset or AIRCR) */

/* Interrupt handlers the host calls, by IRQ number; the runtime's strong definitions
   (TIM6_IRQHandler, ...) are found by name; a test may replace one. */
typedef void (*fw_host_isr_fn)(void);
void fw_host_set_isr(IRQn_Type irq, fw_host_isr_fn fn);

#ifdef __cplusplus
}
#endif

#endif
