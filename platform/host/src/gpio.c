/*
 * Turns register writes into pin levels for the GPIO ports. fw_host_gpio_sync applies pending BSRR
 * and BRR writes to ODR, works out IDR from the pin configuration and the levels driven by tests,
 * then reports changed outputs to the serial flash and the watcher. The query and input functions
 * call it themselves, so their results include writes that are still pending.
 */
#include "host_internal.h"

#include <string.h>

/* Pins: the output latch is ODR; what the chip reads (IDR) is the latch for outputs and
   for open-drain outputs released high the level driven from outside, else the pull. */

#define PORTS 7

/* A bit in drivenLevel counts only while the same bit is set in drivenMask. */
static uint16_t drivenMask[PORTS];
static uint16_t drivenLevel[PORTS];
static uint16_t lastOdr[PORTS];
static fw_host_gpio_watch_fn watchFn;
static fw_host_gpio_read_fn readFn;
static void *readCtx;
static void *watchCtx;
static int syncing;

void fw_host_spiflash_cs_changed(GPIO_TypeDef *port, uint16_t changed);

static int portIndex(GPIO_TypeDef *port)
{
  uintptr_t a = (uintptr_t)port;
  /* Ports lie 0x400 apart, so an offset of 0x800 gives index 2; a pointer between two ports is
     refused. */
  if (a < GPIOA_BASE || a > GPIOG_BASE || (a - GPIOA_BASE) % 0x400u != 0)
    return -1;
  return (int)((a - GPIOA_BASE) / 0x400u);
}

static GPIO_TypeDef *portAt(int i)
{
  return (GPIO_TypeDef *)(GPIOA_BASE + 0x400u * (uintptr_t)i);
}

static uint32_t pinConfig(GPIO_TypeDef *port, unsigned pin)
{
  uint32_t cr = pin < 8 ? port->CRL : port->CRH;
  /* Four configuration bits per pin, eight pins per register: pin 10 is in CRH at shift 8. */
  return (cr >> ((pin & 7u) * 4u)) & 0xFu;
}

void fw_host_gpio_sync(GPIO_TypeDef *port)
{
  int i = portIndex(port);
  if (i < 0)
    return;
  uint32_t bsrr = port->BSRR;
  uint32_t brr = port->BRR;
  /* Cleared once read, so that the next sync does not apply the same write again. */
  port->BSRR = 0;
  port->BRR = 0;
  uint32_t odr = port->ODR;
  odr &= ~((bsrr >> 16) | brr);
  /* Sets come after resets, so a pin named in both halves of BSRR ends up high. */
  odr |= bsrr & 0xFFFFu;
  port->ODR = odr & 0xFFFFu;
  uint32_t idr = 0;
  for (unsigned pin = 0; pin < 16; pin++) {
    uint32_t cfg = pinConfig(port, pin);
    uint32_t bit = 1u << pin;
    int level;
    int driven = (drivenMask[i] & bit) != 0;
    int ext = (drivenLevel[i] & bit) != 0;
    if ((cfg & 3u) != 0) { /* output */
      int openDrain = (cfg & 4u) != 0;
      level = (odr & bit) != 0;
      /* An open-drain output at 0 holds the line low whatever is driven from outside; a push-pull
         output ignores the outside level. */
      if (openDrain && level && driven)
        level = ext;
    } else {
      uint32_t cnf = cfg >> 2;
      if (cnf == 0)
        level = 0;
      else if (driven)
        level = ext;
      else
        level = cnf == 2 ? (odr & bit) != 0 : 0;
    }
    if (level)
      idr |= bit;
  }
  port->IDR = idr;
  uint16_t changed = (uint16_t)(lastOdr[i] ^ odr);
  lastOdr[i] = (uint16_t)odr;
  /* A callback may sync again, for example through fw_host_gpio_out. The flag stops that inner
     call from reporting, which would otherwise recurse; its register updates still happen. */
  if (changed != 0 && !syncing) {
    syncing = 1;
    fw_host_spiflash_cs_changed(port, changed);
    if (watchFn != NULL)
      watchFn(port, changed, watchCtx);
    syncing = 0;
  }
}

void fw_host_gpio_sync_all(void)
{
  for (int i = 0; i < PORTS; i++)
    fw_host_gpio_sync(portAt(i));
}

void fw_host_gpio_reset(void)
{
  memset(drivenMask, 0, sizeof drivenMask);
  memset(drivenLevel, 0, sizeof drivenLevel);
  memset(lastOdr, 0, sizeof lastOdr);
  watchFn = NULL;
  watchCtx = NULL;
  readFn = NULL;
  readCtx = NULL;
  syncing = 0;
  for (int i = 0; i < PORTS; i++) {
    GPIO_TypeDef *p = portAt(i);
    /* The value 4 in each nibble makes every pin a floating input. */
    p->CRL = p->CRH = 0x44444444u;
    p->ODR = p->IDR = p->BSRR = p->BRR = 0;
  }
}

int fw_host_gpio_out(GPIO_TypeDef *port, unsigned pin)
{
  fw_host_gpio_sync(port);
  return (port->ODR >> (pin & 15u)) & 1u;
}

int fw_host_gpio_mode(GPIO_TypeDef *port, unsigned pin)
{
  fw_host_gpio_sync(port);
  uint32_t cfg = pinConfig(port, pin & 15u);
  uint32_t cnf = cfg >> 2;
  if ((cfg & 3u) != 0)
    return (int)(0x10u | cnf);
  if (cnf == 2)
    return ((port->ODR >> (pin & 15u)) & 1u) ? GPIO_Mode_IPU : GPIO_Mode_IPD;
  return cnf == 0 ? GPIO_Mode_AIN : GPIO_Mode_IN_FLOATING;
}

void fw_host_gpio_set_input(GPIO_TypeDef *port, unsigned pin, int level)
{
  int i = portIndex(port);
  if (i < 0)
    return;
  uint16_t bit = (uint16_t)(1u << (pin & 15u));
  drivenMask[i] |= bit;
  if (level)
    drivenLevel[i] |= bit;
  else
    drivenLevel[i] &= (uint16_t)~bit;
  fw_host_gpio_sync(port);
}

void fw_host_gpio_release_input(GPIO_TypeDef *port, unsigned pin)
{
  int i = portIndex(port);
  if (i < 0)
    return;
  drivenMask[i] &= (uint16_t)~(1u << (pin & 15u));
  fw_host_gpio_sync(port);
}

void fw_host_gpio_watch(fw_host_gpio_watch_fn fn, void *ctx)
{
  watchFn = fn;
  watchCtx = ctx;
}

void fw_host_gpio_on_read(fw_host_gpio_read_fn fn, void *ctx)
{
  readFn = fn;
  readCtx = ctx;
}

void fw_host_gpio_before_read(GPIO_TypeDef *port, uint16_t pins)
{
  if (readFn != NULL)
    readFn(port, pins, readCtx);
}
