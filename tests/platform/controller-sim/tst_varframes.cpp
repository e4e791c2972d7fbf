#include "protocol.h"
#include "../../online/simprocess.h"

#include <QTcpSocket>
#include <QtTest>

namespace {

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

QByteArray get(int device, const QByteArray& payload)
{
    return protocol::makeVarFrame(1, device, payload);
}

// A GET whose answer shows that everything sent before it has been dealt with.
const QByteArray kProbe = get(250, bytes({7}));
const QByteArray kProbeReply = bytes({250, 7, 0x0D, 0x0A});

// The simulator of a type-16 controller in its own process, spoken to over TCP.
class VarPeer
{
public:
    bool start(const QStringList& sensors = {})
    {
        QStringList args{"--variable-frames"};
        for (const QString& sensor : sensors)
            args << "--sensor" << sensor;
        if (!m_sim.start(args))
            return false;
        m_socket.connectToHost(QHostAddress::LocalHost, m_sim.port());
        return m_socket.waitForConnected(5000);
    }
    void send(const QByteArray& data)
    {
        m_socket.write(data);
        m_socket.flush();
    }
    // Everything that arrives until `size` bytes have come, then a little longer so that
    // anything more shows too.
    QByteArray read(int size)
    {
        QByteArray got;
        QElapsedTimer clock;
        clock.start();
        while (got.size() < size && clock.elapsed() < 5000) {
            m_socket.waitForReadyRead(100);
            got += m_socket.readAll();
        }
        m_socket.waitForReadyRead(100);
        return got + m_socket.readAll();
    }
    QList<QByteArray> framesIn() const { return m_sim.frames(); }

private:
    SimProcess m_sim;
    QTcpSocket m_socket;
};

}  // namespace

// The simulated type-16 controller fed the studio's own variable frames
// (protocol::makeVarFrame): it assembles and answers them as that controller's online
// handler does, byte for byte.
class TestVarFrames : public QObject
{
    Q_OBJECT

private slots:
    void getReplies_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QStringList>("sensors");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("ultrasonic float") << 209 << bytes({1}) << QStringList{"209=50"}
                                          << bytes({0x71, 0x7A, 4, 0, 0, 0x48, 0x42, 0xD1, 1, 0x0D, 0x0A});
        // The studio's probe before a run: no payload, so the port reads 0.
        QTest::newRow("version record, no payload")
            << 101 << QByteArray() << QStringList()
            << bytes({0x71, 0x7A, 1, 101, 1, 0, 1, 0, 1, 1, 1, 'Z', 1, 'V', 1, 'S', 1, 'I', 1, 'M', 1, '1',
                      101, 0, 0x0D, 0x0A});
        QTest::newRow("not in the table") << 250 << bytes({3}) << QStringList() << bytes({250, 3, 0x0D, 0x0A});
        QTest::newRow("studio colour read") << 231 << bytes({2}) << QStringList{"231=5"} << bytes({231, 2, 0x0D, 0x0A});
        QTest::newRow("five-byte record")
            << 118 << bytes({2}) << QStringList() << bytes({0x71, 0x7A, 5, 0, 0, 0, 0, 0, 118, 2, 0x0D, 0x0A});
        QTest::newRow("grey line flag") << 201 << bytes({1, 2}) << QStringList{"201=1"}
                                        << bytes({0x71, 0x7A, 1, 0, 201, 1, 0x0D, 0x0A});
        QTest::newRow("studio integrated grey is a zero id")
            << 226 << bytes({4}) << QStringList{"226=7"} << bytes({0x71, 0x7A, 4, 0, 0, 0, 0, 226, 4, 0x0D, 0x0A});
        QTest::newRow("grey, low 8 bits") << 199 << bytes({3}) << QStringList{"199=4660"}
                                          << bytes({0x71, 0x7A, 4, 0x34, 0, 0, 0, 199, 3, 0x0D, 0x0A});
        QTest::newRow("key, low 8 bits") << 219 << bytes({4, 2}) << QStringList{"219=257"}
                                         << bytes({0x71, 0x7A, 1, 0x01, 219, 4, 0x0D, 0x0A});
        QTest::newRow("key AD, low 16 bits") << 225 << bytes({5, 6}) << QStringList{"225=98304"}
                                             << bytes({0x71, 0x7A, 2, 0x00, 0x80, 225, 5, 0x0D, 0x0A});
        QTest::newRow("hundredths") << 230 << bytes({2}) << QStringList{"209=12"}
                                    << bytes({0x71, 0x7A, 4, 0xB0, 0x04, 0, 0, 230, 2, 0x0D, 0x0A});
        QTest::newRow("hundredths, negative") << 230 << bytes({2}) << QStringList{"209=-3"}
                                              << bytes({0x71, 0x7A, 4, 0, 0, 0, 0, 230, 2, 0x0D, 0x0A});
        QTest::newRow("hundredths, saturated") << 230 << bytes({2}) << QStringList{"209=50000000"}
                                               << bytes({0x71, 0x7A, 4, 0xFF, 0xFF, 0xFF, 0xFF, 230, 2, 0x0D, 0x0A});
    }

    void getReplies()
    {
        QFETCH(int, device);
        QFETCH(QByteArray, payload);
        QFETCH(QStringList, sensors);
        QFETCH(QByteArray, reply);
        VarPeer peer;
        QVERIFY(peer.start(sensors));
        // An earlier, longer frame leaves its bytes behind; a short frame must not read them.
        peer.send(protocol::makeVarFrame(2, 99, bytes({9, 9, 9, 9, 9, 9})) + get(device, payload));
        QCOMPARE(peer.read(reply.size()).toHex(' '), reply.toHex(' '));
    }

    // Only a GET is answered; what a RUN asked for stays on record.
    void othersAnswerNothing_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("device");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("encoder motor") << 2 << 12 << bytes({1, 1, 30});
        QTest::newRow("two encoder motors") << 2 << 121 << bytes({2, 40, 3, 40});
        QTest::newRow("servo, studio frame") << 2 << 11 << bytes({1, 100, 90, 1});
        QTest::newRow("smart servo angle, studio frame") << 2 << 54 << bytes({1, 100, 0x6A, 0xFF, 1});
        QTest::newRow("beep, studio frame") << 2 << 61 << bytes({3, 2, 1});
        QTest::newRow("studio stop all") << 2 << 100 << bytes({0});
        QTest::newRow("studio step motor") << 2 << 40 << bytes({1, 50, 0xA0, 0x86, 1, 0});
        QTest::newRow("none") << 3 << 209 << bytes({1});
        QTest::newRow("reset") << 4 << 209 << bytes({1});
        QTest::newRow("start") << 5 << 209 << bytes({1});
        QTest::newRow("unknown action") << 0x80 << 209 << bytes({1});
    }

    void othersAnswerNothing()
    {
        QFETCH(int, action);
        QFETCH(int, device);
        QFETCH(QByteArray, payload);
        VarPeer peer;
        QVERIFY(peer.start({"209=50"}));
        const QByteArray frame = protocol::makeVarFrame(action, device, payload);
        peer.send(frame + kProbe);
        QCOMPARE(peer.read(kProbeReply.size()).toHex(' '), kProbeReply.toHex(' '));
        // The frame as received, without the trailing 0x0A that lies outside it.
        QTRY_COMPARE(peer.framesIn(), (QList<QByteArray>{frame.chopped(1), kProbe.chopped(1)}));
    }

    // Whole byte streams, followed by the probe: what the simulator answers.
    void framing_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QByteArray>("reply");
        const QByteArray get251 = bytes({0x71, 0x7A, 4, 0, 1, 251, 5});
        const QByteArray reply251 = bytes({251, 5, 0x0D, 0x0A});
        QTest::newRow("no terminator needed") << get251 + get251 << reply251 + reply251;
        QTest::newRow("length 1 drops") << bytes({0x71, 0x7A, 1, 0, 1, 251, 5}) << QByteArray();
        QTest::newRow("length 0 drops") << bytes({0x71, 0x7A, 0, 0, 1, 251, 5}) << QByteArray();
        QTest::newRow("length 48 completes")
            << bytes({0x71, 0x7A, 48, 0, 1, 251, 5}) + QByteArray(45, '\x55') << reply251;
        QTest::newRow("length 49 drops") << bytes({0x71, 0x7A, 49, 0, 1, 251, 5}) + QByteArray(46, '\x55') << QByteArray();
        QTest::newRow("magic as payload") << bytes({0x71, 0x7A, 5, 0, 1, 251, 0x71, 0x7A})
                                          << bytes({251, 0x71, 0x0D, 0x0A});
        QTest::newRow("0x7A after another byte") << bytes({0x70, 0x7A, 4, 0, 1, 251, 5}) << QByteArray();
        QTest::newRow("noise before") << bytes({0x0A, 0x0D, 0x71, 0x71}) + get251.mid(1) << reply251;
        // Zeros past a short frame's length, not the bytes an earlier frame left there.
        const QByteArray stale = protocol::makeVarFrame(2, 99, bytes({9, 9, 9, 9, 9, 9}));
        QTest::newRow("no port") << stale + bytes({0x71, 0x7A, 3, 0, 1, 251}) << bytes({251, 0, 0x0D, 0x0A});
        QTest::newRow("no device") << stale + bytes({0x71, 0x7A, 2, 0, 1}) << bytes({0, 0, 0x0D, 0x0A});
        // A length byte too large takes the next frame's bytes in as its own.
        QTest::newRow("length too large")
            << bytes({0x71, 0x7A, 9, 0, 1, 209, 0x0A}) + get251
            << bytes({0x71, 0x7A, 4, 0, 0, 0x48, 0x42, 209, 0x0A, 0x0D, 0x0A});
    }

    void framing()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QByteArray, reply);
        VarPeer peer;
        QVERIFY(peer.start({"209=50"}));
        peer.send(stream + kProbe);
        QCOMPARE(peer.read(reply.size() + kProbeReply.size()).toHex(' '), (reply + kProbeReply).toHex(' '));
    }

    // A frame arriving a byte at a time is the same frame.
    void byteByByte()
    {
        VarPeer peer;
        QVERIFY(peer.start({"209=50"}));
        for (const char byte : get(209, bytes({2}))) {
            peer.send(QByteArray(1, byte));
            QTest::qWait(5);
        }
        QCOMPARE(peer.read(11).toHex(' '), bytes({0x71, 0x7A, 4, 0, 0, 0x48, 0x42, 209, 2, 0x0D, 0x0A}).toHex(' '));
    }
};

QTEST_GUILESS_MAIN(TestVarFrames)
#include "tst_varframes.moc"
