/*
 * Checks how Transporter carries a request and its reply over an in-memory Bluetooth backend and
 * over a serial port joined to a pseudo-terminal, and how TransporterAsync does the same on a
 * shared thread. The objects under test are process-wide singletons, so the controller type, the
 * TCP flag, the Bluetooth backend and the open port carry over from test to test; init() resets
 * the flag and the backend. A test sets the controller type, takes the transporter, then pairs
 * each sendRequest() with a getResponse(), because the exchange stays locked until that wait ends.
 */
#include "bluetoothlink.h"
#include "commonhelper.h"
#include "fakebluetooth.h"
#include "protocol.h"
#include "ptypair.h"
#include "queuedspy.h"
#include "serialport.h"
#include "setting.h"
#include "transporter.h"
#include "transporterasync.h"

#include <QtTest>

namespace {

// A cancel callback that never asks for a stop, so a wait that uses it has to end for another
// reason, such as a reply or the timeout.
const Transporter::Cancel never = [] { return false; };

// Builds the reply a controller would give: the request's command byte (2) and sequence byte (18),
// with a chosen byte 3. Both bytes are written before finishFrame(), which completes the frame and
// leaves byte 18 as set here.
QByteArray replyTo(const QByteArray& frame, char byte3)
{
    QByteArray reply = protocol::makeFrame(quint8(frame[2]));
    reply[3] = byte3;
    reply[18] = frame[18];
    return protocol::finishFrame(reply, false);
}

// The type has to be set before instance() is called, since the kind of transporter follows from
// it. Take the pointer again after a type change instead of keeping an older one.
Transporter* transporterFor(int type)
{
    CommonHelper::instance()->setControllerType(type, false);
    return Transporter::instance();
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration, which the shutdown test at the
// end depends on. A slot ending in _data fills the table for the slot it is named after, which
// then runs once per row.
class TestTransport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and every data row. A failing check macro returns from
    // the test at once and skips the setCurrent(nullptr) at its end, so without this reset the
    // next test could reach a FakeBluetooth that no longer exists.
    void init()
    {
        Setting::instance()->commTcp = false;
        BluetoothLink::setCurrent(nullptr);
    }

    // The TCP flag outranks the controller type: type 19 gives the serial kind without it and the
    // TCP kind with it.
    void kindFollowsControllerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<int>("kind");
        QTest::newRow("type 1") << 1 << false << int(Transporter::KindBrontel);
        QTest::newRow("type 10") << 10 << false << int(Transporter::KindZippa);
        QTest::newRow("type 13") << 13 << false << int(Transporter::KindZippa);
        QTest::newRow("type 14") << 14 << false << int(Transporter::KindBrontel);
        QTest::newRow("type 16") << 16 << false << int(Transporter::KindSerial);
        QTest::newRow("type 19") << 19 << false << int(Transporter::KindSerial);
        QTest::newRow("type 12 with tcp") << 12 << true << int(Transporter::KindTcp);
        QTest::newRow("type 19 with tcp") << 19 << true << int(Transporter::KindTcp);
    }
    void kindFollowsControllerType()
    {
        QFETCH(int, type);
        QFETCH(bool, tcp);
        QFETCH(int, kind);
        Setting::instance()->commTcp = tcp;
        CommonHelper::instance()->setControllerType(type, false);
        QCOMPARE(Transporter::currentKind(), kind);
    }

    void switchingTypeReplacesTransporter()
    {
        // Type 12 and type 16 belong to different kinds, so the second call has to yield another
        // kind of transporter. Asking again without a type change must give the same object.
        Transporter* first = transporterFor(12);
        QCOMPARE(first->kind(), int(Transporter::KindZippa));
        QCOMPARE(Transporter::instance(), first);
        Transporter* second = transporterFor(16);
        QCOMPARE(second->kind(), int(Transporter::KindSerial));
        // The spacing is the least time in milliseconds between two requests: 10 for serial, 300
        // for the Bluetooth kind of type 1.
        QCOMPARE(second->spacing(), 10);
        QCOMPARE(transporterFor(1)->spacing(), 300);
    }

    void noBluetoothBackendFailsAtOnce()
    {
        // init() left no backend registered. The wait may take 5000 ms, so returning within 2000
        // ms shows that the missing backend ends the exchange and not the timeout.
        Transporter* transporter = transporterFor(1);
        QElapsedTimer clock;
        clock.start();
        transporter->sendRequest(protocol::makeFirmwareInfoRequest(), never);
        QVERIFY(transporter->getResponse(5000, never).isEmpty());
        QVERIFY(clock.elapsed() < 2000);
    }

    void bluetoothRoundTrip()
    {
        FakeBluetooth bluetooth;
        bluetooth.echo = true;
        // The backend is registered by address and lives on this stack frame, so it has to be
        // unregistered before the test returns.
        BluetoothLink::setCurrent(&bluetooth);
        Transporter* transporter = transporterFor(2);
        const QByteArray frame = protocol::makeFirmwareInfoRequest();
        transporter->sendRequest(frame, never);
        QCOMPARE(transporter->getResponse(600, never), replyTo(frame, 1));
        BluetoothLink::setCurrent(nullptr);
    }

    // Back-to-back requests are 300 ms apart, and the second caller waits on the
    // lock until the first one's wait has ended.
    void bluetoothPacingAndLock()
    {
        FakeBluetooth bluetooth;
        BluetoothLink::setCurrent(&bluetooth);
        Transporter* transporter = transporterFor(3);
        QElapsedTimer clock;
        clock.start();
        qint64 firstWaitEnded = 0;
        // Sends at about 0 ms and, as the fake does not echo, waits the full 400 ms. That is
        // longer than the 300 ms spacing on purpose: a second send held back by the spacing alone
        // would go out at about 300 ms, one held back by the lock at about 400 ms.
        QThread* first = QThread::create([&] {
            transporter->sendRequest(protocol::makeNoteFrame(1, 1), never);
            transporter->getResponse(400, never);
            firstWaitEnded = bluetooth.clock.elapsed();
        });
        QThread* second = QThread::create([&] {
            // The delay makes this thread arrive while the first one is still waiting for its
            // reply.
            QThread::msleep(50);
            transporter->sendRequest(protocol::makeNoteFrame(2, 1), never);
            // A zero wait is enough here; the call is needed to end the exchange that
            // sendRequest() began.
            transporter->getResponse(0, never);
        });
        first->start();
        second->start();
        // Both threads capture locals by reference, so they must have ended before the test goes
        // on to read or destroy those.
        QVERIFY(first->wait(10000));
        QVERIFY(second->wait(10000));
        delete first;
        delete second;
        QCOMPARE(bluetooth.sent.size(), 2);
        QVERIFY(bluetooth.sentAt[1] - bluetooth.sentAt[0] >= 300);
        // The first thread reads the clock only after its wait has returned and let the
        // lock go, so on a loaded machine the second send may come a little before that
        // reading; without the lock it would come about 100 ms before the wait ended.
        QVERIFY2(bluetooth.sentAt[1] >= firstWaitEnded - 50,
                 qPrintable(QStringLiteral("%1 %2").arg(bluetooth.sentAt[1]).arg(firstWaitEnded)));
        BluetoothLink::setCurrent(nullptr);
    }

    void timeoutZeroTakesWhatHasArrived()
    {
        FakeBluetooth bluetooth;
        BluetoothLink::setCurrent(&bluetooth);
        Transporter* transporter = transporterFor(1);
        // With echo on, the reply is there by the time sendRequest() returns, so even a wait of 0
        // ms must find it.
        bluetooth.echo = true;
        const QByteArray frame = protocol::makeNoteFrame(3, 1);
        transporter->sendRequest(frame, never);
        QCOMPARE(transporter->getResponse(0, never), replyTo(frame, 1));
        bluetooth.echo = false;
        transporter->sendRequest(protocol::makeNoteFrame(3, 1), never);
        // The clock starts after sendRequest() because that call waits out the 300 ms spacing; the
        // 50 ms limit is for getResponse() alone.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(transporter->getResponse(0, never).isEmpty());
        QVERIFY(clock.elapsed() < 50);
        BluetoothLink::setCurrent(nullptr);
    }

    // Zippa matches replies on the sequence byte; motion replies with byte 3 = 0 are interim.
    void zippaMatching_data()
    {
        QTest::addColumn<bool>("motor");
        QTest::addColumn<QList<int>>("script");  // per read: sequence offset * 10 + byte 3
        QTest::addColumn<int>("expectedByte3");  // -1: no reply
        QTest::newRow("matching") << false << QList<int>{1} << 1;
        // Step 11 means sequence offset 1 with byte 3 = 1, step 2 means offset 0 with byte 3 = 2.
        // The first reply is passed over, so the result carries 2.
        QTest::newRow("other sequence, then matching") << false << QList<int>{11, 2} << 2;
        QTest::newRow("only other sequences") << false << QList<int>{11} << -1;
        QTest::newRow("motor interim then done") << true << QList<int>{0, 5} << 5;
        QTest::newRow("motor interim only") << true << QList<int>{0} << -1;
        // Byte 3 = 0 marks an interim reply only for getMotorResponse(); getResponse() takes the
        // same frame as final.
        QTest::newRow("plain reply with byte 3 = 0") << false << QList<int>{0} << 0;
    }
    void zippaMatching()
    {
        QFETCH(bool, motor);
        QFETCH(QList<int>, script);
        QFETCH(int, expectedByte3);
        FakeBluetooth bluetooth;
        BluetoothLink::setCurrent(&bluetooth);
        Transporter* transporter = transporterFor(11);
        const QByteArray frame = protocol::makeFirmwareInfoRequest();
        for (int step : script) {
            QByteArray reply = replyTo(frame, char(step % 10));
            // Step 11 adds 11 / 10 = 1 to the request's sequence and step 5 adds 0, so this reply
            // differs from the request's own in byte 18 or not at all.
            reply[18] = char(quint8(frame[18]) + step / 10);
            bluetooth.toRead << reply;
        }
        QElapsedTimer clock;
        clock.start();
        transporter->sendRequest(frame, never);
        const QByteArray reply = motor ? transporter->getMotorResponse(300, never) : transporter->getResponse(300, never);
        if (expectedByte3 < 0) {
            QVERIFY(reply.isEmpty());
            // A reply that is passed over must not cut the wait short: the whole 300 ms are spent
            // looking for the right one.
            QVERIFY(clock.elapsed() >= 300);
        } else {
            QCOMPARE(int(reply[3]), expectedByte3);
            QCOMPARE(reply[18], frame[18]);
        }
        BluetoothLink::setCurrent(nullptr);
    }

    // Every kind takes only the reply that carries the request's sequence byte;
    // variable frames carry none and take whatever comes.
    void repliesMatchTheSequence_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QList<int>>("replySequences");  // -1: a variable-frame reply
        QTest::addColumn<int>("expectedSequence");       // -2: no reply
        const QByteArray numbered = protocol::makeFirmwareInfoRequest();
        const int sequence = quint8(numbered[18]);
        const QByteArray unnumbered = protocol::finishFrame(protocol::makeFrame(protocol::CmdStopAll), false);
        QTest::newRow("own reply") << numbered << QList<int>{sequence} << sequence;
        // The term sequence % 125 + 1 gives a number from 1 to 125 that differs from the sequence
        // itself, for example 5 becomes 6 and 125 becomes 1.
        QTest::newRow("late reply first, then own") << numbered << QList<int>{sequence % 125 + 1, sequence} << sequence;
        QTest::newRow("only a late reply") << numbered << QList<int>{sequence % 125 + 1} << -2;
        // A frame finished without a number carries sequence 0. That is matched like any other
        // value: the reply with 5 is passed over and the one with 0 is taken.
        QTest::newRow("sequence 0 takes 0") << unnumbered << QList<int>{5, 0} << 0;
        QTest::newRow("variable frame takes any reply")
            << protocol::makeVarFrame(1, 209, QByteArray()) << QList<int>{-1} << -1;
    }
    void repliesMatchTheSequence()
    {
        QFETCH(QByteArray, request);
        QFETCH(QList<int>, replySequences);
        QFETCH(int, expectedSequence);
        FakeBluetooth bluetooth;
        BluetoothLink::setCurrent(&bluetooth);
        Transporter* transporter = transporterFor(1);
        transporter->sendRequest(request, never);
        for (int sequence : replySequences) {
            // A type-16 controller's answer to a GET of device 209: a typed float, id, port, line end.
            QByteArray reply = sequence < 0 ? QByteArray::fromHex("717a0400004842d1000d0a") : replyTo(request, 1);
            if (sequence >= 0) {
                reply[18] = char(sequence);
                // The frame has to be finished again, as its byte 18 changed after replyTo() had
                // completed it.
                reply = protocol::finishFrame(reply, false);
            }
            // The replies come in after the send but before getResponse() is called, so the
            // transporter has to keep them until the wait begins.
            emit bluetooth.received(reply);
        }
        const QByteArray reply = transporter->getResponse(100, never);
        if (expectedSequence == -2)
            QVERIFY(reply.isEmpty());
        else if (expectedSequence == -1)
            QCOMPARE(reply.size(), 11);
        else {
            QCOMPARE(reply.size(), 20);
            QCOMPARE(int(quint8(reply.at(18))), expectedSequence);
        }
        BluetoothLink::setCurrent(nullptr);
    }

    void cancelDuringPacingSendsNothing()
    {
        FakeBluetooth bluetooth;
        bluetooth.echo = true;
        BluetoothLink::setCurrent(&bluetooth);
        Transporter* transporter = transporterFor(1);
        transporter->sendRequest(protocol::makeNoteFrame(1, 1), never);
        transporter->getResponse(100, never);
        QElapsedTimer clock;
        // The echo ended the first exchange at once, so almost all of the 300 ms spacing is still
        // ahead when this clock starts. The cancel at 50 ms therefore falls into the spacing,
        // before the second frame goes out.
        clock.start();
        const Transporter::Cancel soon = [&clock] { return clock.elapsed() > 50; };
        transporter->sendRequest(protocol::makeNoteFrame(2, 1), soon);
        QVERIFY(transporter->getResponse(1000, soon).isEmpty());
        QCOMPARE(bluetooth.sent.size(), 1);
        // Under 250 ms means that neither the rest of the spacing nor the 1000 ms reply wait was
        // sat through.
        QVERIFY(clock.elapsed() < 250);
        BluetoothLink::setCurrent(nullptr);
    }

    // Serial: a reply in two chunks 5 ms apart is one reply; requests are at least 10 ms apart.
    void serialAssemblesChunks()
    {
        PtyPair pty;
        QVERIFY(pty.ok());
        QVERIFY(pty.openB());
        // The studio's side opens end a, while the test plays the controller on end b.
        QVERIFY(SerialPort::instance()->openPort(pty.a(), 380400, 3000));
        Transporter* transporter = transporterFor(19);
        QCOMPARE(transporter->kind(), int(Transporter::KindSerial));
        const QByteArray frame = protocol::makeFirmwareInfoRequest();
        const QByteArray reply = replyTo(frame, 7);
        // Plays the controller: it collects the 20 request bytes for up to about a second (200
        // rounds of 5 ms), then answers with 8 bytes and, 5 ms later, the other 12.
        QThread* peer = QThread::create([&] {
            QByteArray got;
            for (int i = 0; i < 200 && got.size() < 20; ++i) {
                got += pty.readB();
                QThread::msleep(5);
            }
            pty.writeB(reply.left(8));
            QThread::msleep(5);
            pty.writeB(reply.mid(8));
        });
        peer->start();
        transporter->sendRequest(frame, never);
        QCOMPARE(transporter->getResponse(2000, never), reply);
        QVERIFY(peer->wait(5000));
        delete peer;

        QElapsedTimer clock;
        clock.start();
        // Two sends with an empty wait between them: the second must be held back until the 10 ms
        // spacing has passed.
        transporter->sendRequest(frame, never);
        transporter->getResponse(0, never);
        transporter->sendRequest(frame, never);
        QVERIFY(clock.elapsed() >= 10);
        transporter->getResponse(0, never);
        SerialPort::instance()->closePort();
    }

    // Serial: a late reply and the awaited one in one chunk give the awaited one.
    void serialPicksItsOwnFrame()
    {
        PtyPair pty;
        QVERIFY(pty.ok());
        QVERIFY(pty.openB());
        QVERIFY(SerialPort::instance()->openPort(pty.a(), 380400, 3000));
        Transporter* transporter = transporterFor(19);
        const QByteArray frame = protocol::makeFirmwareInfoRequest();
        QByteArray stale = replyTo(frame, 9);
        // Gives the late reply a sequence that cannot equal the request's, then finishes the frame
        // again so that it is refused for its number alone.
        stale[18] = char(quint8(frame[18]) % 125 + 1);
        stale = protocol::finishFrame(stale, false);
        const QByteArray own = replyTo(frame, 7);
        QThread* peer = QThread::create([&] {
            QByteArray got;
            for (int i = 0; i < 200 && got.size() < 20; ++i) {
                got += pty.readB();
                QThread::msleep(5);
            }
            pty.writeB(stale + own);
        });
        peer->start();
        transporter->sendRequest(frame, never);
        QCOMPARE(transporter->getResponse(2000, never).toHex(), own.toHex());
        QVERIFY(peer->wait(5000));
        delete peer;
        SerialPort::instance()->closePort();
    }

    // The servo information reply fills bytes 3 to 18 with the positions of servos 1 to 8,
    // so its byte 18 is servo 8's high byte and not the request's sequence.
    void servoInfoReplyOverSerial()
    {
        PtyPair pty;
        QVERIFY(pty.ok());
        QVERIFY(pty.openB());
        QVERIFY(SerialPort::instance()->openPort(pty.a(), 380400, 3000));
        Transporter* transporter = transporterFor(19);
        // Servo 1 at 512, servo 3 at 300, every other id answering 0x00AC (none).
        const QByteArray reply = QByteArray::fromHex("717a65" "0002" "ac00" "2c01" "ac00" "ac00" "ac00" "ac00" "ac00" "63");
        QCOMPARE(reply.size(), 20);
        QThread* peer = QThread::create([&] {
            QByteArray got;
            for (int i = 0; i < 200 && got.size() < 20; ++i) {
                got += pty.readB();
                QThread::msleep(5);
            }
            pty.writeB(reply);
        });
        peer->start();
        // The reply below has 0 in byte 18, so a match on the sequence byte would be chance; for
        // this request the frame has to be accepted by other means.
        transporter->sendRequest(protocol::makeServoInfoRequest(), never);
        const QByteArray got = transporter->getResponse(2000, never);
        QVERIFY(peer->wait(5000));
        delete peer;
        SerialPort::instance()->closePort();
        // Compared only after the peer thread and the port are closed down, since a failing check
        // leaves the test at once.
        QCOMPARE(got.toHex(), reply.toHex());
        QMap<int, int> positions;
        protocol::parseServoInfo(got, positions);
        // The values are low byte first: 00 02 is 0x0200 = 512 and 2c 01 is 0x012C = 300. Servos
        // that answer 0x00AC are left out of the map.
        QCOMPARE(positions, (QMap<int, int>{{1, 512}, {3, 300}}));
    }

    void asyncTransporterReplies()
    {
        FakeBluetooth bluetooth;
        bluetooth.echo = true;
        BluetoothLink::setCurrent(&bluetooth);
        transporterFor(1);
        TransporterAsync* async = TransporterAsync::instance();
        QueuedSpy spy(async, &TransporterAsync::received);
        const QByteArray frame = protocol::makeServoInfoRequest();
        async->request(frame, 600);
        // The reply comes from another thread, so the check keeps the event loop running until the
        // signal has arrived.
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 5000);
        QCOMPARE(spy.first().first().toByteArray(), replyTo(frame, 1));
        BluetoothLink::setCurrent(nullptr);
    }

    // Last: ends the shared thread while an exchange waits for a reply that never comes.
    void asyncShutdownIsBounded()
    {
        FakeBluetooth bluetooth;
        BluetoothLink::setCurrent(&bluetooth);
        transporterFor(1);
        TransporterAsync* async = TransporterAsync::instance();
        async->request(protocol::makeServoInfoRequest(), 30000);
        // Shutdown is called only once the frame has gone out, so that the thread is truly inside
        // its 30 s wait. Ending in under 3 s shows that the wait is cut short.
        QTRY_COMPARE_WITH_TIMEOUT(bluetooth.sent.size(), 1, 5000);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(TransporterAsync::shutdown(5000));
        QVERIFY(clock.elapsed() < 3000);
        BluetoothLink::setCurrent(nullptr);
    }
};

// Runs the tests under a QCoreApplication, which gives them an event loop without a display.
QTEST_GUILESS_MAIN(TestTransport)
#include "tst_transport.moc"
