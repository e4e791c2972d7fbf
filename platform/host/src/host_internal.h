#ifndef FW_HOST_INTERNAL_H
#define FW_HOST_INTERNAL_H

/* Shared between the host back-end's pieces: the task port, the clock and the peripherals. */

#include <stdint.h>

#include "fw_host.h"

/* Task port (rtos/port/host). */
void fw_host_port_lock(void);
void fw_host_port_unlock(void);
void fw_host_port_run_slice(void);   /* runs ready tasks until they block or spin */
void fw_host_port_end_all(void);     /* ends every task thread (called unlocked) */
int fw_host_port_in_task(void);
void fw_host_port_spin(void);        /* a task waits for hardware: its slice is over */

/* Clock (clock.c). */
int fw_host_in_isr(void);
void fw_host_run_locked(uint32_t ms);
int fw_host_driving(void);
void fw_host_call_irq(IRQn_Type irq);   /* runs the handler if the NVIC line is enabled */
void fw_host_call_handler(fw_host_isr_fn fn);

/* Peripherals (periph.c and friends). */
void fw_host_periph_reset(void);
void fw_host_periph_tick(void);         /* one millisecond of timers, DMA, ADC, watchdog */
void fw_host_gpio_sync(GPIO_TypeDef *port); /* applies BSRR/BRR, refreshes IDR, reports changes */
void fw_host_gpio_sync_all(void);
void fw_host_gpio_before_read(GPIO_TypeDef *port, uint16_t pins);
void fw_host_usart_transmitted(USART_TypeDef *u, uint8_t byte);
int fw_host_usart_receive(USART_TypeDef *u, uint8_t *byte);
uint8_t fw_host_spi_exchange(SPI_TypeDef *spi, uint8_t out);
void fw_host_dma_configured(DMA_Channel_TypeDef *ch, uintptr_t periph, uintptr_t mem);
void fw_host_dma_enabled(DMA_Channel_TypeDef *ch);
void fw_host_adc_refresh(void);
void fw_host_dac_write(uintptr_t reg, uint32_t value);
void fw_host_iwdg_enable(void);
void fw_host_flash_unlocked(void);
int fw_host_flash_erase(uintptr_t address);
int fw_host_flash_program(uintptr_t address, uint16_t data);
void fw_host_iwdg_reload(void);
void fw_host_system_reset(void);
void fw_host_flag_poll(int isSet);      /* a status poll from task code: a clear flag spins */

#endif
