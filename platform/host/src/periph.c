/*
 * Simulates timers, DMA channels, DAC, ADC and the watchdog on top of plain register memory. Each
 * fw_host_periph_tick advances the timers by one millisecond; a timer update can trigger the DAC,
 * which may pull its next value through DMA, and can call the timer's interrupt. The ADC and the
 * USART code also move data through fw_host_dma_request. Registers hold what firmware sees, while
 * the static models hold what they cannot, such as remainders, full addresses and recorded
 * samples. fw_host_periph_reset must run first, because it fills the DMA table and the register
 * defaults.
 */
#include "host_internal.h"

#include <stdlib.h>
#include <string.h>

/* Timers, DMA, ADC, DAC, watchdog and reset of the host back-end. All timers count at
   72 MHz (the APB1 timers get twice the 36 MHz bus clock, as on the chip). */

uint8_t fw_host_flash_space[FW_FLASH_SIZE];
uint8_t fw_host_periph_space[FW_PERIPH_SPACE_SIZE];

void fw_host_gpio_reset(void);
void fw_host_serial_reset(void);
void fw_host_serial_dma_enabled(DMA_Channel_TypeDef *ch);
int fw_host_flash_reset(void);

/* ---- timers ---- */

typedef struct {
  TIM_TypeDef *tim;
  IRQn_Type irq;
  /* Clock cycles left over from the last millisecond, fewer than one prescaled count. */
  uint32_t remainder;
  uint32_t updates;
} TimerModel;

static TimerModel timers[] = {
  {TIM1, TIM1_UP_IRQn, 0, 0}, {TIM2, TIM2_IRQn, 0, 0}, {TIM3, TIM3_IRQn, 0, 0}, {TIM4, TIM4_IRQn, 0, 0},
  {TIM5, TIM5_IRQn, 0, 0},    {TIM6, TIM6_IRQn, 0, 0}, {TIM7, TIM7_IRQn, 0, 0}, {TIM8, TIM8_UP_IRQn, 0, 0},
};
#define TIMER_COUNT (sizeof timers / sizeof timers[0])

static TimerModel *timerOf(TIM_TypeDef *tim)
{
  for (size_t i = 0; i < TIMER_COUNT; i++)
    if (timers[i].tim == tim)
      return &timers[i];
  return NULL;
}

uint32_t fw_host_tim_updates(TIM_TypeDef *tim)
{
  TimerModel *m = timerOf(tim);
  return m != NULL ? m->updates : 0;
}

void fw_host_encoder_move(TIM_TypeDef *tim, int32_t counts)
{
  uint32_t period = (tim->ARR & 0xFFFFu) + 1u;
  /* The remainder of a negative sum is negative in C, so one period is added: with ARR 999, moving
     from 0 by -1 gives 999. No update is counted. */
  int64_t v = ((int64_t)(tim->CNT & 0xFFFFu) + counts) % (int64_t)period;
  if (v < 0)
    v += period;
  tim->CNT = (uint32_t)v;
}

static void dacTrigger(TIM_TypeDef *tim);

static void timerUpdate(TimerModel *m)
{
  /* The flag and the DAC sample come before the interrupt, so the handler already sees both. */
  m->updates++;
  m->tim->SR |= TIM_SR_UIF;
  dacTrigger(m->tim);
  if (m->tim->DIER & TIM_DIER_UIE)
    fw_host_call_irq(m->irq);
}

static void timersTick(void)
{
  for (size_t i = 0; i < TIMER_COUNT; i++) {
    TimerModel *m = &timers[i];
    TIM_TypeDef *t = m->tim;
    /* A timer in a slave mode is left alone here; its counter moves through fw_host_encoder_move. */
    if ((t->CR1 & TIM_CR1_CEN) == 0 || (t->SMCR & TIM_SMCR_SMS) != 0)
      continue;
    uint32_t div = (t->PSC & 0xFFFFu) + 1u;
    /* 72000 cycles make one millisecond at 72 MHz. With PSC 0xFFFF the first tick gives 1 count
       and keeps 6464 cycles, so slow timers do not drift. */
    uint32_t total = 72000u + m->remainder;
    uint32_t counts = total / div;
    m->remainder = total % div;
    uint32_t period = (t->ARR & 0xFFFFu) + 1u;
    /* With ARR 0 the counter stands still and no update occurs. */
    if (period <= 1u)
      continue;
    uint64_t cnt = (uint64_t)(t->CNT & 0xFFFFu) + counts;
    uint64_t updates = cnt / period;
    t->CNT = (uint32_t)(cnt % period);
    /* A fast timer updates many times in a tick: PSC 0 and ARR 1499 give 48 updates, so a DAC it
       triggers records 48 samples per millisecond. CNT already holds its final value while the
       handlers run. */
    for (uint64_t u = 0; u < updates; u++)
      timerUpdate(m);
  }
}

/* ---- DMA ---- */

typedef struct {
  DMA_Channel_TypeDef *ch;
  DMA_TypeDef *ctrl;
  unsigned number;
  IRQn_Type irq;
  uintptr_t periph;
  uintptr_t mem;
  /* The item count a circular channel starts again with, and the base for the half-transfer mark. */
  uint32_t reload;
  /* Items moved in the current round; the index into memory and, if it increments, the peripheral
     side. */
  uint32_t done;
} DmaModel;

static DmaModel dmas[12];

static void dmaSetup(void)
{
  /* Channel register blocks are 0x14 bytes apart. Both addresses start at 0, which keeps a channel
     idle until fw_host_dma_configured supplies them. */
  for (unsigned i = 0; i < 7; i++)
    dmas[i] = (DmaModel){(DMA_Channel_TypeDef *)(DMA1_Channel1_BASE + 0x14u * i), DMA1, i + 1,
                         (IRQn_Type)(DMA1_Channel1_IRQn + (int)i), 0, 0, 0, 0};
  /* Channels 4 and 5 of the second controller share one interrupt line. */
  for (unsigned i = 0; i < 5; i++)
    dmas[7 + i] = (DmaModel){(DMA_Channel_TypeDef *)(DMA2_Channel1_BASE + 0x14u * i), DMA2, i + 1,
                             i < 3 ? (IRQn_Type)(DMA2_Channel1_IRQn + (int)i) : DMA2_Channel4_5_IRQn, 0, 0, 0, 0};
}

static DmaModel *dmaOf(DMA_Channel_TypeDef *ch)
{
  for (size_t i = 0; i < 12; i++)
    if (dmas[i].ch == ch)
      return &dmas[i];
  return NULL;
}

void fw_host_dma_configured(DMA_Channel_TypeDef *ch, uintptr_t periph, uintptr_t mem)
{
  DmaModel *d = dmaOf(ch);
  if (d == NULL)
    return;
  /* Kept as uintptr_t, which also holds a 64-bit host pointer. */
  d->periph = periph;
  d->mem = mem;
  d->done = 0;
  d->reload = ch->CNDTR;
}

void fw_host_dma_enabled(DMA_Channel_TypeDef *ch)
{
  DmaModel *d = dmaOf(ch);
  if (d == NULL)
    return;
  d->done = 0;
  /* The count is taken again at enable, since firmware may have written CNDTR after configuring
     the channel. This has to happen before the serial code is told, as that can drain the channel
     at once. */
  d->reload = ch->CNDTR;
  fw_host_serial_dma_enabled(ch);
}

static unsigned sizeOf(uint32_t field)
{
  return field == 0 ? 1u : field == 1 ? 2u : 4u;
}

static uint32_t readItem(uintptr_t a, unsigned size)
{
  if (size == 1)
    return *(volatile uint8_t *)a;
  if (size == 2)
    return *(volatile uint16_t *)a;
  return *(volatile uint32_t *)a;
}

static void writeItem(uintptr_t a, unsigned size, uint32_t v)
{
  if (size == 1)
    *(volatile uint8_t *)a = (uint8_t)v;
  else if (size == 2)
    *(volatile uint16_t *)a = (uint16_t)v;
  else
    *(volatile uint32_t *)a = v;
}

/* One DMA request of the channel: moves one item. With fromPeriph/value given the
   peripheral side is that value (received byte, conversion) instead of a register read.
   Returns the item moved to the peripheral (memory to peripheral), or -1 when idle. */
int64_t fw_host_dma_request(DMA_Channel_TypeDef *ch, int haveValue, uint32_t value)
{
  DmaModel *d = dmaOf(ch);
  if (d == NULL || (ch->CCR & DMA_CCR_EN) == 0 || (ch->CNDTR & 0xFFFFu) == 0 || d->mem == 0)
    return -1;
  uint32_t ccr = ch->CCR;
  unsigned psize = sizeOf((ccr >> 8) & 3u);
  unsigned msize = sizeOf((ccr >> 10) & 3u);
  uintptr_t memAt = d->mem + ((ccr & DMA_CCR_MINC) ? d->done * msize : 0);
  uintptr_t perAt = d->periph + ((ccr & DMA_CCR_PINC) ? d->done * psize : 0);
  /* Wider than an item, so that a 32-bit item of 0xFFFFFFFF stays different from -1. */
  int64_t out = -1;
  if (ccr & DMA_CCR_DIR) {
    uint32_t v = readItem(memAt, msize);
    if (perAt != 0)
      writeItem(perAt, psize, v);
    /* A plain store into a DAC data register would not reach the DAC model, so the value is passed
       on as well. */
    if (perAt >= (uintptr_t)&DAC->DHR12R1 && perAt <= (uintptr_t)&DAC->DHR8RD)
      fw_host_dac_write(perAt, v);
    out = v;
  } else {
    uint32_t v = haveValue ? value : (perAt != 0 ? readItem(perAt, psize) : 0);
    writeItem(memAt, msize, v);
  }
  d->done++;
  uint32_t left = (ch->CNDTR & 0xFFFFu) - 1u;
  /* Each channel owns four flag bits in ISR: channel 3 starts at bit 8. */
  uint32_t shift = 4u * (d->number - 1u);
  /* A reload of 10 sets the half flag when 5 items are left. A reload of 1 has no half. */
  if (d->reload > 1 && left == d->reload / 2)
    d->ctrl->ISR |= 5u << shift; /* half transfer */
  int completed = left == 0;
  if (completed) {
    d->ctrl->ISR |= 3u << shift; /* transfer complete */
    if (ccr & DMA_CCR_CIRC) {
      left = d->reload;
      d->done = 0;
    }
  }
  /* The count and flags are written before the interrupt, so the handler finds a finished or
     already rearmed channel. */
  ch->CNDTR = left;
  if (completed && (ccr & DMA_CCR_TCIE))
    fw_host_call_irq(d->irq);
  return out;
}

/* ---- DAC ---- */

typedef struct {
  uint16_t *samples;
  size_t count;
  size_t capacity;
  uint16_t dhr;
} DacModel;

static DacModel dacs[2];

void fw_host_dac_write(uintptr_t reg, uint32_t value)
{
  uintptr_t off = reg - (uintptr_t)&DAC->DHR12R1;
  /* The offset selects channel and alignment, and the result is a 12-bit value: 0xABC0 written
     left-aligned at 0x04 becomes 0xABC, and 0xFF at 0x08 becomes 0xFF0. Offset 0x18 loads both
     channels from one word. */
  switch (off) {
  case 0x00: dacs[0].dhr = value & 0xFFFu; break;
  case 0x04: dacs[0].dhr = (value >> 4) & 0xFFFu; break;
  case 0x08: dacs[0].dhr = (uint16_t)((value & 0xFFu) << 4); break;
  case 0x0C: dacs[1].dhr = value & 0xFFFu; break;
  case 0x10: dacs[1].dhr = (value >> 4) & 0xFFFu; break;
  case 0x14: dacs[1].dhr = (uint16_t)((value & 0xFFu) << 4); break;
  case 0x18: dacs[0].dhr = value & 0xFFFu; dacs[1].dhr = (value >> 16) & 0xFFFu; break;
  default: break;
  }
}

static void dacConvert(unsigned n)
{
  DacModel *m = &dacs[n];
  if (m->count == m->capacity) {
    /* The buffer starts at 4096 samples and doubles up to 1 << 24; beyond that, or when memory
       runs out, new samples are dropped and the old ones stay valid. */
    size_t cap = m->capacity ? m->capacity * 2 : 4096;
    if (cap > (1u << 24))
      return; /* a runaway stream: keep what we have */
    uint16_t *p = realloc(m->samples, cap * sizeof *p);
    if (p == NULL)
      return;
    m->samples = p;
    m->capacity = cap;
  }
  m->samples[m->count++] = m->dhr;
  if (n == 0)
    DAC->DOR1 = m->dhr;
  else
    DAC->DOR2 = m->dhr;
}

static const struct {
  TIM_TypeDef *tim;
  /* The trigger number in DAC->CR that selects this timer. */
  uint32_t tsel;
} dacTriggers[] = {{TIM6, 0}, {TIM8, 1}, {TIM7, 2}, {TIM5, 3}, {TIM2, 4}, {TIM4, 5}};

static void dacTrigger(TIM_TypeDef *tim)
{
  uint32_t mms = (tim->CR2 >> 4) & 7u;
  if (mms != TIM_TRGOSource_Update)
    return;
  for (unsigned n = 0; n < 2; n++) {
    /* Channel 2 has the same bit layout 16 bits higher, so after the shift the channel 1 masks fit
       both. */
    uint32_t cr = DAC->CR >> (16u * n);
    if ((cr & DAC_CR_EN1) == 0 || (cr & DAC_CR_TEN1) == 0)
      continue;
    uint32_t tsel = (cr >> 3) & 7u;
    int match = 0;
    for (size_t i = 0; i < sizeof dacTriggers / sizeof dacTriggers[0]; i++)
      if (dacTriggers[i].tim == tim && dacTriggers[i].tsel == tsel)
        match = 1;
    if (!match)
      continue;
    /* The DMA request loads the holding register first, so the conversion below records the value
       just fetched. */
    if (cr & DAC_CR_DMAEN1)
      fw_host_dma_request(n == 0 ? DMA2_Channel3 : DMA2_Channel4, 0, 0);
    dacConvert(n);
  }
}

size_t fw_host_dac_samples(uint32_t dacChannel, uint16_t *out, size_t max)
{
  DacModel *m = &dacs[dacChannel == DAC_Channel_2 ? 1 : 0];
  /* Copies from the oldest sample on and removes nothing, so a second call returns the same data.
     The result is capped by max even when out is NULL. */
  size_t n = m->count < max ? m->count : max;
  if (out != NULL && n > 0)
    memcpy(out, m->samples, n * sizeof *out);
  return n;
}

size_t fw_host_dac_sample_count(uint32_t dacChannel)
{
  return dacs[dacChannel == DAC_Channel_2 ? 1 : 0].count;
}

/* ---- ADC ---- */

static uint16_t adcRaw[18];

void fw_host_adc_set(uint8_t channel, uint16_t raw)
{
  if (channel < 18)
    adcRaw[channel] = raw & 0xFFFu;
  /* Refreshes at once, so a test need not wait for the next tick to see the new value. */
  fw_host_adc_refresh();
}

static unsigned rankChannel(ADC_TypeDef *adc, unsigned rank)
{
  uint32_t sqr = rank <= 6 ? adc->SQR3 : rank <= 12 ? adc->SQR2 : adc->SQR1;
  /* Five bits per rank, six ranks per register: rank 8 is in SQR2 at shift 5. */
  return (sqr >> (5u * ((rank - 1u) % 6u))) & 0x1Fu;
}

/* A continuous scan finishes many times per millisecond: the DMA buffer holds the
   latest value of every rank. */
void fw_host_adc_refresh(void)
{
  ADC_TypeDef *adc = ADC1;
  if ((adc->CR2 & ADC_CR2_ADON) == 0)
    return;
  unsigned ranks = (adc->CR1 & ADC_CR1_SCAN) ? ((adc->SQR1 >> 20) & 0xFu) + 1u : 1u;
  for (unsigned r = 1; r <= ranks; r++) {
    unsigned ch = rankChannel(adc, r);
    uint16_t v = ch < 18 ? adcRaw[ch] : 0;
    if (adc->CR2 & ADC_CR2_ALIGN)
      v = (uint16_t)(v << 4);
    adc->DR = v;
    adc->SR |= ADC_SR_EOC;
    /* One request per rank places the results one after another in the buffer; a disabled or
       exhausted channel ignores them. */
    if (adc->CR2 & ADC_CR2_DMA)
      fw_host_dma_request(DMA1_Channel1, 1, v);
  }
}

static void adcTick(void)
{
  if ((ADC1->CR2 & ADC_CR2_CONT) != 0)
    fw_host_adc_refresh();
}

/* ---- watchdog and reset ---- */

static int iwdgEnabled;
static int iwdgExpired;
static unsigned iwdgReloads;
static uint32_t iwdgLast;
static int resetRequested;

void fw_host_iwdg_reload(void)
{
  iwdgReloads++;
  iwdgLast = fw_host_now_ms();
}

void fw_host_iwdg_enable(void)
{
  iwdgEnabled = 1;
  iwdgLast = fw_host_now_ms();
}

unsigned fw_host_iwdg_reloads(void)
{
  return iwdgReloads;
}

int fw_host_iwdg_expired(void)
{
  return iwdgExpired;
}

static void iwdgTick(void)
{
  if (!iwdgEnabled || iwdgExpired)
    return;
  /* 40 kHz internal oscillator, prescaler 4 << PR. */
  uint32_t timeoutMs = ((IWDG->RLR & 0xFFFu) + 1u) * (4u << (IWDG->PR & 7u)) / 40u;
  /* With RLR 0xFFF and PR 0 the limit is 4096 * 4 / 40 = 409 ms. The unsigned difference stays
     right when the millisecond counter wraps. Expiry sets a flag for the tests and does not
     restart the firmware. */
  if (fw_host_now_ms() - iwdgLast > timeoutMs)
    iwdgExpired = 1;
}

void fw_host_system_reset(void)
{
  resetRequested = 1;
}

int fw_host_reset_requested(void)
{
  /* A register write has no effect by itself, so the request is picked up when somebody asks. Once
     seen it stays set until fw_host_periph_reset. */
  if ((SCB->AIRCR & 0xFFFF0000u) == SCB_AIRCR_VECTKEY && (SCB->AIRCR & SCB_AIRCR_SYSRESETREQ))
    resetRequested = 1;
  return resetRequested;
}

/* ---- the millisecond and power-on ---- */

void fw_host_periph_tick(void)
{
  /* Timers run first, so watchdog reloads made by their handlers count before the timeout is
     checked. */
  timersTick();
  adcTick();
  iwdgTick();
}

void fw_host_periph_reset(void)
{
  /* Must come before the rest: the steps below write non-zero defaults into this memory. */
  memset(fw_host_periph_space, 0, sizeof fw_host_periph_space);
  for (size_t i = 0; i < TIMER_COUNT; i++) {
    timers[i].remainder = 0;
    timers[i].updates = 0;
    timers[i].tim->ARR = 0xFFFFu;
  }
  dmaSetup();
  for (unsigned n = 0; n < 2; n++) {
    free(dacs[n].samples);
    /* Clears the freed pointer and the capacity, so the next sample allocates a new buffer. */
    memset(&dacs[n], 0, sizeof dacs[n]);
  }
  memset(adcRaw, 0, sizeof adcRaw);
  iwdgEnabled = iwdgExpired = 0;
  iwdgReloads = 0;
  iwdgLast = 0;
  resetRequested = 0;
  IWDG->RLR = 0xFFFu;
  RCC->CR = 0x83u;
  fw_host_gpio_reset();
  fw_host_serial_reset();
  fw_host_flash_reset();
  SystemInit(); /* the clocks as the start-up code leaves them before main */
}
