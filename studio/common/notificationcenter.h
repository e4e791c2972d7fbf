#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <functional>

namespace notification {

extern const QString sDeviceLeanEventId;
extern const QString sDeviceShakeEventId;
extern const QString sDeviceVolumeEventId;
extern const QString sServeInfoViewHideEventId;
extern const QString sPlayButtonStateEventId;
extern const QString sTakeHidePointEventId;

class ObserverList;

// A named event with its parameters, built on the poster's stack.
class Event
{
public:
    explicit Event(const QString &p_name);
    virtual ~Event();

    const QString m_name;
    QHash<QString, QVariant> m_params;
};

using Callback = std::function<void(const Event &)>;

// One subscription; the pointer is the subscriber's handle.
class Observer
{
public:
    void remove();

    ObserverList *m_owner = nullptr;
    Callback m_callback;
};

// The observers of one event name. Its mutex is held during delivery, so a
// callback must not post, subscribe or remove on its own name.
class ObserverList
{
public:
    ~ObserverList();

    Observer *add(const Callback &p_callback);
    void remove(Observer *p_observer);
    void deliver(const Event &p_event);

private:
    QList<Observer *> m_observers;
    QMutex m_mutex;
};

// Synchronous event bus: posting runs every observer of the name on the
// posting thread, in subscription order, and returns when all have run.
class NotificationCenter : public QObject
{
public:
    static NotificationCenter *instance();

    Observer *addObserver(const QString &p_name, Callback p_callback);
    void removeObserver(Observer *p_observer);
    void post(const Event &p_event);

    // Names that have a list, for checks; lists are never removed.
    QStringList names() const;

private:
    explicit NotificationCenter(QObject *p_parent);
    QSharedPointer<ObserverList> list(const QString &p_name) const;

    QMap<QString, QSharedPointer<ObserverList>> m_observers;
    // Guards the name table only; never held while callbacks run.
    mutable QMutex m_tableMutex;
};

} // namespace notification
