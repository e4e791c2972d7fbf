/*
 * Serves allocations from one static array through a singly linked free list. An allocation takes
 * the first block that is large enough and may split off the rest; a free puts the block back and
 * joins it with adjacent free ones. The header in front of each block keeps its size, so freeing
 * needs only the pointer. The list is built on first use and changed inside critical sections by
 * both paths.
 */
#include "kernel.h"

#include <string.h>

/* First fit over a fixed array, free blocks kept in address order and merged with their
   neighbours, so that task creation and deletion do not fragment the heap over time. */

typedef struct Block {
  struct Block *next;
  size_t size; /* whole block, header included */
} Block;

#define HEADER_SIZE ((sizeof(Block) + (portBYTE_ALIGNMENT - 1)) & ~(size_t)(portBYTE_ALIGNMENT - 1))
#define MIN_BLOCK (HEADER_SIZE * 2)

static union {
  uint8_t bytes[configTOTAL_HEAP_SIZE];
  uint64_t align;
} heap;
static Block freeStart;
static int initialised;
static size_t freeBytes;
static size_t minFreeBytes;

static void init(void)
{
  Block *first = (Block *)heap.bytes;
  first->size = configTOTAL_HEAP_SIZE & ~(size_t)(portBYTE_ALIGNMENT - 1);
  first->next = NULL;
  freeStart.next = first;
  freeStart.size = 0;
  freeBytes = minFreeBytes = first->size;
  initialised = 1;
}

/* b must not be in the list yet. It is joined with its successor first, so a block that fills a
   gap merges all three into prev. */
static void insertFree(Block *b)
{
  Block *prev = &freeStart;
  while (prev->next != NULL && prev->next < b)
    prev = prev->next;
  Block *next = prev->next;
  if (next != NULL && (uint8_t *)b + b->size == (uint8_t *)next) {
    b->size += next->size;
    next = next->next;
  }
  b->next = next;
  if (prev != &freeStart && (uint8_t *)prev + prev->size == (uint8_t *)b) {
    prev->size += b->size;
    prev->next = b->next;
  } else {
    prev->next = b;
  }
}

void *pvPortMalloc(size_t size)
{
  if (size == 0 || size > configTOTAL_HEAP_SIZE)
    return NULL;
  /* Header added and rounded up to 8: with an 8-byte header, a request of 10 becomes (10 + 8 + 7)
     & ~7 = 24. */
  size_t want = (size + HEADER_SIZE + (portBYTE_ALIGNMENT - 1)) & ~(size_t)(portBYTE_ALIGNMENT - 1);
  void *result = NULL;
  taskENTER_CRITICAL();
  if (!initialised)
    init();
  Block *prev = &freeStart;
  for (Block *b = freeStart.next; b != NULL; prev = b, b = b->next) {
    if (b->size < want)
      continue;
    prev->next = b->next;
    /* A smaller remainder stays with the block, since it could hold little beyond its own header. */
    if (b->size - want >= MIN_BLOCK) {
      Block *rest = (Block *)((uint8_t *)b + want);
      rest->size = b->size - want;
      b->size = want;
      insertFree(rest);
    }
    /* b->size is final only here, after a possible split. */
    freeBytes -= b->size;
    if (freeBytes < minFreeBytes)
      minFreeBytes = freeBytes;
    b->next = NULL;
    result = (uint8_t *)b + HEADER_SIZE;
    break;
  }
  taskEXIT_CRITICAL();
  return result;
}

void vPortFree(void *p)
{
  if (p == NULL)
    return;
  Block *b = (Block *)((uint8_t *)p - HEADER_SIZE);
  taskENTER_CRITICAL();
  freeBytes += b->size;
  insertFree(b);
  taskEXIT_CRITICAL();
}

size_t xPortGetFreeHeapSize(void)
{
  if (!initialised)
    init();
  return freeBytes;
}

size_t xPortGetMinimumEverFreeHeapSize(void)
{
  if (!initialised)
    init();
  return minFreeBytes;
}

/* Invalidates every pointer handed out before. */
void vPortHeapReset(void)
{
  memset(heap.bytes, 0, sizeof heap.bytes);
  init();
}
