/*
 * Checks the display code by the exact commands and data it puts on a recorded bus. Most drawing
 * tests build the expected record from window() and pixels() and compare it with bus(); the text
 * tests look at window corners instead. The record grows until it is reset, so a test that draws
 * twice calls clearRecords() in between. init() resets the host state and sets a white foreground
 * before each test and each data row.
 */
#include <QtTest>

#include <vector>

extern "C" {
#include "family2_host.h"
#include "fw_host.h"
#include "zo_gui_io.h"
}

namespace {

// A bus byte as recorded: 0x100 set for data, clear for a command.
uint16_t cmd(int b) { return uint16_t(b); }
uint16_t dat(int b) { return uint16_t(0x100 | b); }

// Reading leaves the record in place, so a test may call this twice for the same drawing. The
// second resize keeps just the entries that were copied.
std::vector<uint16_t> bus()
{
    std::vector<uint16_t> out(family2_host_bus_count());
    out.resize(family2_host_bus(out.data(), out.size()));
    return out;
}

// Both ends are inclusive. Rows are shifted by 26 on the bus and columns are not: window(10, 10,
// 19, 19) sends columns 10 and 19, rows 36 and 45. The closing 0x2C starts the pixel data, so
// pixels() can follow directly.
std::vector<uint16_t> window(int xs, int ys, int xe, int ye)
{
    return {cmd(0x2A), dat(0), dat(xs & 0xFF), dat(0), dat(xe & 0xFF),
            cmd(0x2B), dat(0), dat((ys + 26) & 0xFF), dat(0), dat((ye + 26) & 0xFF), cmd(0x2C)};
}

void pixels(std::vector<uint16_t> &to, uint16_t colour, size_t count)
{
    // The high byte goes first: 0x1234 is recorded as 0x112, 0x134.
    for (size_t i = 0; i < count; i++) {
        to.push_back(dat(colour >> 8));
        to.push_back(dat(colour & 0xFF));
    }
}


// The top-left corners of the windows set on the bus, in order.
QList<QPair<int, int>> windowCorners(const std::vector<uint16_t> &b)
{
    // Looks for the 11-entry pattern of window(): the low start column is 2 entries after 0x2A and
    // the low start row 7 after it, less the shift of 26. Pixel bytes cannot be mistaken for the
    // commands because data entries carry 0x100.
    QList<QPair<int, int>> out;
    for (size_t i = 0; i + 10 < b.size(); i++)
        if (b[i] == cmd(0x2A) && b[i + 5] == cmd(0x2B))
            out.append({b[i + 2] & 0xFF, (b[i + 7] & 0xFF) - 26});
    return out;
}

void clearRecords()
{
    family2_host_reset();
}

}

class LcdTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fw_host_reset();
        family2_host_reset();
        LCD_GPIO_Init();
        FORE_COLOR = 0xFFFF;
    }

    void colours_data()
    {
        QTest::addColumn<uint>("rgb");
        QTest::addColumn<uint>("rgb565");
        QTest::addColumn<uint>("back");
        // Red and blue keep their top 5 bits, green its top 6: 0x10, 0xD0, 0xEA become 2, 52, 29,
        // packed as 0x169D. Going back fills the lost bits with zeros, so blue returns as 0xE8.
        QTest::newRow("background") << 0x10D0EAu << 0x169Du << 0x10D0E8u;
        QTest::newRow("white") << 0xFFFFFFu << 0xFFFFu << 0xF8FCF8u;
        QTest::newRow("black") << 0u << 0u << 0u;
        QTest::newRow("pure red") << 0xFF0000u << 0xF800u << 0xF80000u;
        QTest::newRow("top byte ignored") << 0xAB00FF00u << 0x07E0u << 0x00FC00u;
    }

    void colours()
    {
        QFETCH(uint, rgb);
        QFETCH(uint, rgb565);
        QFETCH(uint, back);
        QCOMPARE(uint(RGB888ToRGB565(rgb)), rgb565);
        QCOMPARE(uint(RGB565ToRGB888(uint16_t(rgb565))), back);
    }

    void startUp()
    {
        Lcd_Init();
        // The count runs from the reset in init(), so it also covers the LCD_GPIO_Init() call made
        // there.
        QCOMPARE(family2_host_bus_inits(), 1u);
        QCOMPARE(fw_host_gpio_out(GPIOC, 5), 1);
        QCOMPARE(lcddev.width, uint16_t(160));
        QCOMPARE(lcddev.height, uint16_t(80));
        std::vector<uint16_t> want = {cmd(0x11)};
        const std::vector<std::vector<int>> steps = {
            {0xB1, 0x05, 0x3A, 0x3A},
            {0xB2, 0x05, 0x3A, 0x3A},
            {0xB3, 0x05, 0x3A, 0x3A, 0x05, 0x3A, 0x3A},
            {0xB4, 0x03},
            {0xC0, 0x62, 0x02, 0x04},
            {0xC1, 0xC0},
            {0xC2, 0x0D, 0x00},
            {0xC3, 0x8D, 0x6A},
            {0xC4, 0x8D, 0xEE},
            {0xC5, 0x0E},
            {0xE0, 0x10, 0x0E, 0x02, 0x03, 0x0E, 0x07, 0x02, 0x07, 0x0A, 0x12, 0x27, 0x37, 0x00, 0x0D, 0x0E, 0x10},
            {0xE1, 0x10, 0x0E, 0x03, 0x03, 0x0F, 0x06, 0x02, 0x08, 0x0A, 0x13, 0x26, 0x36, 0x00, 0x0D, 0x0E, 0x10},
            {0x3A, 0x05},
            {0x36, 0x78},
            {0x29},
        };
        // The first number of a step is the command, the others its data; the order of the steps
        // is part of the check.
        for (const auto &step : steps) {
            want.push_back(cmd(step[0]));
            for (size_t i = 1; i < step.size(); i++)
                want.push_back(dat(step[i]));
        }
        for (uint16_t b : window(0, 0, 159, 79))
            want.push_back(b);
        // Clearing the screen sends 0x2C a second time after the one that ends the window, then
        // all 12800 pixels in the background colour.
        want.push_back(cmd(0x2C));
        pixels(want, 0x169D, 160 * 80);
        QCOMPARE(bus(), want);
    }

    void fill()
    {
        // The end coordinates are exclusive: 10 to 20 fills columns and rows 10 to 19, 100 pixels.
        LCD_Color_Fill(10, 10, 20, 20, 0x1234);
        std::vector<uint16_t> want = window(10, 10, 19, 19);
        pixels(want, 0x1234, 100);
        QCOMPARE(bus(), want);
        clearRecords();
        // An empty width (20 to 20) or a reversed one (30 to 20) must send nothing, not even a
        // window.
        LCD_Color_Fill(20, 10, 20, 20, 0x1234);
        LCD_Color_Fill(30, 10, 20, 20, 0x1234);
        QCOMPARE(family2_host_bus_count(), size_t(0));
    }

    void point()
    {
        Gui_DrawPoint(159, 79, 0xABCD);
        // The window reaches one column and row past the point, even at the last corner, but a
        // single pixel is sent.
        std::vector<uint16_t> want = window(159, 79, 160, 80);
        pixels(want, 0xABCD, 1);
        QCOMPARE(bus(), want);
    }

    void blankFontChar()
    {
        Gui_DrawFont_char(8, 16, ' ');
        std::vector<uint16_t> want;
        // This font sets a window for each pixel, row by row, and paints clear pixels too, in
        // white: 128 windows with one pixel each.
        for (int row = 0; row < 16; row++)
            for (int col = 0; col < 8; col++) {
                for (uint16_t b : window(8 + col, 16 + row, 9 + col, 17 + row))
                    want.push_back(b);
                pixels(want, 0xFFFF, 1);
            }
        QCOMPARE(bus(), want);
    }

    // Codes without a glyph draw the blank; nothing is read beyond the tables.
    void fontCharOutsideTheTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("control") << 0x05;
        QTest::newRow("DEL") << 0x7F;
        QTest::newRow("0xFF") << 0xFF;
    }

    void fontCharOutsideTheTable()
    {
        QFETCH(int, code);
        Gui_DrawFont_char(0, 0, ' ');
        const std::vector<uint16_t> blank = bus();
        clearRecords();
        Gui_DrawFont_char(0, 0, uint8_t(code));
        QCOMPARE(bus(), blank);
        clearRecords();
        lcd_show_char(0, 0, ' ', 24);
        const std::vector<uint16_t> blankLarge = bus();
        clearRecords();
        lcd_show_char(0, 0, uint8_t(code), 24);
        QCOMPARE(bus(), blankLarge);
        clearRecords();
        // 0x7E has no glyph in this font, so the whole 8 by 16 cell must come out in the
        // background colour.
        lcd_show_char(0, 0, 0x7E, 16);
        std::vector<uint16_t> want = window(0, 0, 7, 15);
        pixels(want, 0x169D, 128);
        QCOMPARE(bus(), want);
    }

    // Each digit position as Gui_DrawFont_char draws it; leading zeros blank.
    void showNum_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("42 in 4") << 42 << 4 << QByteArray("  42");
        QTest::newRow("0 in 3") << 0 << 3 << QByteArray("  0");
        QTest::newRow("1205 in 4") << 1205 << 4 << QByteArray("1205");
        // Digits that do not fit are lost from the left, and the last place is shown even for 0.
        QTest::newRow("12345 in 3 keeps the low digits") << 12345 << 3 << QByteArray("345");
        // 12 and 40 places go beyond the powers of ten that fit in 32 bits (the largest is 10 to
        // the 9th); those places must still come out blank.
        QTest::newRow("65535 in 12") << 65535 << 12 << QByteArray("       65535");
        QTest::newRow("7 in 40") << 7 << 40 << QByteArray(39, ' ') + "7";
        QTest::newRow("none") << 5 << 0 << QByteArray();
    }

    void showNum()
    {
        QFETCH(int, number);
        QFETCH(int, digits);
        QFETCH(QByteArray, shown);
        // The reference is drawn with the character function already checked above, 8 columns per
        // place, and recorded before the number itself is drawn.
        for (int t = 0; t < shown.size(); t++)
            Gui_DrawFont_char(uint16_t(8 * t), 0, uint8_t(shown[t]));
        const std::vector<uint16_t> want = bus();
        clearRecords();
        LCD_ShowNum(0, 0, uint16_t(number), uint8_t(digits));
        QCOMPARE(bus(), want);
    }

    void powers()
    {
        QCOMPARE(oled_pow(10, 0), 1u);
        QCOMPARE(oled_pow(10, 4), 10000u);
        // The largest power of two in 32 bits, which needs an unsigned result.
        QCOMPARE(oled_pow(2, 31), 0x80000000u);
    }

    void showChar()
    {
        FORE_COLOR = 0xF800;
        BACK_COLOR = 0;
        lcd_show_char(4, 2, 'A', 16);
        // Drawing a character overwrites BACK_COLOR, so the 0 set above must not show in the clear
        // pixels.
        QCOMPARE(BACK_COLOR, uint16_t(0x169D));
        std::vector<uint16_t> want = window(4, 2, 11, 17);
        // A small glyph is 16 bytes, one per row with the leftmost pixel in the top bit; 'A' is
        // glyph 33 and starts at byte 528.
        const unsigned char *g = asc2_1608 + ('A' - 0x20) * 16;
        for (int i = 0; i < 16; i++)
            for (int bit = 0; bit < 8; bit++)
                pixels(want, (g[i] & (0x80 >> bit)) ? 0xF800 : 0x169D, 1);
        QCOMPARE(bus(), want);

        clearRecords();
        lcd_show_char(4, 2, 'A', 24);
        want = window(4, 2, 15, 25);
        g = asc2_2412 + ('A' - 0x20) * 48;
        // A large glyph has two bytes per row: the even one gives 8 pixels, the odd one the last 4
        // from its high half.
        for (int i = 0; i < 48; i++)
            for (int bit = 0; bit < (i % 2 ? 4 : 8); bit++)
                pixels(want, (g[i] & (0x80 >> bit)) ? 0xF800 : 0x169D, 1);
        QCOMPARE(bus(), want);
        QCOMPARE(int(want.size()), 11 + 12 * 24 * 2);

        clearRecords();
        // Only heights 16 and 24 draw in these checks; 12 must leave the bus untouched.
        lcd_show_char(4, 2, 'A', 12);
        QCOMPARE(family2_host_bus_count(), size_t(0));
    }

    // Where each character lands: the windows the text sets.
    void textLayout_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("drawn");
        // Large characters are 12 wide, so 13 fill 156 of the 160 columns. Three lines of 24 fit
        // in 80 rows, which makes 39 characters before the text returns to the top.
        QTest::newRow("13th on the first line") << true << QByteArray(13, 'a') << 12 << 144 << 0 << 13;
        QTest::newRow("14th starts the second line") << true << QByteArray(14, 'a') << 13 << 0 << 24 << 14;
        QTest::newRow("40th back at the top") << true << QByteArray(40, 'a') << 39 << 0 << 0 << 40;
        QTest::newRow("line feed draws nothing") << true << QByteArray("a\nb") << 1 << 0 << 24 << 2;
        // The tab adds 32 to the current column: 12 after the 'a', then 44. It sets no window of
        // its own.
        QTest::newRow("tab moves 32") << true << QByteArray("a\tb") << 1 << 44 << 0 << 2;
        // Small characters are 8 by 16: 20 to a line, 5 lines, 100 to a screen.
        QTest::newRow("small: 21st on the second line") << false << QByteArray(21, 'a') << 20 << 0 << 16 << 21;
        QTest::newRow("small: 101st back at the top") << false << QByteArray(101, 'a') << 100 << 0 << 0 << 101;
        QTest::newRow("small: fifth line feed wraps") << false << QByteArray("\n\n\n\n\nb") << 0 << 0 << 0 << 1;
        QTest::newRow("small: tab") << false << QByteArray("\tb") << 0 << 32 << 0 << 1;
    }

    void textLayout()
    {
        QFETCH(bool, large);
        QFETCH(QByteArray, text);
        QFETCH(int, which);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, drawn);
        if (large)
            lcd_put_strs(0, 0, text.constData(), 0);
        else
            lcd_put_strs2(0, 0, text.constData(), 0);
        const auto corners = windowCorners(bus());
        // The count is checked first, as a failed comparison leaves the test before at() could go
        // past the end.
        QCOMPARE(corners.size(), drawn);
        QCOMPARE(corners.at(which), qMakePair(x, y));
    }

    void formattedText()
    {
        lcd_printf("%d:%s", 42, "ok");
        // The recorded call holds just the low byte of the background colour: 0x169D gives 0x9D,
        // which is 157.
        QCOMPARE(QString::fromLatin1(family2_host_calls()), QStringLiteral("LCD_Clear 157\n"));
        QCOMPARE(windowCorners(bus()).size(), 5);
        // The fifth character at column 48 shows that lcd_printf uses the 12-wide font.
        QCOMPARE(windowCorners(bus()).at(4), qMakePair(48, 0));

        clearRecords();
        const QByteArray longText(300, 'x');
        Printf("%s", longText.constData());
        QCOMPARE(QString::fromLatin1(family2_host_calls()), QStringLiteral("LCD_Clear 157\n"));
        const auto corners = windowCorners(bus());
        QCOMPARE(corners.size(), 195);
        QCOMPARE(corners.at(194), qMakePair(112, 64));
    }

    void image()
    {
        const uint8_t data[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
        lcd_show_image(5, 6, 2, 2, data);
        // The whole screen is cleared before the image is drawn.
        std::vector<uint16_t> want = window(0, 0, 159, 79);
        want.push_back(cmd(0x2C));
        pixels(want, 0x169D, 160 * 80);
        for (uint16_t b : window(5, 6, 6, 7))
            want.push_back(b);
        // Image data holds the low byte first, the bus takes the high byte first: 0x01, 0x02 is
        // pixel 0x0201, sent as 0x02, 0x01.
        for (uint16_t p : {0x0201, 0x0403, 0x0605, 0x0807})
            pixels(want, p, 1);
        QCOMPARE(bus(), want);
    }

    void fontTables()
    {
        // The blank glyph and asc16's trailing byte are zero; a printable glyph is not.
        for (int i = 0; i < 16; i++) {
            QCOMPARE(int(asc16[i]), 0);
            QCOMPARE(int(asc2_1608[i]), 0);
        }
        // 1520 is 95 glyphs of 16 bytes, codes 0x20 to 0x7E, so this index is the byte just after
        // the last glyph.
        QCOMPARE(int(asc16[1520]), 0);
        // Counts the non-zero bytes of 'W', so that a table left all zero cannot pass.
        int set = 0;
        for (int i = 0; i < 48; i++) {
            QCOMPARE(int(asc2_2412[i]), 0);
            set += asc2_2412[('W' - 0x20) * 48 + i] != 0;
        }
        QVERIFY(set > 10);
        // The second byte of a 12-pixel row carries pixels 8 to 11 only.
        for (int i = 1; i < 4512; i += 2)
            QCOMPARE(asc2_2412[i] & 0x0F, 0);
    }
};

// Runs the tests without an application object. The moc output is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(LcdTest)
#include "test_lcd.moc"
