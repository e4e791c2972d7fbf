/*
 * Delivers named events to the callbacks subscribed to them. The centre maps a name to an
 * ObserverList, which owns its observers; post looks the list up and runs the callbacks under that
 * list's mutex. The table mutex is released before any list mutex is taken, so a callback may post
 * or subscribe under another name.
 */
#include "notificationcenter.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace notification {

const QString sDeviceLeanEventId = QStringLiteral("com.DeviceEvent.DeviceLean");
const QString sDeviceShakeEventId = QStringLiteral("com.DeviceEvent.DeviceShake");
const QString sDeviceVolumeEventId = QStringLiteral("com.DeviceEvent.DeviceVolume");
const QString sServeInfoViewHideEventId = QStringLiteral("com.ServeInfoView.Hide");
const QString sPlayButtonStateEventId = QStringLiteral("com.PlayButtonState");
const QString sTakeHidePointEventId = QStringLiteral("com.HidePoint");

static NotificationCenter *s_center = nullptr;

Event::Event(const QString &p_name)
    : m_name(p_name)
{
}

Event::~Event() = default;

void Observer::remove()
{
    // Deletes this observer, so the handle must not be used afterwards.
    m_owner->remove(this);
}

ObserverList::~ObserverList()
{
    qDeleteAll(m_observers);
}

Observer *ObserverList::add(const Callback &p_callback)
{
    // The observer joins the list before its fields are filled; the mutex keeps deliver from
    // seeing it half built. The callback must not be empty, since deliver calls it untested.
    QMutexLocker locker(&m_mutex);
    auto *observer = new Observer();
    m_observers.append(observer);
    observer->m_owner = this;
    observer->m_callback = p_callback;
    return observer;
}

void ObserverList::remove(Observer *p_observer)
{
    QMutexLocker locker(&m_mutex);
    const int index = m_observers.indexOf(p_observer);
    if (index < 0)
        return;
    m_observers.removeAt(index);
    p_observer->m_callback = nullptr;
    delete p_observer;
}

void ObserverList::deliver(const Event &p_event)
{
    QMutexLocker locker(&m_mutex);
    for (Observer *observer : qAsConst(m_observers))
        observer->m_callback(p_event);
}

NotificationCenter::NotificationCenter(QObject *p_parent)
    : QObject(p_parent)
{
}

NotificationCenter *NotificationCenter::instance()
{
    if (!s_center) {
        s_center = new NotificationCenter(QCoreApplication::instance());
        // The centre dies with the application object; clearing the pointer lets a later call
        // create a new one.
        QObject::connect(s_center, &QObject::destroyed, [] { s_center = nullptr; });
    }
    return s_center;
}

QSharedPointer<ObserverList> NotificationCenter::list(const QString &p_name) const
{
    QMutexLocker locker(&m_tableMutex);
    // An unknown name gives a null pointer and adds no entry, so posting without observers leaves
    // names() unchanged.
    return m_observers.value(p_name);
}

Observer *NotificationCenter::addObserver(const QString &p_name, Callback p_callback)
{
    QSharedPointer<ObserverList> observers;
    {
        // Lookup and insertion share one lock, so two threads subscribing to a new name end up in
        // the same list.
        QMutexLocker locker(&m_tableMutex);
        observers = m_observers.value(p_name);
        if (!observers) {
            observers = QSharedPointer<ObserverList>::create();
            m_observers.insert(p_name, observers);
        }
    }
    // Done outside the table lock, because add waits for a running delivery of this name and would
    // otherwise hold up other names too.
    return observers->add(p_callback);
}

void NotificationCenter::removeObserver(Observer *p_observer)
{
    p_observer->remove();
}

void NotificationCenter::post(const Event &p_event)
{
    const QSharedPointer<ObserverList> observers = list(p_event.m_name);
    if (observers)
        observers->deliver(p_event);
}

QStringList NotificationCenter::names() const
{
    QMutexLocker locker(&m_tableMutex);
    return m_observers.keys();
}

} // namespace notification
