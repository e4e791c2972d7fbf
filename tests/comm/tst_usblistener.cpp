/*
 * Checks how USBListener turns plugged and pulled serial adapters into added and removed signals,
 * by both of its routes. One route feeds hand-built Windows device-change messages straight into
 * nativeEventFilter(); the other gives the listener a port list that the test alters while a
 * scanner thread polls it. The scanner compares each reading with the one before, so the first
 * reading is a baseline that raises no signal. The port list is shared between two threads, hence
 * its lock and its read counter, which tells the test that scans have really taken place.
 */
#include "devicebroadcast.h"
#include "portlistsource.h"
#include "portscanner.h"
#include "usblistener.h"

#include <QMutex>
#include <QtTest>

#include <vector>

namespace {

// A device-change message as the system would deliver it, with its broadcast.
struct Broadcast {
    // The words keep the header aligned. message.lParam points into this buffer, so the object has
    // to outlive every use of the message, and a copy would still point at the original's buffer.
    std::vector<uint32_t> storage;
    devicebroadcast::Message message{};

    Broadcast(uintptr_t event, uint32_t deviceType, const QString& name)
    {
        const int chars = name.size() + 1;
        // Three words of header plus the text rounded up to whole words. "COM7" with its
        // terminator is 5 characters or 10 bytes, so (10 + 3) / 4 = 3 words, 6 in all. The zero
        // fill supplies the terminator.
        storage.assign(3 + (chars * 2 + 3) / 4, 0);
        auto* header = reinterpret_cast<devicebroadcast::Header*>(storage.data());
        header->size = uint32_t(sizeof(devicebroadcast::Header) + chars * 2);
        header->deviceType = deviceType;
        auto* text = reinterpret_cast<char16_t*>(storage.data() + 3);
        for (int i = 0; i < name.size(); ++i)
            text[i] = name[i].unicode();
        message.message = devicebroadcast::kDeviceChange;
        message.wParam = event;
        message.lParam = reinterpret_cast<intptr_t>(storage.data());
    }
};

// A port list the test changes while the scanner reads it on its own thread.
class FakePortList : public PortListSource
{
public:
    explicit FakePortList(QStringList p_names) : m_names(std::move(p_names)) {}
    QStringList portNames() override
    {
        QMutexLocker locker(&m_lock);
        // Counted under the same lock as the list, so once the test sees a higher count, that
        // reading is complete.
        ++m_reads;
        return m_names;
    }
    void set(const QStringList& p_names)
    {
        QMutexLocker locker(&m_lock);
        m_names = p_names;
    }
    int reads()
    {
        QMutexLocker locker(&m_lock);
        return m_reads;
    }

private:
    QMutex m_lock;
    QStringList m_names;
    int m_reads = 0;
};

QStringList names(const QSignalSpy& p_spy)
{
    QStringList list;
    for (const QList<QVariant>& call : p_spy)
        list << call.first().toString();
    return list;
}

}  // namespace

class TestUsbListener : public QObject
{
    Q_OBJECT

private slots:
    void events_data()
    {
        QTest::addColumn<quintptr>("event");
        QTest::addColumn<uint>("deviceType");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("removed");
        QTest::newRow("port arrives") << quintptr(devicebroadcast::kDeviceArrival) << devicebroadcast::kDeviceTypePort
                                      << "COM7" << "";
        QTest::newRow("port removed") << quintptr(devicebroadcast::kDeviceRemoveComplete)
                                      << devicebroadcast::kDeviceTypePort << "" << "COM7";
        QTest::newRow("volume arrives") << quintptr(devicebroadcast::kDeviceArrival)
                                        << devicebroadcast::kDeviceTypeVolume << "" << "";
        QTest::newRow("interface arrives") << quintptr(devicebroadcast::kDeviceArrival)
                                           << devicebroadcast::kDeviceTypeInterface << "" << "";
        // Only a completed removal counts. A pending or merely requested one raises no signal.
        QTest::newRow("removal pending") << quintptr(devicebroadcast::kDeviceRemovePending)
                                         << devicebroadcast::kDeviceTypePort << "" << "";
        QTest::newRow("query remove") << quintptr(devicebroadcast::kDeviceQueryRemove)
                                      << devicebroadcast::kDeviceTypePort << "" << "";
    }
    void events()
    {
        QFETCH(quintptr, event);
        QFETCH(uint, deviceType);
        QFETCH(QString, added);
        QFETCH(QString, removed);
        QObject owner;
        USBListener* listener = USBListener::install(&owner);
        QCOMPARE(USBListener::instance(), listener);
        QSignalSpy addedSpy(listener, &USBListenerBase::added);
        QSignalSpy removedSpy(listener, &USBListenerBase::removed);
        Broadcast broadcast(event, deviceType, "COM7");
        long result = 0;
        // The filter must return false even for a message it has used, so that the event still
        // reaches its other receivers.
        QVERIFY(!listener->nativeEventFilter("windows_generic_MSG", &broadcast.message, &result));
        // An empty expectation stands for no signal at all, as an empty spy is read as an empty
        // string.
        QCOMPARE(addedSpy.isEmpty() ? QString() : addedSpy.first().first().toString(), added);
        QCOMPARE(removedSpy.isEmpty() ? QString() : removedSpy.first().first().toString(), removed);
        // Other platforms' events are never read as device broadcasts.
        QVERIFY(!listener->nativeEventFilter("xcb_generic_event_t", &broadcast.message, &result));
        // Still at most one signal after both calls, so the second one, with the other event type,
        // added nothing.
        QVERIFY(addedSpy.size() + removedSpy.size() <= 1);
    }

    // Without device-change messages the listener scans the port list: a plugged
    // adapter is announced once, a pulled one too, ports there from the start never.
    void scanRaisesArrivalAndRemoval()
    {
        QObject owner;
        USBListener* listener = USBListener::install(&owner);
        // The listener takes ownership, while this plain pointer stays behind to change the list;
        // it is good for as long as the listener keeps its scanner.
        auto* ports = new FakePortList({"ttyS0"});
        listener->scanPorts(std::unique_ptr<PortListSource>(ports), 10);
        QSignalSpy addedSpy(listener, &USBListenerBase::added);
        QSignalSpy removedSpy(listener, &USBListenerBase::removed);
        // Three readings are one baseline and at least two comparisons against it, enough to show
        // that ttyS0 is not announced.
        QTRY_VERIFY(ports->reads() >= 3);
        QVERIFY(addedSpy.isEmpty());
        QVERIFY(removedSpy.isEmpty());

        ports->set({"ttyS0", "ttyUSB0"});
        QTRY_COMPARE(names(addedSpy), QStringList{"ttyUSB0"});
        // Signals reach receivers on the GUI thread, as the device-change messages did.
        QObject::connect(listener, &USBListenerBase::removed, this,
                         [this] { QCOMPARE(QThread::currentThread(), thread()); });

        // Another adapter in place of the first: the old one goes before the new one comes.
        ports->set({"ttyS0", "ttyACM0"});
        QTRY_COMPARE(names(removedSpy), QStringList{"ttyUSB0"});
        QTRY_COMPARE(names(addedSpy), (QStringList{"ttyUSB0", "ttyACM0"}));

        ports->set({});
        // ttyS0 was there from the start and never announced as added, yet its removal is
        // announced like that of any other port.
        QTRY_COMPARE(names(removedSpy), (QStringList{"ttyUSB0", "ttyS0", "ttyACM0"}));
        const int reads = ports->reads();
        // Three further scans of the empty list must not repeat a removal.
        QTRY_VERIFY(ports->reads() >= reads + 3);
        QCOMPARE(addedSpy.size(), 2);
        QCOMPARE(removedSpy.size(), 3);
    }

    // The scanner thread ends promptly with its listener, however long its interval.
    void scannerStopsWithListener()
    {
        QElapsedTimer clock;
        clock.start();
        {
            PortScanner scanner(std::make_unique<FakePortList>(QStringList{"ttyUSB0"}), 60000);
            scanner.start();
            // Gives the thread time to enter its 60 s pause. Leaving the scope then destroys the
            // scanner, which has to wake the thread instead of waiting the pause out.
            QTest::qWait(50);
        }
        QVERIFY(clock.elapsed() < 2000);
    }
};

QTEST_GUILESS_MAIN(TestUsbListener)
#include "tst_usblistener.moc"
