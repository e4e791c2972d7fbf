/*
 * Exercises the event bus that `NotificationCenter::instance()` hands out, on which callbacks
 * subscribe under a string name and `post` runs them before it returns. The test functions share
 * that one instance, and a name stays listed after its last observer has gone, so what one test
 * subscribes is visible to those that follow. For that reason the tests use separate event names
 * and remove their observers again. The early tests fix order, parameters and removal on one
 * thread; the last one repeats subscribing, posting and removing from several threads at once.
 */
#include "notificationcenter.h"

#include <QAtomicInt>
#include <QThread>
#include <QtTest>

using notification::Event;
using notification::NotificationCenter;
using notification::Observer;

class TestNotification : public QObject
{
    Q_OBJECT

private slots:
    void eventNames()
    {
        QCOMPARE(notification::sDeviceLeanEventId, QString("com.DeviceEvent.DeviceLean"));
        QCOMPARE(notification::sDeviceShakeEventId, QString("com.DeviceEvent.DeviceShake"));
        QCOMPARE(notification::sDeviceVolumeEventId, QString("com.DeviceEvent.DeviceVolume"));
        QCOMPARE(notification::sServeInfoViewHideEventId, QString("com.ServeInfoView.Hide"));
        QCOMPARE(notification::sPlayButtonStateEventId, QString("com.PlayButtonState"));
        QCOMPARE(notification::sTakeHidePointEventId, QString("com.HidePoint"));
        // As a child of the application object, the bus is destroyed by Qt's parent ownership, so
        // the application has to exist before the first call of `instance()`.
        QCOMPARE(NotificationCenter::instance()->parent(), QCoreApplication::instance());
        QCOMPARE(NotificationCenter::instance(), NotificationCenter::instance());
    }

    void unknownNameCreatesNothing()
    {
        NotificationCenter *bus = NotificationCenter::instance();
        // The list is compared with a snapshot, not with fixed names, because earlier tests may
        // have left names in the shared bus.
        const QStringList before = bus->names();
        bus->post(Event("com.Test.Nobody"));
        QCOMPARE(bus->names(), before);
    }

    void orderDuplicatesAndRemoval()
    {
        NotificationCenter *bus = NotificationCenter::instance();
        QStringList calls;
        // The same callable is registered twice below. The expected list holds its name twice, so
        // registrations are not merged and each has its own `Observer`.
        auto record = [&calls](const Event &p_event) { calls << p_event.m_name; };
        Observer *first = bus->addObserver("com.Test.Order", record);
        Observer *second = bus->addObserver("com.Test.Order", record);
        Observer *third = bus->addObserver("com.Test.Order", [&calls](const Event &) { calls << "third"; });
        bus->post(Event("com.Test.Order"));
        QCOMPARE(calls, QStringList({"com.Test.Order", "com.Test.Order", "third"}));

        calls.clear();
        // Both ways of unsubscribing are covered, through the bus and through the observer itself.
        // Removing `second` must leave `first` in place although their callbacks are identical.
        bus->removeObserver(second);
        third->remove();
        bus->post(Event("com.Test.Order"));
        QCOMPARE(calls, QStringList({"com.Test.Order"}));

        calls.clear();
        first->remove();
        bus->post(Event("com.Test.Order"));
        QVERIFY(calls.isEmpty());
        // Removing the last observer empties the calls but keeps the name, so `names()` can't be
        // used to tell whether somebody is still listening.
        QVERIFY(bus->names().contains("com.Test.Order"));
    }

    void paramsAndSynchronousWrites()
    {
        NotificationCenter *bus = NotificationCenter::instance();
        // Starts as true so that the first post, which carries no parameter, proves by turning it
        // false that the callback ran.
        bool checked = true;
        QPoint *written = nullptr;
        Observer *play = bus->addObserver(notification::sPlayButtonStateEventId,
                                          [&checked](const Event &p_event) {
                                              checked = p_event.m_params.value("checked").toBool();
                                          });
        // The event carries a raw address, which works only because delivery finishes inside
        // `post`: the poster's local `target` is still alive when the callback writes to it.
        Observer *point = bus->addObserver("com.Test.Point", [&written](const Event &p_event) {
            *static_cast<QPoint *>(p_event.m_params.value("target").value<void *>()) = QPoint(3, 4);
            written = static_cast<QPoint *>(p_event.m_params.value("target").value<void *>());
        });

        // An absent parameter reads as an invalid variant: false.
        bus->post(Event(notification::sPlayButtonStateEventId));
        QCOMPARE(checked, false);
        Event on(notification::sPlayButtonStateEventId);
        on.m_params.insert("checked", true);
        bus->post(on);
        QCOMPARE(checked, true);

        QPoint target;
        Event ask("com.Test.Point");
        ask.m_params.insert("target", QVariant::fromValue(static_cast<void *>(&target)));
        bus->post(ask);
        QCOMPARE(target, QPoint(3, 4));
        QCOMPARE(written, &target);
        play->remove();
        point->remove();
    }

    void subscribeOtherNameDuringDelivery()
    {
        NotificationCenter *bus = NotificationCenter::instance();
        int late = 0;
        Observer *added = nullptr;
        // The callback subscribes and posts while its own event is being delivered, so delivery
        // must tolerate re-entry; a plain mutex held around callbacks would deadlock here. The
        // `added` check limits the inner subscription to one, giving `late` 1 after the outer post
        // and 2 after the direct one.
        Observer *outer = bus->addObserver("com.Test.Outer", [&](const Event &) {
            if (!added)
                added = bus->addObserver("com.Test.Inner", [&late](const Event &) { ++late; });
            bus->post(Event("com.Test.Inner"));
        });
        bus->post(Event("com.Test.Outer"));
        QCOMPARE(late, 1);
        bus->post(Event("com.Test.Inner"));
        QCOMPARE(late, 2);
        outer->remove();
        added->remove();
    }

    // Interpreter threads subscribe, post and remove while another thread posts.
    void concurrentSubscribeAndPost()
    {
        NotificationCenter *bus = NotificationCenter::instance();
        const int threads = 8;
        const int rounds = 300;
        QAtomicInt lateCalls;
        QAtomicInt ownCalls;
        QAtomicInt stop;

        QThread *poster = QThread::create([&] {
            while (!stop.loadAcquire())
                bus->post(Event("com.Test.Shared"));
        });
        poster->start();

        QList<QThread *> workers;
        for (int t = 0; t < threads; ++t) {
            workers << QThread::create([&, t] {
                for (int i = 0; i < rounds; ++i) {
                    // Lives on the worker's stack for one round and is captured by reference, so a
                    // delivery from the poster thread after the round would touch a dead object.
                    // `removeObserver` must therefore wait for a callback already running.
                    struct State { QAtomicInt alive{1}; } state;
                    Observer *shared = bus->addObserver("com.Test.Shared", [&state, &lateCalls](const Event &) {
                        if (!state.alive.loadAcquire())
                            lateCalls.ref();
                    });
                    // A name unique to thread and round, so only this worker's post can reach
                    // `mine`.
                    const QString own = QString("com.Test.Own.%1.%2").arg(t).arg(i);
                    Observer *mine = bus->addObserver(own, [&ownCalls](const Event &) { ownCalls.ref(); });
                    bus->post(Event(own));
                    bus->removeObserver(shared);
                    // Once removal returns the callback never runs again.
                    state.alive.storeRelease(0);
                    mine->remove();
                }
            });
        }
        for (QThread *worker : workers)
            worker->start();
        for (QThread *worker : workers) {
            QVERIFY(worker->wait(60000));
            delete worker;
        }
        // Stopped only after the workers have finished, so the shared event is being posted during
        // their whole run.
        stop.storeRelease(1);
        QVERIFY(poster->wait(10000));
        delete poster;

        // 8 threads times 300 rounds gives 2400 calls: one for each post to a private name, none
        // lost or doubled.
        QCOMPARE(ownCalls.loadAcquire(), threads * rounds);
        QCOMPARE(lateCalls.loadAcquire(), 0);
        const QStringList names = bus->names();
        QVERIFY(names.contains("com.Test.Own.7.299"));
        QVERIFY(names.contains("com.Test.Shared"));
    }
};

QTEST_MAIN(TestNotification)
#include "tst_notification.moc"
