/*
 * Checks the 16-bit settings cells kept in a flash page, and the choice of program slot that
 * depends on one of them. The helpers raw() and preset() touch the simulated flash directly, so
 * stored bytes can be told apart from what ReadEEPROM reports. The erase counter shows whether a
 * write touched the page at all. The last test runs two tasks that write to the same page.
 */
#include <QtTest>

#include "fwtest.h"

extern "C" {
int read_EEPROM(int cell);
void write_EEPROM(int cell, int value);
}

// Cells are two bytes wide, so cell 200, the first past the table, is at 0x08018D90. The first
// program slot starts 1024 bytes after this address.
static const uint32_t kCells = 0x08018C00u;

class EepromTest : public QObject
{
    Q_OBJECT

private:
    static uint16_t raw(int cell)
    {
        const uint8_t *p = fw_host_flash(kCells + 2u * unsigned(cell));
        // Low byte first, the order preset() also writes.
        return uint16_t(p[0] | (p[1] << 8));
    }

    static void preset(int cell, uint16_t v)
    {
        uint8_t *p = fw_host_flash(kCells + 2u * unsigned(cell));
        p[0] = uint8_t(v);
        p[1] = uint8_t(v >> 8);
    }

private slots:
    void init()
    {
        resetBoard();
    }

    void erasedCellReads4095()
    {
        // Erased flash reads 0xFFFF, which is above the 4095 limit and is therefore reported as
        // 4095.
        QCOMPARE(int(ReadEEPROM(0)), 4095);
        QCOMPARE(int(ReadEEPROM(199)), 4095);
    }

    void writeStoresLow16Bits()
    {
        WriteEEPROM(20, 70000);
        // 70000 - 65536 = 4464: the upper bits are dropped on storing, while the 4095 limit
        // applies only on reading.
        QCOMPARE(int(raw(20)), 4464);
        QCOMPARE(int(ReadEEPROM(20)), 4095); // above 4095 reads as 4095
        WriteEEPROM(21, 1234);
        QCOMPARE(int(ReadEEPROM(21)), 1234);
    }

    void writeRewritesThePageKeepingOtherCells()
    {
        // A different value per cell exposes any cell that is lost or shifted. The largest stays
        // well below 4095, so the read limit does not hide an error.
        for (int i = 0; i < EEPROM_CELL_NUM; i++)
            preset(i, uint16_t(i * 3));
        unsigned erases = fw_host_flash_erase_count();
        WriteEEPROM(12, 999);
        // Programming flash cannot turn a 0 bit back into 1, so changing a cell means saving the
        // table, erasing the page once and writing it all back.
        QCOMPARE(fw_host_flash_erase_count(), erases + 1);
        for (int i = 0; i < EEPROM_CELL_NUM; i++)
            QCOMPARE(int(ReadEEPROM(i)), i == 12 ? 999 : i * 3);
        // cells past the table share the erased page
        QCOMPARE(int(raw(200)), 0xFFFF);
    }

    void writesPastTheTableAreIgnored_data()
    {
        QTest::addColumn<int>("cell");
        QTest::newRow("200") << 200;
        QTest::newRow("255") << 255;
        QTest::newRow("negative") << -1;
        QTest::newRow("far") << 100000;
    }

    void writesPastTheTableAreIgnored()
    {
        QFETCH(int, cell);
        preset(5, 77);
        unsigned erases = fw_host_flash_erase_count();
        WriteEEPROM(cell, 42);
        // An unchanged count proves the write was refused before the erase; cell 5 alone would not
        // show a needless rewrite.
        QCOMPARE(fw_host_flash_erase_count(), erases);
        QCOMPARE(int(ReadEEPROM(5)), 77);
    }

    void apiMasksTheCellToEightBits()
    {
        // 256 + 44 is 300, and its low eight bits are 44, so both numbers reach the same cell. 250
        // passes the mask unchanged and is then refused as past the table.
        write_EEPROM(256 + 44, 5);
        QCOMPARE(read_EEPROM(44), 5);
        QCOMPARE(read_EEPROM(256 + 44), 5);
        unsigned erases = fw_host_flash_erase_count();
        write_EEPROM(250, 5); // cell 250 does not exist
        QCOMPARE(fw_host_flash_erase_count(), erases);
    }

    void programSlotFromCell165_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("slot");
        QTest::addColumn<uint>("address");
        QTest::newRow("erased") << 0xFFFF << 1 << 0x08019000u;
        // Slots are 0x19000 bytes apart, so slot 2 is 0x08019000 + 0x19000. Values other than 1 to
        // 4 fall back to slot 1.
        QTest::newRow("2") << 2 << 2 << 0x08032000u;
        QTest::newRow("3") << 3 << 3 << 0x0804B000u;
        QTest::newRow("4") << 4 << 4 << 0x08064000u;
        QTest::newRow("7") << 7 << 1 << 0x08019000u;
        QTest::newRow("0") << 0 << 1 << 0x08019000u;
    }

    void programSlotFromCell165()
    {
        QFETCH(int, stored);
        QFETCH(int, slot);
        QFETCH(uint, address);
        // The cell must be set before init_program_space(), which reads it to choose the slot and
        // shows P with the slot number.
        preset(EEPROM_CELL_SLOT, uint16_t(stored));
        init_program_space();
        QCOMPARE(int(ProgramIdx), slot);
        QCOMPARE(uint(USER_PROGRAM_ADDR), address);
        QCOMPARE(int(smgbuf[3]), int(SEG_BLANK));
        QCOMPARE(int(smgbuf[2]), int(SEG_P));
        QCOMPARE(int(smgbuf[1]), slot);
        QCOMPARE(int(smgbuf[0]), int(SEG_BLANK));
    }

    void writesFromTwoTasksDoNotLoseCells()
    {
        init_program_space(); // creates the write lock
        static const int kRounds = 20;
        auto writer = [](void *arg) {
            int cell = int(reinterpret_cast<intptr_t>(arg));
            for (int i = 1; i <= kRounds; i++) {
                WriteEEPROM(cell, uint32_t(i));
                vTaskDelay(1);
            }
            // A FreeRTOS task function must not return, so it idles here when its rounds are done.
            for (;;)
                vTaskDelay(1000);
        };
        // Cells 30 and 31 share a page and the tasks have equal priority. Without the lock, one
        // task could write back an old copy of the other's cell. The cell number travels in the
        // pointer argument itself.
        xTaskCreate(writer, "w1", 256, reinterpret_cast<void *>(intptr_t(30)), 2, nullptr);
        xTaskCreate(writer, "w2", 256, reinterpret_cast<void *>(intptr_t(31)), 2, nullptr);
        vTaskStartScheduler();
        // Twenty rounds with a 1 ms delay fit well within 200 ms, so both cells should hold the
        // last value, 20.
        fw_host_run_ms(200);
        QCOMPARE(int(ReadEEPROM(30)), kRounds);
        QCOMPARE(int(ReadEEPROM(31)), kRounds);
    }
};

QTEST_APPLESS_MAIN(EepromTest)
#include "test_eeprom.moc"
