/*
 * Tests sound output from the WAV header parser up to clips played from a simulated serial flash.
 * header() and flashImage() build the input in memory, the flash is attached to SPI2, and the
 * result is read back as samples recorded on DAC channel 2. That recording keeps growing, so each
 * playing test notes the sample count first and looks only at what came after. PlaySpeech()
 * returns 1 whether or not it played anything, which makes the sample count the real evidence.
 */
#include <QtTest>

#include "fwtest.h"

using Clips = QVector<int>;
Q_DECLARE_METATYPE(Clips)

static QByteArray header(uint32_t rate, uint16_t align, uint32_t size, const char *riff = "RIFF",
                         const char *wave = "WAVE")
{
    QByteArray h(WAV_HEADER_SIZE, '\0');
    memcpy(h.data(), riff, 4);
    memcpy(h.data() + 8, wave, 4);
    memcpy(h.data() + 12, "fmt ", 4);
    // Writes the value low byte first, as WAV files store it.
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; i++)
            h[at + i] = char(v >> (8 * i));
    };
    put32(24, rate);
    h[32] = char(align);
    h[33] = char(align >> 8);
    memcpy(h.data() + 36, "data", 4);
    put32(40, size);
    return h;
}

// A serial-flash image: directory of one clip, then the clip.
static QByteArray flashImage(const QByteArray &clip)
{
    QByteArray img(8, '\0');
    img[0] = 1;
    img[4] = 8;
    return img + clip;
}

// Reduces runs of equal values to one, so 5 5 7 7 5 becomes 5 7 5. How long a value was held is
// lost on purpose.
static QVector<uint16_t> collapse(const QVector<uint16_t> &v)
{
    QVector<uint16_t> out;
    for (uint16_t x : v)
        if (out.isEmpty() || out.back() != x)
            out << x;
    return out;
}

class SoundTest : public QObject
{
    Q_OBJECT

    QByteArray m_flash;

private slots:
    void init()
    {
        resetBoard();
    }

    // Only the low 16 bits of the rate count, so 65536 becomes 0 and is refused like a plain 0.
    // Alignments 1 and 2 pass; 4 is refused.
    void headers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("rate");
        QTest::newRow("8-bit") << header(8000, 1, 300) << 0 << 8000;
        QTest::newRow("16-bit") << header(16000, 2, 1000) << 0 << 16000;
        QTest::newRow("low 16 bits of the rate") << header(0x10000 + 8000, 1, 10) << 0 << 8000;
        QTest::newRow("no RIFF") << header(8000, 1, 10, "RIFX") << 1 << 0;
        QTest::newRow("no WAVE") << header(8000, 1, 10, "RIFF", "AVI ") << 1 << 0;
        QTest::newRow("rate 0") << header(0, 1, 10) << 1 << 0;
        QTest::newRow("rate 65536 is 0") << header(65536, 1, 10) << 1 << 0;
        QTest::newRow("stereo 16-bit") << header(8000, 4, 10) << 1 << 0;
    }

    void headers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        QFETCH(int, rate);
        WavInfo info{};
        QCOMPARE(wav_parse_header(reinterpret_cast<const uint8_t *>(bytes.constData()), &info), result);
        if (result == 0)
            QCOMPARE(int(info.sampleRate), rate);
    }

    // The signed range is shifted up to start at 0 and cut to 12 bits: 32767 + 32768 = 65535, and
    // 65535 / 16 is 4095.
    void samples12Bit()
    {
        QCOMPARE(int(wav_sample12(-32768)), 0);
        QCOMPARE(int(wav_sample12(0)), 2048);
        QCOMPARE(int(wav_sample12(32767)), 4095);
    }

    // A lead clip comes first, then one clip per digit without leading zeros. In language 1 the
    // lead is 47 and digit d is clip 35 + d, so 105 is 47, 36, 35, 40. In language 2 the lead is
    // 59 and digits start at 60.
    void numberReadOut_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("language");
        QTest::addColumn<Clips>("clips");
        QTest::newRow("1005") << 1005 << 1 << Clips{47, 36, 35, 35, 40};
        QTest::newRow("105") << 105 << 1 << Clips{47, 36, 35, 40};
        QTest::newRow("0") << 0 << 1 << Clips{47, 35};
        QTest::newRow("20 in language 2") << 20 << 2 << Clips{59, 62, 60};
        QTest::newRow("7") << 7 << 1 << Clips{47, 42};
        QTest::newRow("-1 as 65535") << int(uint16_t(-1)) << 1 << Clips{47, 41, 40, 40, 38, 40};
        QTest::newRow("language 7 is 1") << 3 << 7 << Clips{47, 38};
    }

    void numberReadOut()
    {
        QFETCH(int, number);
        QFETCH(int, language);
        QFETCH(Clips, clips);
        // Six entries are enough: the lead clip and the five digits of 65535, the largest number
        // the function can get.
        uint8_t out[6];
        int n = speech_number_clips(uint16_t(number), language, out);
        Clips got;
        for (int i = 0; i < n; i++)
            got << out[i];
        QCOMPARE(got, clips);
    }

    // An erased cell and an unsupported value such as 7 both fall back to language 1.
    void languageFromCell150()
    {
        QCOMPARE(get_language_type(), 1); // erased
        WriteEEPROM(EEPROM_CELL_LANGUAGE, 2);
        QCOMPARE(get_language_type(), 2);
        WriteEEPROM(EEPROM_CELL_LANGUAGE, 7);
        QCOMPARE(get_language_type(), 1);
    }

    // Samples are bytes divided by alignment: 1000 bytes of 16-bit data are 500 samples, or 256 +
    // 244. The sizes cover a clip that ends inside a block as well as one that spans several.
    void clipPlaysInBlocks_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("samples");
        QTest::newRow("300 bytes of 8-bit: one block") << 1 << 300 << 300;
        QTest::newRow("1000 bytes of 16-bit: 256 + 244") << 2 << 1000 << 500;
        QTest::newRow("2000 bytes of 8-bit") << 1 << 2000 << 2000;
    }

    void clipPlaysInBlocks()
    {
        QFETCH(int, align);
        QFETCH(int, bytes);
        QFETCH(int, samples);
        QByteArray data(bytes, '\0');
        // Steps of 7 make neighbouring samples differ, so collapse() cannot hide a sample lost
        // from the clip.
        for (int i = 0; i < bytes; i++)
            data[i] = char(i * 7);
        m_flash = flashImage(header(8000, uint16_t(align), uint32_t(bytes)) + data);
        fw_host_spiflash_attach(SPI2, GPIOB, 12, reinterpret_cast<const uint8_t *>(m_flash.constData()),
                                size_t(m_flash.size()));
        audio_interface_init();
        // Counted after audio_interface_init(), so anything the set-up puts on the DAC is left out
        // of the comparison.
        size_t before = fw_host_dac_sample_count(DAC_Channel_2);
        QCOMPARE(PlaySpeech(1), 1);
        QCOMPARE(fw_host_gpio_out(GPIOC, 15), 0); // amplifier off again

        // The DAC converts on every timer tick and holds its value between blocks, so
        // compare the sequences of distinct consecutive values.
        QVector<uint16_t> expected;
        for (int i = 0; i < samples; i++) {
            if (align == 1)
                expected << uint16_t(uint8_t(data[i]) << 4);
            else
                expected << wav_sample12(int16_t(uint8_t(data[2 * i]) | (uint8_t(data[2 * i + 1]) << 8)));
        }
        QVector<uint16_t> all(int(fw_host_dac_sample_count(DAC_Channel_2)));
        fw_host_dac_samples(DAC_Channel_2, all.data(), size_t(all.size()));
        QCOMPARE(collapse(all.mid(int(before))), collapse(expected));
    }

    // Clips are numbered from 1 and the image holds a single one, so 2 is the first number past
    // the end.
    void missingClipsPlayNothing_data()
    {
        QTest::addColumn<int>("clip");
        QTest::newRow("0") << 0;
        QTest::newRow("above the count") << 2;
        QTest::newRow("negative") << -3;
    }

    void missingClipsPlayNothing()
    {
        QFETCH(int, clip);
        m_flash = flashImage(header(8000, 1, 10) + QByteArray(10, 'x'));
        fw_host_spiflash_attach(SPI2, GPIOB, 12, reinterpret_cast<const uint8_t *>(m_flash.constData()),
                                size_t(m_flash.size()));
        size_t before = fw_host_dac_sample_count(DAC_Channel_2);
        QCOMPARE(PlaySpeech(clip), 1);
        QCOMPARE(fw_host_dac_sample_count(DAC_Channel_2), before);
    }

    // The directory entry is valid here; it is the header's rate of 0 that stops playback.
    void zeroRateClipIsRefused()
    {
        m_flash = flashImage(header(0, 1, 10) + QByteArray(10, 'x'));
        fw_host_spiflash_attach(SPI2, GPIOB, 12, reinterpret_cast<const uint8_t *>(m_flash.constData()),
                                size_t(m_flash.size()));
        size_t before = fw_host_dac_sample_count(DAC_Channel_2);
        QCOMPARE(PlaySpeech(1), 1);
        QCOMPARE(fw_host_dac_sample_count(DAC_Channel_2), before);
    }

    // InitSound() returns 0 for success and 1 for a refused call, unlike PlaySpeech(). The sample
    // count spans all three calls, so output from a refused one would upset the total.
    void builtInSound()
    {
        size_t before = fw_host_dac_sample_count(DAC_Channel_2);
        QCOMPARE(InitSound(2, 1), 1);
        QCOMPARE(InitSound(0, 1), 1);
        QCOMPARE(InitSound(1, 1), 0);
        QCOMPARE(int(s_tState), int(SOUND_DONE));
        QCOMPARE(int(fw_host_dac_sample_count(DAC_Channel_2) - before), 991);
    }
};

QTEST_APPLESS_MAIN(SoundTest)
#include "test_sound.moc"
