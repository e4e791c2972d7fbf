/*
 * Checks the software I2C driver and the sensor modules built on it by simulating the other end of
 * the wires. Each change of the SDA or SCL pin calls Bus::update, which turns it into a start, a
 * stop or a clock edge. The analyser half writes a transcript, while the module half acknowledges
 * bytes and supplies read data. The tests set up a module, call the firmware and compare the
 * transcript with the expected bytes.
 */
#include <QtTest>

#include "fwtest.h"

extern "C" {
// C linkage keeps these names unmangled, so they match functions compiled as C.
void set_RGB_color(int port, int colour);
void clear_digital_tube_r7(int port);
}

// A bus analyser and one module on sensor port 1 (SDA PB8, SCL PB9), run from the GPIO watch.
struct Bus
{
    // One entry per event: S for start, P for stop, otherwise a byte in hex with + for
    // acknowledged or - for not. An r marks data read from the module.
    QStringList log;
    // analyser
    int scl = 1, sda = 1;
    int bits = 0, byte = 0;
    bool first = false, reading = false;
    // module
    bool present = false;
    // Seven-bit address without the read/write bit: 0x30 shows up on the bus as 60 for writing and
    // 61 for reading.
    int address = 0;
    QByteArray data;
    enum { Idle, Addr, Write, Read, Ignore } state = Idle;
    int dBits = 0, dByte = 0, rIndex = 0;
    bool ackPhase = false, low = false;

    int line() const
    {
        // Open-drain behaviour: the line is high only when neither side pulls it low. A pin that
        // is not set as an output counts as released.
        int mode = fw_host_gpio_mode(GPIOB, 8);
        bool driving = mode == GPIO_Mode_Out_OD || mode == GPIO_Mode_Out_PP;
        int master = driving ? fw_host_gpio_out(GPIOB, 8) : 1;
        return (master && !low) ? 1 : 0;
    }

    // The bus has pull-up resistors: released, SDA reads high.
    void drive(bool pullLow)
    {
        low = pullLow;
        fw_host_gpio_set_input(GPIOB, 8, low ? 0 : 1);
    }

    void readBitOut()
    {
        // Bits go out highest first. Past the end of data the line stays released, so the firmware
        // would read FF.
        int bit = rIndex < data.size() ? (uint8_t(data[rIndex]) >> (7 - dBits)) & 1 : 1;
        drive(bit == 0);
    }

    void onRise(int s)
    {
        // analyser
        if (bits < 8) {
            // Data is sampled on the rising clock edge. Eight edges collect a byte and the ninth
            // reads the acknowledge bit, where low means acknowledged.
            byte = (byte << 1) | s;
            bits++;
        } else {
            bool ack = s == 0;
            QString hex = QString::asprintf("%02X", byte);
            log << (reading && !first ? "r" : "") + hex + (ack ? "+" : "-");
            if (first) {
                reading = byte & 1;
                first = false;
            }
            bits = 0;
            byte = 0;
        }
        // module
        if (state == Addr || state == Write) {
            if (!ackPhase && dBits < 8) {
                dByte = (dByte << 1) | s;
                dBits++;
            }
        } else if (state == Read) {
            if (dBits < 8) {
                dBits++;
            } else {
                // A high ninth bit is the master refusing more data, so the module stays off the
                // line until the next start.
                if (s != 0)
                    state = Ignore;
                rIndex++;
                dBits = 0;
            }
        }
    }

    // The module changes SDA only after SCL has fallen; a change while SCL is high would mean a
    // start or a stop.
    void onFall()
    {
        if (state == Addr || state == Write) {
            if (!ackPhase && dBits == 8) {
                // The address byte is acknowledged only on a match, 0x60 >> 1 = 0x30 for example;
                // later written bytes are always accepted.
                bool ack = present && (state == Write || (dByte >> 1) == address);
                ackPhase = true;
                drive(ack);
                if (!ack)
                    state = Ignore;
            } else if (ackPhase) {
                ackPhase = false;
                drive(false);
                // Only the address byte can switch to reading; a data byte with its lowest bit set
                // must not.
                bool toRead = state == Addr && (dByte & 1);
                dBits = 0;
                dByte = 0;
                state = toRead ? Read : Write;
                // The first data bit has to be on the line before the next rising edge, so it goes
                // out on the same falling edge that ends the acknowledge.
                if (toRead) {
                    rIndex = 0;
                    readBitOut();
                }
            }
        } else if (state == Read) {
            if (dBits < 8)
                readBitOut();
            else
                drive(false);
        }
    }

    void update()
    {
        int newScl = fw_host_gpio_out(GPIOB, 9);
        int newSda = line();
        // SDA moving while SCL stays high is a start when it falls and a stop when it rises. A
        // repeated start takes the same path with no stop before it.
        if (scl && newScl && sda != newSda) {
            if (!newSda) {
                log << "S";
                bits = byte = 0;
                first = true;
                reading = false;
                state = Addr;
                dBits = dByte = 0;
                ackPhase = false;
                drive(false);
            } else {
                log << "P";
                state = Idle;
                drive(false);
            }
        } else if (!scl && newScl) {
            onRise(newSda);
        } else if (scl && !newScl) {
            onFall();
        }
        scl = newScl;
        // Read again, since the handlers above may have changed what the module drives.
        sda = line();
    }

    static void watch(GPIO_TypeDef *port, uint16_t changed, void *ctx)
    {
        if (port == GPIOB && (changed & (GPIO_Pin_8 | GPIO_Pin_9)))
            static_cast<Bus *>(ctx)->update();
    }
};

class I2cTest : public QObject
{
    Q_OBJECT

    Bus *m_bus = nullptr;

    QString transcript() const
    {
        return m_bus->log.join(' ');
    }

private slots:
    void init()
    {
        resetBoard();
        delete m_bus;
        m_bus = new Bus;
        // The starting levels are taken from the pins before the watch is installed, so the first
        // real change is compared with the true state.
        m_bus->scl = fw_host_gpio_out(GPIOB, 9);
        m_bus->drive(false);
        m_bus->sda = m_bus->line();
        fw_host_gpio_watch(&Bus::watch, m_bus);
    }

    void cleanup()
    {
        // The watch goes first, so releasing the pin is not reported and no callback keeps a
        // pointer to a Bus that is deleted later.
        fw_host_gpio_watch(nullptr, nullptr);
        fw_host_gpio_release_input(GPIOB, 8);
    }

    void cleanupTestCase()
    {
        delete m_bus;
        m_bus = nullptr;
    }

    void rgbModuleWrite()
    {
        m_bus->present = true;
        m_bus->address = 0x30;
        Set_Rgb_Color(1, 1, 2, 3);
        QCOMPARE(transcript(), QString("S 60+ 00+ 08+ 01+ 01+ 02+ 03+ P"));
        QCOMPARE(int(chIicMutex), 0);
    }

    void unknownColourIsWhite()
    {
        m_bus->present = true;
        m_bus->address = 0x30;
        set_RGB_color(1, 9);
        QCOMPARE(transcript(), QString("S 60+ 00+ 08+ 01+ FF+ FF+ FF+ P"));
    }

    void digitModuleBlank()
    {
        m_bus->present = true;
        m_bus->address = 0x52;
        clear_digital_tube_r7(1);
        QCOMPARE(transcript(), QString("S A4+ 00+ 07+ 02+ FF+ FF+ P"));
    }

    void symbolOnTheLedMatrix()
    {
        m_bus->present = true;
        m_bus->address = 0x51;
        DisplayScreen(1, 20);
        QCOMPARE(transcript(), QString("S A2+ 02+ 10+ 28+ 44+ 44+ 7C+ 44+ 44+ 00+ P"));
        QCOMPARE(int(ScreenMode), int(SCREEN_SYMBOL));
    }

    void sixteenBitRegister()
    {
        m_bus->present = true;
        m_bus->address = 0x30;
        const uint8_t byte = 0x5A;
        // With the 16-bit flag set, the register goes out as two bytes, high byte first: 0x1234
        // becomes 12 34.
        QCOMPARE(int(i2c_write(&tI2cResource[0], 0x30, 1, 0x1234, 1, &byte)), 1);
        QCOMPARE(transcript(), QString("S 60+ 12+ 34+ 5A+ P"));
    }

    void writeWithoutModuleStops()
    {
        const uint8_t byte = 1;
        QCOMPARE(int(i2c_write(&tI2cResource[0], 0x30, 0, 0, 1, &byte)), 0);
        // After the refused address the driver sends a stop and no data, and the port is free
        // again.
        QCOMPARE(transcript(), QString("S 60- P"));
        QCOMPARE(int(chIicMutex), 0);
    }

    void temperatureAndHumidity()
    {
        m_bus->present = true;
        m_bus->address = 0x43;
        // Humidity comes from the first two bytes, 45 and 0; temperature from the last two, 23 + 7
        // / 10 = 23.7. In the transcript the final byte is refused, which ends the read.
        m_bus->data = QByteArray::fromHex("2D001707"); // 45, 0, 23, 7
        QCOMPARE(get_humidity(1), 45.0f);
        QCOMPARE(transcript(), QString("S 86+ 00+ S 87+ r2D+ r00+ r17+ r07- P"));
        m_bus->log.clear();
        QCOMPARE(get_temperature(1), 23.7f);
    }

    void failedReadSendsTheStopCondition()
    {
        QCOMPARE(get_temperature(1), 0.0f);
        QCOMPARE(transcript(), QString("S 86- P"));
        QCOMPARE(int(chIicMutex), 0);
    }

    void ultrasonicLittleEndian()
    {
        m_bus->present = true;
        m_bus->address = 0x55;
        m_bus->data = QByteArray::fromHex("3412");
        QCOMPARE(int(get_ultra_distance(1)), 0x1234);
    }

    void busyPortFailsWithoutTouchingTheBus()
    {
        m_bus->present = true;
        m_bus->address = 0x55;
        m_bus->data = QByteArray::fromHex("3412");
        // Marks port 1 as taken. The module is present and would answer, so the 0 can only come
        // from the busy check.
        chIicMutex = 0x01;
        QCOMPARE(int(get_ultra_distance(1)), 0);
        QVERIFY(m_bus->log.isEmpty());
        chIicMutex = 0;
    }

    void portsOutsideTheTable()
    {
        for (int port : {0, 5, -2, 300}) {
            QCOMPARE(int(get_ultra_distance(port)), 0);
            QCOMPARE(get_temperature(port), 0.0f);
            Set_Rgb_Color(port, 1, 1, 1);
        }
        // An absent module would also give 0, so the empty log is what shows that no start went
        // out on the pins of port 1.
        QVERIFY(m_bus->log.isEmpty());
        QCOMPARE(int(i2c_read(&tI2cResource[0], 0x43, 0, 0, 0, RxTx_Package)), 0);
    }
};

QTEST_APPLESS_MAIN(I2cTest)
#include "test_i2c.moc"
