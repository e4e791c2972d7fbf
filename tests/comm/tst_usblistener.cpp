#include "devicebroadcast.h"
#include "usblistener.h"

#include <QtTest>

#include <vector>

namespace {

// A device-change message as the system would deliver it, with its broadcast.
struct Broadcast {
    std::vector<uint32_t> storage;
    devicebroadcast::Message message{};

    Broadcast(uintptr_t event, uint32_t deviceType, const QString& name)
    {
        const int chars = name.size() + 1;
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
        QVERIFY(!listener->nativeEventFilter("windows_generic_MSG", &broadcast.message, &result));
        QCOMPARE(addedSpy.isEmpty() ? QString() : addedSpy.first().first().toString(), added);
        QCOMPARE(removedSpy.isEmpty() ? QString() : removedSpy.first().first().toString(), removed);
        // Other platforms' events are never read as device broadcasts.
        QVERIFY(!listener->nativeEventFilter("xcb_generic_event_t", &broadcast.message, &result));
        QVERIFY(addedSpy.size() + removedSpy.size() <= 1);
    }
};

QTEST_GUILESS_MAIN(TestUsbListener)
#include "tst_usblistener.moc"
