/*
 * Drives the SerialPort singleton through one end of a pseudo-terminal pair, while the test plays
 * the device at the other end with writeB and readB. The tests share that one object and Qt Test
 * runs them in the order they are declared, so the ones that get a port open close it again. Two
 * of them first put a sleep into the worker thread, let an open or a write run out of time behind
 * it, and then check that the given-up work has no later effect. The last test looks at the same
 * port through the CommChannelInstance facade.
 */
#include "commchannelinstance.h"
#include "commonhelper.h"
#include "ptypair.h"
#include "queuedspy.h"
#include "serialport.h"
#include "setting.h"

#include <QtTest>

namespace {

// Keeps the worker thread busy, as a slow open or a long TCP connect would.
void occupyWorker(int milliseconds)
{
    // The queued call returns at once and the sleep runs in the thread that the SerialPort object
    // belongs to, so work posted there afterwards waits behind it.
    QMetaObject::invokeMethod(SerialPort::instance(), [milliseconds] { QThread::msleep(milliseconds); },
                              Qt::QueuedConnection);
}

}  // namespace

class TestSerial : public QObject
{
    Q_OBJECT

private slots:
    // Must run first: nothing has been opened in this process yet.
    void writeWithoutPortFailsAtOnce()
    {
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!SerialPort::instance()->write(QByteArray(20, 'x'), 500));
        QVERIFY(clock.elapsed() < 100);
    }

    void openMissingPortFails()
    {
        QueuedSpy state(SerialPort::instance(), &SerialPort::connectStateChanged);
        // Has to stand before the call that logs; Qt Test also fails the test when the announced
        // warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("threadOpenPort failed"));
        QVERIFY(!SerialPort::instance()->openPort("/nonexistent/ttyTF0", 380400, 3000));
        QTRY_COMPARE(state.size(), 1);
        QCOMPARE(state.first().first().toBool(), false);
        // A port that failed to open keeps its name, unlike an open that ran out of time, which
        // leaves the name empty.
        QCOMPARE(SerialPort::portName(), QString("/nonexistent/ttyTF0"));
        QVERIFY(!SerialPort::instance()->write("x", 500));
    }

    void writeAndReopen()
    {
        PtyPair pty;
        QVERIFY(pty.ok());
        QVERIFY(pty.openB());
        SerialPort* port = SerialPort::instance();
        QVERIFY(port->openPort(pty.a(), 380400, 3000));
        QVERIFY(port->isOpen());
        QVERIFY(port->write(QByteArray(20, 'q'), 500));
        QByteArray got;
        // The macro evaluates its expression again on each try, so the bytes add up in got even
        // when they arrive in pieces.
        QTRY_COMPARE_WITH_TIMEOUT((got += pty.readB()).size(), 20, 3000);

        QueuedSpy received(port, &SerialPort::received);
        pty.writeB("hello");
        QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), 3000);
        QCOMPARE(received.first().first().toByteArray(), QByteArray("hello"));

        port->closePort();
        QVERIFY(!port->isOpen());
        QVERIFY(port->openPort(SerialPort::portName(), SerialPort::baudRate(), 500));
        QCOMPARE(SerialPort::baudRate(), 380400);
        QVERIFY(port->write("again", 500));
        got.clear();
        QTRY_COMPARE_WITH_TIMEOUT((got += pty.readB()), QByteArray("again"), 3000);
        port->closePort();
    }

    // An open that its caller gave up on must not open the port later.
    void abandonedOpenLeavesPortClosed()
    {
        PtyPair pty;
        QVERIFY(pty.ok());
        SerialPort* port = SerialPort::instance();
        occupyWorker(400);
        QueuedSpy state(port, &SerialPort::connectStateChanged);
        // The 50 ms run out while the worker still sleeps for 400. The 700 ms wait below then
        // outlasts that sleep, so an open still pending would have shown itself.
        QVERIFY(!port->openPort(pty.a(), 380400, 50));
        QCOMPARE(SerialPort::portName(), QString());
        QCOMPARE(SerialPort::baudRate(), 0);
        QTest::qWait(700);
        QVERIFY(!port->isOpen());
        QVERIFY(!port->write("late", 200));
        QCOMPARE(state.size(), 1);
        // A new open after that works normally.
        QVERIFY(port->openPort(pty.a(), 380400, 3000));
        port->closePort();
    }

    // A write that timed out must not reach the peer later.
    void abandonedWriteNeverGoesOut()
    {
        PtyPair pty;
        QVERIFY(pty.ok());
        QVERIFY(pty.openB());
        SerialPort* port = SerialPort::instance();
        QVERIFY(port->openPort(pty.a(), 380400, 3000));
        occupyWorker(400);
        QVERIFY(!port->write("stale", 50));
        // The 3000 ms cover what is left of the 400 ms sleep, so this write gets its turn after
        // the one that was given up.
        QVERIFY(port->write("fresh", 3000));
        QByteArray got;
        QTRY_COMPARE_WITH_TIMEOUT((got += pty.readB()), QByteArray("fresh"), 3000);
        QTest::qWait(100);
        QCOMPARE(got + pty.readB(), QByteArray("fresh"));
        port->closePort();
    }

    // The channel facade picks the link by controller type and keeps its listeners across a switch.
    void channelFollowsControllerType()
    {
        Setting::instance()->commTcp = false;
        CommonHelper::instance()->setControllerType(12, false);
        CommChannelInstance* facade = CommChannelInstance::instance();
        QCOMPARE(facade->currentKind(), int(CommChannelInstance::KindBluetooth));
        CommChannel* bluetooth = facade->currentChannel();
        QCOMPARE(CommChannelInstance::instance()->currentChannel(), bluetooth);
        QVERIFY(!facade->isConnected());
        QCOMPARE(facade->write("x"), qint64(-1));

        // Connected while Bluetooth is still the current channel; bytes from the serial port can
        // reach this spy only if the facade carries its listeners over.
        QueuedSpy received(facade, &CommChannel::received);
        CommonHelper::instance()->setControllerType(19, false);
        QCOMPARE(CommChannelInstance::instance()->currentKind(), int(CommChannelInstance::KindSerial));
        PtyPair pty;
        QVERIFY(pty.ok());
        QVERIFY(pty.openB());
        QVERIFY(SerialPort::instance()->openPort(pty.a(), 380400, 3000));
        QVERIFY(facade->isConnected());
        pty.writeB("from the port");
        QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), 3000);
        QCOMPARE(received.first().first().toByteArray(), QByteArray("from the port"));
        QCOMPARE(facade->write(QByteArray(20, 'w')), qint64(20));
        SerialPort::instance()->closePort();
        QVERIFY(!facade->isConnected());
    }
};

QTEST_GUILESS_MAIN(TestSerial)
#include "tst_serial.moc"
