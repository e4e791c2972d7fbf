/*
 * Keeps 16-bit settings cells in on-chip flash and picks the start address of the active user
 * program from one of them. Reads go straight to flash, while a write copies the table to RAM,
 * changes one cell, erases the page and programs the table back. init_program_space creates the
 * write lock and sets ProgramIdx and USER_PROGRAM_ADDR, so it has to run before tasks write cells.
 */
#include "bsp.h"
#include "GUI.h"

volatile uint8_t ProgramIdx = 1;
volatile uint32_t USER_PROGRAM_ADDR = 0x08019000u;

/* One page image for every write: static, never on a task stack, and used by one writer at a time. */
static uint16_t s_pageImage[EEPROM_CELL_NUM];
static SemaphoreHandle_t s_writeLock;

static uint16_t cell_raw(int cell)
{
    return FW_FLASH_HALFWORD(EEPROM_OFFSET + 2u * (uint32_t)cell);
}

uint16_t ReadEEPROM(int cell)
{
    uint16_t v = cell_raw(cell & 0xFF);
    /* Results stay within 0 to 4095; an erased cell holds 0xFFFF and reads as 4095. */
    return v >= 4096 ? 4095 : v;
}

static void write_lock(void)
{
    if (s_writeLock != NULL)
        xSemaphoreTake(s_writeLock, portMAX_DELAY);
}

static void write_unlock(void)
{
    if (s_writeLock != NULL)
        xSemaphoreGive(s_writeLock);
}

void WriteEEPROM(int cell, uint32_t value)
{
    /* The table has 200 cells; a write beyond it would program outside the image. */
    if (cell < 0 || cell >= EEPROM_CELL_NUM)
        return;
    write_lock();
    /* Copied before the erase, which wipes the other cells too; flash bits return to 1 only by
       erasing. */
    for (int i = 0; i < EEPROM_CELL_NUM; i++)
        s_pageImage[i] = cell_raw(i);
    s_pageImage[cell] = (uint16_t)value;

    FLASH_Unlock();
    FLASH_ClearFlag(FLASH_FLAG_EOP | FLASH_FLAG_PGERR | FLASH_FLAG_WRPRTERR);
    FLASH_ErasePage(EEPROM_START_ADDR);
    for (int i = 0; i < EEPROM_CELL_NUM; i++)
        FLASH_ProgramHalfWord(EEPROM_START_ADDR + 2u * (uintptr_t)i, s_pageImage[i]);
    FLASH_Lock();
    write_unlock();
}

/* Slots lie 0x19000 bytes apart. A cell of 3 gives 0x0804B000, and an unset cell, read as 4095,
   falls to slot 1. */
uint32_t program_slot_address(uint16_t cellValue, uint8_t *slot)
{
    switch (cellValue) {
    case 4: *slot = 4; return 0x08064000u;
    case 3: *slot = 3; return 0x0804B000u;
    case 2: *slot = 2; return 0x08032000u;
    default: *slot = 1; return 0x08019000u;
    }
}

void init_program_space(void)
{
    uint8_t slot;
    s_writeLock = xSemaphoreCreateMutex();
    USER_PROGRAM_ADDR = program_slot_address(ReadEEPROM(EEPROM_CELL_SLOT), &slot);
    ProgramIdx = slot;
    set_display_program_idx(slot);
}
