/*
 * Keeps virtual time and delivers interrupts for firmware that runs on a host machine.
 * fw_host_run_ms takes the port lock and repeats tickOnce, which moves tasks, time, peripherals,
 * SysTick and pins forward by one millisecond. Interrupts go through fw_host_call_irq, which looks
 * at PRIMASK and the NVIC enable bits before it calls the table entry. The state is static, so
 * fw_host_reset has to restore it between runs.
 */
#include "host_internal.h"

#include "FreeRTOS.h"
#include "task.h"

#include <string.h>

/* The virtual millisecond: run the ready tasks, then the hardware and the SysTick
   interrupt of the tick. */

uint8_t fw_host_scs_space[0x1000];

static uint32_t nowMs;
/* A depth instead of a flag, so that a handler that raises another interrupt still counts as
   inside an ISR when the inner one returns. */
static int isrDepth;
static int driving;
static uint32_t primask;
static uint32_t basepriValue;

/* Weak handlers: the runtime's own definitions replace them. */
#define FW_IRQ(n, name) __attribute__((weak)) void name(void) {}
#include "vectors.def"
#undef FW_IRQ

void xPortSysTickHandler(void);

__attribute__((weak)) void SysTick_Handler(void)
{
  if (xTaskGetSchedulerState() != taskSCHEDULER_NOT_STARTED)
    xPortSysTickHandler();
}

static fw_host_isr_fn handlers[FW_IRQ_COUNT];

static void installDefaultHandlers(void)
{
#define FW_IRQ(n, name) handlers[n] = name;
#include "vectors.def"
#undef FW_IRQ
}

void fw_host_set_isr(IRQn_Type irq, fw_host_isr_fn fn)
{
  if ((int)irq >= 0 && (int)irq < FW_IRQ_COUNT)
    handlers[irq] = fn;
}

int fw_host_in_isr(void)
{
  return isrDepth > 0;
}

int fw_host_driving(void)
{
  return driving;
}

void fw_host_call_handler(fw_host_isr_fn fn)
{
  if (fn == NULL)
    return;
  isrDepth++;
  fn();
  isrDepth--;
}

void fw_host_call_irq(IRQn_Type irq)
{
  if ((int)irq < 0 || (int)irq >= FW_IRQ_COUNT || primask != 0)
    return;
  /* One enable bit per line, 32 to a word: irq 37 is bit 5 of ISER[1]. */
  if ((NVIC->ISER[irq >> 5] & (1u << (irq & 31))) == 0)
    return;
  if (handlers[irq] == NULL)
    installDefaultHandlers();
  fw_host_call_handler(handlers[irq]);
}

void fw_host_set_primask(uint32_t v)
{
  primask = v & 1u;
}

uint32_t fw_host_get_primask(void)
{
  return primask;
}

void fw_host_set_faultmask(uint32_t v)
{
  (void)v;
}

void fw_host_set_basepri(uint32_t v)
{
  basepriValue = v & 0xFFu;
}

uint32_t fw_host_get_basepri(void)
{
  return basepriValue;
}

void fw_host_wait_for_interrupt(void)
{
  fw_host_port_spin();
}

void fw_host_flag_poll(int isSet)
{
  if (!isSet)
    fw_host_port_spin();
}

uint32_t fw_host_now_ms(void)
{
  return nowMs;
}

static void tickOnce(void)
{
  /* Once a reset is requested no task runs, but nowMs still advances. */
  if (!fw_host_reset_requested())
    fw_host_port_run_slice();
  nowMs++;
  /* Asked again because the slice that just ran may have requested the reset; peripherals and
     SysTick then stay still. */
  if (fw_host_reset_requested())
    return;
  fw_host_periph_tick();
  uint32_t ctrl = SysTick->CTRL;
  if ((ctrl & (SysTick_CTRL_ENABLE | SysTick_CTRL_TICKINT)) == (SysTick_CTRL_ENABLE | SysTick_CTRL_TICKINT) &&
      primask == 0)
    fw_host_call_handler(SysTick_Handler);
  fw_host_gpio_sync_all();
}

void fw_host_run_locked(uint32_t ms)
{
  for (uint32_t i = 0; i < ms; i++)
    tickOnce();
}

void fw_host_run_ms(uint32_t ms)
{
  /* A nested call from a handler or a task would take the lock again and tick inside a tick, so it
     returns without advancing time. */
  if (driving || fw_host_port_in_task())
    return;
  fw_host_port_lock();
  driving = 1;
  fw_host_run_locked(ms);
  driving = 0;
  fw_host_port_unlock();
}

void vTaskResetKernel(void);
void vPortHeapReset(void);

void fw_host_reset(void)
{
  /* The task threads end first, while the lock is free, so that none runs on kernel state being
     cleared. */
  fw_host_port_end_all();
  vTaskResetKernel();
  vPortHeapReset();
  memset(fw_host_scs_space, 0, sizeof fw_host_scs_space);
  fw_host_periph_reset();
  installDefaultHandlers();
  nowMs = 0;
  isrDepth = 0;
  driving = 0;
  primask = 0;
  basepriValue = 0;
}

/* Power-on state before main, as on the chip, for tests that never call fw_host_reset. */
__attribute__((constructor)) static void powerOn(void)
{
  fw_host_periph_reset();
  installDefaultHandlers();
}
