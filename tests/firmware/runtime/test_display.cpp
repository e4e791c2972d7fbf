/*
 * Checks the four-digit display and the LED matrix pictures. Numbers become segment codes in
 * smgbuf, and DigitScan then puts one of them on the pins per call, so the tests look at the
 * buffer and at the GPIO levels separately. The picture tests walk the animation scripts and glyph
 * tables, then check which requests change ScreenMode and the stored ports. These globals outlive
 * a test, which is why init() resets them.
 */
#include <QtTest>

#include "fwtest.h"

using Digits = QVector<int>; // left to right: digit 3, 2, 1, 0
Q_DECLARE_METATYPE(Digits)

static Digits shown()
{
    // smgbuf[0] is the rightmost digit, so the order is reversed to let the expected values read
    // as on the display.
    return Digits{smgbuf[3], smgbuf[2], smgbuf[1], smgbuf[0]};
}

class DisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        resetBoard();
        // Starting from no mode lets a test recognise an ignored request by ScreenMode still being
        // SCREEN_NONE.
        ScreenMode = SCREEN_NONE;
    }

    void numbers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Digits>("digits");
        const int b = SEG_BLANK, m = SEG_MINUS;
        QTest::newRow("-5") << -5 << Digits{b, b, m, 5};
        // The minus sign takes one of the four digits, so negative numbers stop at -999.
        QTest::newRow("-1234") << -1234 << Digits{m, 9, 9, 9};
        QTest::newRow("7") << 7 << Digits{b, b, b, 7};
        QTest::newRow("1005") << 1005 << Digits{1, 0, 0, 5};
        QTest::newRow("10") << 10 << Digits{b, b, 1, 0};
        QTest::newRow("0") << 0 << Digits{b, b, b, 0};
        QTest::newRow("-40") << -40 << Digits{b, m, 4, 0};
        QTest::newRow("12345 shows 9999") << 12345 << Digits{9, 9, 9, 9};
        // The limit must apply before any narrowing to 16 bits: -40000 would wrap to 25536 and
        // show as 9999 without a sign.
        QTest::newRow("far below int16") << -40000 << Digits{m, 9, 9, 9};
    }

    void numbers()
    {
        QFETCH(int, number);
        QFETCH(Digits, digits);
        display_screen(number);
        QCOMPARE(shown(), digits);
    }

    void largeInt16StaysOnFourDigits()
    {
        set_display_num(32767);
        // A fifth digit that is not split off would leave a code beyond the segment table.
        for (int k = 0; k < 4; k++)
            QVERIFY(smgbuf[k] < SEG_CODE_NUM);
        QCOMPARE(shown(), (Digits{9, 9, 9, 9}));
    }

    void runningSlot()
    {
        display_run_program_idx(3);
        QCOMPARE(shown(), (Digits{SEG_R, SEG_U, SEG_N, 3}));
        clear_screen();
        QCOMPARE(shown(), (Digits{SEG_BLANK, SEG_BLANK, SEG_BLANK, SEG_BLANK}));
    }

    void scanDrivesOneDigitAtATime()
    {
        digit_init();
        display_run_program_idx(3);
        // DigitScan moves on before it draws, so starting at 3 makes the first call wrap to digit
        // 0. Digit selection is active low: PB10 is 0 and the other three are 1.
        scan = 3;
        DigitScan(); // digit 0: the slot number 3 (B0: a, b, c, d and g lit)
        QCOMPARE(int(scan), 0);
        QCOMPARE(fw_host_gpio_out(GPIOB, 10), 0); // digit 0 selected
        QCOMPARE(fw_host_gpio_out(GPIOB, 11), 1);
        QCOMPARE(fw_host_gpio_out(GPIOE, 10), 1);
        QCOMPARE(fw_host_gpio_out(GPIOE, 9), 1);
        // Pins in segment order a to g, then the point. Segments light on a low level, so a lit
        // one is expected to read 0.
        const struct { GPIO_TypeDef *port; unsigned pin; int lit; } segs[] = {
            {GPIOE, 7, 1}, {GPIOE, 11, 1}, {GPIOA, 7, 1}, {GPIOB, 1, 1},
            {GPIOB, 2, 0}, {GPIOE, 8, 0}, {GPIOA, 6, 1}, {GPIOB, 0, 0},
        };
        for (const auto &s : segs)
            QCOMPARE(fw_host_gpio_out(s.port, s.pin), s.lit ? 0 : 1);
        DigitScan();
        DigitScan();
        DigitScan(); // digit 3: R drawn like an A (88: all but d lit)
        QCOMPARE(fw_host_gpio_out(GPIOE, 9), 0);
        QCOMPARE(fw_host_gpio_out(GPIOB, 1), 1);
        QCOMPARE(fw_host_gpio_out(GPIOA, 6), 0);
    }

    void codesPastTheTableShowBlank()
    {
        digit_init();
        // 200 is no valid code. With scan at 0 the next call draws digit 1, and the segments
        // checked must be high, that is dark.
        smgbuf[1] = 200;
        scan = 0;
        DigitScan();
        QCOMPARE(fw_host_gpio_out(GPIOE, 7), 1);
        QCOMPARE(fw_host_gpio_out(GPIOA, 6), 1);
    }

    void animationScripts_data()
    {
        QTest::addColumn<int>("animation");
        QTest::addColumn<int>("frames");
        QTest::newRow("0 dark") << 0 << 1;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("9") << 9 << 3;
        QTest::newRow("11") << 11 << 4;
        QTest::newRow("12") << 12 << 1;
    }

    void animationScripts()
    {
        QFETCH(int, animation);
        QFETCH(int, frames);
        // A script is a run of pairs, a command and its operand, ended by -1. The index therefore
        // moves by 2, and -1 is only looked for in the command place.
        int i = eye_script_start(animation);
        QVERIFY(i >= 0);
        int waits = 0;
        while (EyeTable[i] != -1) {
            // Each frame ends in a 200 ms wait, so counting the waits counts the frames.
            if (EyeTable[i] == -10) {
                QCOMPARE(int(EyeTable[i + 1]), 200);
                waits++;
            }
            // The operand of these commands indexes the picture table, so a value out of range
            // would read past its end.
            if (EyeTable[i] == -2 || EyeTable[i] == -3)
                QVERIFY(EyeTable[i + 1] >= 0 && EyeTable[i + 1] < PICTURE_NUM);
            i += 2;
        }
        QCOMPARE(waits, frames);
    }

    void glyphTables()
    {
        // Animations run from 0 to 12; the numbers on both sides of that range must give -1.
        QCOMPARE(eye_script_start(13), -1);
        QCOMPARE(eye_script_start(-1), -1);
        static const uint8_t noEntry[8] = {0x3C, 0x42, 0x81, 0xFF, 0xFF, 0x81, 0x42, 0x3C};
        QCOMPARE(memcmp(DicPictrue[53], noEntry, 8), 0);
        static const uint8_t letterA[8] = {0x10, 0x28, 0x44, 0x44, 0x7C, 0x44, 0x44, 0x00};
        QCOMPARE(memcmp(DicPictrue[20], letterA, 8), 0);
        for (int r = 0; r < 8; r++)
            QCOMPARE(int(Picture[40][r]), 0);
        // 0xBF has only bit 6 clear, which lights segment g, the middle bar.
        QCOMPARE(int(seg[SEG_MINUS]), 0xBF);
    }

    void outOfTableRequestsAreIgnored()
    {
        // Each of these calls has one bad argument: animation 13, port 5, picture 54, port 0 and
        // port 9.
        DisplayEye(1, 2, 13);
        QCOMPARE(int(ScreenMode), int(SCREEN_NONE));
        DisplayEye(1, 5, 3);
        QCOMPARE(int(ScreenMode), int(SCREEN_NONE));
        DisplayScreen(1, 54);
        DisplayScreen(0, 3);
        QCOMPARE(int(ScreenMode), int(SCREEN_NONE));
        LedImage img{};
        DisplayCustom(9, img);
        QCOMPARE(int(ScreenMode), int(SCREEN_NONE));
        // A valid request comes last to show that the mode can change at all. Ports 3 and 4 are
        // stored counting from zero, as 2 and 3.
        DisplayEye(3, 4, 12);
        QCOMPARE(int(ScreenMode), int(SCREEN_EYE));
        QCOMPARE(int(LeftPort), 2);
        QCOMPARE(int(RightPort), 3);
        QCOMPARE(int(DisplayId), 12);
    }

    void pendingKeyFreezesTheAnimation()
    {
        // With a key pending the call must return without spending any time, so a key press is not
        // held up by a running animation.
        Key = KEY_SHORT_OWNED;
        uint32_t start = fw_host_now_ms();
        ZV_DisplayPic(1);
        QCOMPARE(fw_host_now_ms(), start);
        Key = 0;
        ZV_DisplayPic(1); // one frame: two writes, then 200 ms
        QCOMPARE(fw_host_now_ms() - start, 200u);
    }
};

QTEST_APPLESS_MAIN(DisplayTest)
#include "test_display.moc"
