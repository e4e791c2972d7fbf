/*
 * Connects the USART and SPI registers to the tests. Sent bytes go into a growing log per USART
 * and to an optional callback, whether firmware writes them singly or through a transmit DMA
 * channel. Bytes injected by a test wait in a ring buffer until fw_host_usart_receive takes them,
 * with status flags and interrupts raised along the way. On the SPI side one handler per bus
 * answers each byte, and a built-in handler plays a serial flash that follows its chip select pin.
 */
#include "host_internal.h"

#include <stdlib.h>
#include <string.h>

/* USARTs and SPI of the host back-end: transmitted bytes are logged, received bytes come
   from the tests, an SPI device answers every byte. */

int64_t fw_host_dma_request(DMA_Channel_TypeDef *ch, int haveValue, uint32_t value);

typedef struct {
  USART_TypeDef *u;
  IRQn_Type irq;
  DMA_Channel_TypeDef *txDma;
  DMA_Channel_TypeDef *rxDma;
  uint8_t *out;
  size_t outCount;
  size_t outCapacity;
  uint8_t rx[256];
  /* Index of the oldest unread byte; the next free place is rxHead + rxCount, modulo the buffer
     size. */
  size_t rxHead;
  size_t rxCount;
  fw_host_usart_tx_fn onTx;
  void *onTxCtx;
} UsartModel;

static UsartModel usarts[5];

static void usartSetup(void)
{
  UsartModel init[5] = {
    {USART1, USART1_IRQn, DMA1_Channel4, DMA1_Channel5, NULL, 0, 0, {0}, 0, 0, NULL, NULL},
    {USART2, USART2_IRQn, DMA1_Channel7, DMA1_Channel6, NULL, 0, 0, {0}, 0, 0, NULL, NULL},
    {USART3, USART3_IRQn, DMA1_Channel2, DMA1_Channel3, NULL, 0, 0, {0}, 0, 0, NULL, NULL},
    {UART4, UART4_IRQn, DMA2_Channel5, DMA2_Channel3, NULL, 0, 0, {0}, 0, 0, NULL, NULL},
    {UART5, UART5_IRQn, NULL, NULL, NULL, 0, 0, {0}, 0, 0, NULL, NULL},
  };
  for (int i = 0; i < 5; i++) {
    /* The log must be freed before the entry is overwritten, or its pointer is lost. On the very
       first call it is NULL, which free accepts. */
    free(usarts[i].out);
    usarts[i] = init[i];
    /* The transmitter reports empty and complete from the start, so firmware that waits for these
       flags can go on. */
    usarts[i].u->SR = USART_SR_TXE | USART_SR_TC;
  }
}

static UsartModel *usartOf(USART_TypeDef *u)
{
  for (int i = 0; i < 5; i++)
    if (usarts[i].u == u)
      return &usarts[i];
  return NULL;
}

static void logOut(UsartModel *m, uint8_t b)
{
  if (m->outCount == m->outCapacity) {
    size_t cap = m->outCapacity ? m->outCapacity * 2 : 256;
    uint8_t *p = realloc(m->out, cap);
    /* Without memory the byte is dropped and the existing log stays intact. */
    if (p == NULL)
      return;
    m->out = p;
    m->outCapacity = cap;
  }
  m->out[m->outCount++] = b;
}

void fw_host_usart_transmitted(USART_TypeDef *u, uint8_t byte)
{
  UsartModel *m = usartOf(u);
  if (m == NULL)
    return;
  /* Set even when the transmitter is off, so a wait for the flags still ends. */
  u->SR |= USART_SR_TXE | USART_SR_TC;
  if ((u->CR1 & USART_CR1_TE) == 0 || (u->CR1 & USART_CR1_UE) == 0)
    return; /* transmitter off: the byte goes nowhere */
  logOut(m, byte);
  if (m->onTx != NULL)
    m->onTx(u, &byte, 1, m->onTxCtx);
}

/* A transmit DMA started on a USART with DMAT sends its whole buffer at once. */
void fw_host_serial_dma_enabled(DMA_Channel_TypeDef *ch)
{
  for (int i = 0; i < 5; i++) {
    UsartModel *m = &usarts[i];
    if (m->txDma != ch || (m->u->CR3 & USART_CR3_DMAT) == 0 || (ch->CCR & DMA_CCR_DIR) == 0)
      continue;
    /* The callback receives at most the first 256 bytes of a transfer, in one call; the log is
       offered all of them. */
    uint8_t burst[256];
    size_t n = 0;
    int64_t v;
    /* A negative result means the channel has nothing left. Items are never negative, because they
       are unsigned 32-bit values in a 64-bit variable. */
    while ((v = fw_host_dma_request(ch, 0, 0)) >= 0) {
      if (n < sizeof burst)
        burst[n++] = (uint8_t)v;
      logOut(m, (uint8_t)v);
    }
    m->u->SR |= USART_SR_TXE | USART_SR_TC;
    if (m->onTx != NULL && n > 0)
      m->onTx(m->u, burst, n, m->onTxCtx);
  }
}

int fw_host_usart_receive(USART_TypeDef *u, uint8_t *byte)
{
  UsartModel *m = usartOf(u);
  /* Reading the data register after the status register clears idle and overrun. */
  u->SR &= ~(USART_SR_IDLE | USART_SR_ORE);
  /* With nothing waiting the caller's byte is left unchanged and 0 is returned. */
  if (m == NULL || m->rxCount == 0) {
    u->SR &= ~USART_SR_RXNE;
    return 0;
  }
  *byte = m->rx[m->rxHead];
  m->rxHead = (m->rxHead + 1) % sizeof m->rx;
  m->rxCount--;
  /* RXNE stays set while more bytes wait, so firmware can read in a loop until it clears. */
  if (m->rxCount == 0)
    u->SR &= ~USART_SR_RXNE;
  return 1;
}

void fw_host_usart_inject(USART_TypeDef *u, const uint8_t *bytes, size_t n)
{
  UsartModel *m = usartOf(u);
  /* As with a receiver that is off, the bytes are lost and no flag is raised. */
  if (m == NULL || (u->CR1 & USART_CR1_UE) == 0 || (u->CR1 & USART_CR1_RE) == 0)
    return;
  for (size_t i = 0; i < n; i++) {
    if ((u->CR3 & USART_CR3_DMAR) && m->rxDma != NULL && fw_host_dma_request(m->rxDma, 1, bytes[i]) != -1)
      continue;
    if ((u->CR3 & USART_CR3_DMAR) && m->rxDma != NULL && (m->rxDma->CCR & DMA_CCR_EN) &&
        (m->rxDma->CNDTR & 0xFFFFu) == 0) {
      u->SR |= USART_SR_ORE;
      continue;
    }
    /* A full ring keeps its old bytes, drops the new one and reports an overrun. */
    if (m->rxCount == sizeof m->rx) {
      u->SR |= USART_SR_ORE;
      continue;
    }
    /* The index wraps: head 250 with 10 bytes waiting stores at 260 % 256 = 4. */
    m->rx[(m->rxHead + m->rxCount) % sizeof m->rx] = bytes[i];
    m->rxCount++;
    u->SR |= USART_SR_RXNE;
    /* The data register shows the oldest unread byte, not the one just added. */
    u->DR = m->rx[m->rxHead];
    /* The handler is expected to read each byte; a handler that does not gets it once. */
    for (int guard = 0; guard < 4 && (u->SR & USART_SR_RXNE) && (u->CR1 & USART_CR1_RXNEIE); guard++)
      fw_host_call_irq(m->irq);
  }
  if (n > 0) {
    /* The line goes idle once after the whole block, so one call acts as one frame for firmware
       that ends messages on idle. */
    u->SR |= USART_SR_IDLE;
    if (u->CR1 & USART_CR1_IDLEIE)
      fw_host_call_irq(m->irq);
  }
}

size_t fw_host_usart_output(USART_TypeDef *u, uint8_t *out, size_t max)
{
  UsartModel *m = usartOf(u);
  if (m == NULL)
    return 0;
  size_t n = m->outCount < max ? m->outCount : max;
  if (out != NULL && n > 0)
    memcpy(out, m->out, n);
  /* A NULL out asks for the full length, so a caller can size its buffer first. Reading does not
     empty the log. */
  return out != NULL ? n : m->outCount;
}

void fw_host_usart_clear_output(USART_TypeDef *u)
{
  UsartModel *m = usartOf(u);
  if (m != NULL)
    m->outCount = 0;
}

void fw_host_usart_on_transmit(USART_TypeDef *u, fw_host_usart_tx_fn fn, void *ctx)
{
  UsartModel *m = usartOf(u);
  if (m != NULL) {
    m->onTx = fn;
    m->onTxCtx = ctx;
  }
}

/* ---- SPI and the serial flash ---- */

typedef struct {
  SPI_TypeDef *spi;
  fw_host_spi_fn fn;
  void *ctx;
} SpiModel;

static SpiModel spis[3];

typedef struct {
  int attached;
  SPI_TypeDef *spi;
  GPIO_TypeDef *csPort;
  unsigned csPin;
  const uint8_t *image;
  size_t size;
  unsigned phase; /* bytes of the current command seen */
  uint8_t command;
  uint32_t address;
} SpiFlash;

static SpiFlash spiFlash;

void fw_host_spi_attach(SPI_TypeDef *spi, fw_host_spi_fn fn, void *ctx)
{
  for (int i = 0; i < 3; i++) {
    /* Entries fill from the front and are emptied only together by the reset, so an existing entry
       for the bus is found before a free one. Attaching again replaces its handler. */
    if (spis[i].spi == spi || spis[i].spi == NULL) {
      spis[i] = (SpiModel){spi, fn, ctx};
      return;
    }
  }
}

static uint8_t spiFlashByte(SPI_TypeDef *spi, uint8_t out, void *ctx)
{
  (void)spi;
  SpiFlash *f = ctx;
  /* Reading the pin also syncs the port, so a select change still pending in BSRR or BRR restarts
     the command before phase is used. */
  if (fw_host_gpio_out(f->csPort, f->csPin) != 0) {
    f->phase = 0;
    return 0xFF;
  }
  unsigned phase = f->phase++;
  if (phase == 0) {
    f->command = out;
    f->address = 0;
    return 0xFF;
  }
  switch (f->command) {
  case 0x03: /* read */
  case 0x0B: /* fast read: one dummy byte after the address */
    /* Three address bytes, highest first: 03 00 01 00 gives address 0x100, and the fifth exchange
       returns image[256]. A fast read starts one exchange later. */
    if (phase <= 3) {
      f->address = (f->address << 8) | out;
      return 0xFF;
    }
    if (f->command == 0x0B && phase == 4)
      return 0xFF;
    {
      uint32_t a = f->address++;
      /* Beyond the image the device reads 0xFF, like erased flash. */
      return a < f->size ? f->image[a] : 0xFF;
    }
  case 0x9F: /* identification */
    return phase == 1 ? 0xEF : phase == 2 ? 0x40 : 0x17;
  case 0x05: /* status: never busy */
    return 0x00;
  default:
    return 0xFF;
  }
}

void fw_host_spiflash_cs_changed(GPIO_TypeDef *port, uint16_t changed)
{
  /* Either edge of the select pin ends the current command, so the next byte is taken as a new
     one. */
  if (spiFlash.attached && port == spiFlash.csPort && (changed & (1u << spiFlash.csPin)))
    spiFlash.phase = 0;
}

void fw_host_spiflash_attach(SPI_TypeDef *spi, GPIO_TypeDef *csPort, unsigned csPin, const uint8_t *image,
                             size_t size)
{
  /* The image is not copied, so it must stay valid while the flash is attached. There is one flash
     model; attaching again replaces it. */
  spiFlash = (SpiFlash){1, spi, csPort, csPin & 15u, image, size, 0, 0, 0};
  fw_host_spi_attach(spi, spiFlashByte, &spiFlash);
}

uint8_t fw_host_spi_exchange(SPI_TypeDef *spi, uint8_t out)
{
  for (int i = 0; i < 3; i++)
    if (spis[i].spi == spi && spis[i].fn != NULL)
      return spis[i].fn(spi, out, spis[i].ctx);
  /* A bus without a device reads all ones. */
  return 0xFF;
}

void fw_host_serial_reset(void)
{
  /* Writes status registers, so it has to run after the peripheral memory is cleared. */
  usartSetup();
  memset(spis, 0, sizeof spis);
  memset(&spiFlash, 0, sizeof spiFlash);
  SPI1->SR = SPI2->SR = SPI3->SR = SPI_SR_TXE;
}
