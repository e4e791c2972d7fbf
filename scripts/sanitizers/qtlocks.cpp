// Preloaded into ThreadSanitizer runs: Debian's Qt is not instrumented, so the sanitizer
// cannot see its locks and reports every access they guard as a race. Each wrapper calls
// the real Qt function and tells the sanitizer what it synchronised: a lock or a wait ends
// with an acquire on the lock's address, an unlock or a wake starts with a release; a
// thread's end is released when it emits finished() and acquired by a wait that saw it;
// a call or event posted to an object is released on the object and acquired when the
// object handles its next event.
// Only calls that cross a library boundary pass through here (Qt Core's own uses bind
// directly); the inline fast paths are atomics that the instrumented caller already shows.

#include <QCoreApplication>
#include <QThread>

#include <dlfcn.h>

#include <cstdint>

extern "C" {
void __tsan_acquire(void *p_addr) __attribute__((weak));
void __tsan_release(void *p_addr) __attribute__((weak));
}

namespace {

// QDeadlineTimer passed by value: two integer registers under the x86-64 ABI.
struct Deadline {
    std::int64_t t1;
    std::uint32_t t2;
    std::uint32_t type;
};

void acquire(void *p_addr)
{
    if (__tsan_acquire)
        __tsan_acquire(p_addr);
}

void release(void *p_addr)
{
    if (__tsan_release)
        __tsan_release(p_addr);
}

template <typename Fn>
Fn real(const char *p_symbol)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, p_symbol));
}

} // namespace

// The wrappers carry Qt's mangled names; the object is the first argument.
#define TF_QT(name, symbol) name __asm__(symbol)

extern "C" {

void TF_QT(tfMutexLock(void *self), "_ZN6QMutex4lockEv");
void tfMutexLock(void *self)
{
    static const auto fn = real<void (*)(void *)>("_ZN6QMutex4lockEv");
    fn(self);
    acquire(self);
}

bool TF_QT(tfMutexTryLock(void *self, int timeout), "_ZN6QMutex7tryLockEi");
bool tfMutexTryLock(void *self, int timeout)
{
    static const auto fn = real<bool (*)(void *, int)>("_ZN6QMutex7tryLockEi");
    const bool locked = fn(self, timeout);
    if (locked)
        acquire(self);
    return locked;
}

void TF_QT(tfMutexUnlock(void *self), "_ZN6QMutex6unlockEv");
void tfMutexUnlock(void *self)
{
    static const auto fn = real<void (*)(void *)>("_ZN6QMutex6unlockEv");
    release(self);
    fn(self);
}

// The contended paths of QBasicMutex's inline lock and unlock.
void TF_QT(tfBasicLockInternal(void *self), "_ZN11QBasicMutex12lockInternalEv");
void tfBasicLockInternal(void *self)
{
    static const auto fn = real<void (*)(void *)>("_ZN11QBasicMutex12lockInternalEv");
    fn(self);
    acquire(self);
}

bool TF_QT(tfBasicLockInternalFor(void *self, int timeout), "_ZN11QBasicMutex12lockInternalEi");
bool tfBasicLockInternalFor(void *self, int timeout)
{
    static const auto fn = real<bool (*)(void *, int)>("_ZN11QBasicMutex12lockInternalEi");
    const bool locked = fn(self, timeout);
    if (locked)
        acquire(self);
    return locked;
}

void TF_QT(tfBasicUnlockInternal(void *self), "_ZN11QBasicMutex14unlockInternalEv");
void tfBasicUnlockInternal(void *self)
{
    static const auto fn = real<void (*)(void *)>("_ZN11QBasicMutex14unlockInternalEv");
    release(self);
    fn(self);
}

// A wait gives the lock up and takes it back, and sees what the waker released.
bool TF_QT(tfWaitMutex(void *self, void *mutex, Deadline deadline),
           "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
bool tfWaitMutex(void *self, void *mutex, Deadline deadline)
{
    static const auto fn =
        real<bool (*)(void *, void *, Deadline)>("_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    release(mutex);
    const bool woken = fn(self, mutex, deadline);
    acquire(self);
    acquire(mutex);
    return woken;
}

bool TF_QT(tfWaitMutexMs(void *self, void *mutex, unsigned long time), "_ZN14QWaitCondition4waitEP6QMutexm");
bool tfWaitMutexMs(void *self, void *mutex, unsigned long time)
{
    static const auto fn = real<bool (*)(void *, void *, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    release(mutex);
    const bool woken = fn(self, mutex, time);
    acquire(self);
    acquire(mutex);
    return woken;
}

bool TF_QT(tfWaitLock(void *self, void *lock, Deadline deadline),
           "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
bool tfWaitLock(void *self, void *lock, Deadline deadline)
{
    static const auto fn =
        real<bool (*)(void *, void *, Deadline)>("_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    release(lock);
    const bool woken = fn(self, lock, deadline);
    acquire(self);
    acquire(lock);
    return woken;
}

bool TF_QT(tfWaitLockMs(void *self, void *lock, unsigned long time), "_ZN14QWaitCondition4waitEP14QReadWriteLockm");
bool tfWaitLockMs(void *self, void *lock, unsigned long time)
{
    static const auto fn =
        real<bool (*)(void *, void *, unsigned long)>("_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    release(lock);
    const bool woken = fn(self, lock, time);
    acquire(self);
    acquire(lock);
    return woken;
}

void TF_QT(tfWakeOne(void *self), "_ZN14QWaitCondition7wakeOneEv");
void tfWakeOne(void *self)
{
    static const auto fn = real<void (*)(void *)>("_ZN14QWaitCondition7wakeOneEv");
    release(self);
    fn(self);
}

void TF_QT(tfWakeAll(void *self), "_ZN14QWaitCondition7wakeAllEv");
void tfWakeAll(void *self)
{
    static const auto fn = real<void (*)(void *)>("_ZN14QWaitCondition7wakeAllEv");
    release(self);
    fn(self);
}

void TF_QT(tfLockForRead(void *self), "_ZN14QReadWriteLock11lockForReadEv");
void tfLockForRead(void *self)
{
    static const auto fn = real<void (*)(void *)>("_ZN14QReadWriteLock11lockForReadEv");
    fn(self);
    acquire(self);
}

void TF_QT(tfLockForWrite(void *self), "_ZN14QReadWriteLock12lockForWriteEv");
void tfLockForWrite(void *self)
{
    static const auto fn = real<void (*)(void *)>("_ZN14QReadWriteLock12lockForWriteEv");
    fn(self);
    acquire(self);
}

bool TF_QT(tfTryLockForRead(void *self), "_ZN14QReadWriteLock14tryLockForReadEv");
bool tfTryLockForRead(void *self)
{
    static const auto fn = real<bool (*)(void *)>("_ZN14QReadWriteLock14tryLockForReadEv");
    const bool locked = fn(self);
    if (locked)
        acquire(self);
    return locked;
}

bool TF_QT(tfTryLockForReadMs(void *self, int timeout), "_ZN14QReadWriteLock14tryLockForReadEi");
bool tfTryLockForReadMs(void *self, int timeout)
{
    static const auto fn = real<bool (*)(void *, int)>("_ZN14QReadWriteLock14tryLockForReadEi");
    const bool locked = fn(self, timeout);
    if (locked)
        acquire(self);
    return locked;
}

bool TF_QT(tfTryLockForWrite(void *self), "_ZN14QReadWriteLock15tryLockForWriteEv");
bool tfTryLockForWrite(void *self)
{
    static const auto fn = real<bool (*)(void *)>("_ZN14QReadWriteLock15tryLockForWriteEv");
    const bool locked = fn(self);
    if (locked)
        acquire(self);
    return locked;
}

bool TF_QT(tfTryLockForWriteMs(void *self, int timeout), "_ZN14QReadWriteLock15tryLockForWriteEi");
bool tfTryLockForWriteMs(void *self, int timeout)
{
    static const auto fn = real<bool (*)(void *, int)>("_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool locked = fn(self, timeout);
    if (locked)
        acquire(self);
    return locked;
}

void TF_QT(tfReadWriteUnlock(void *self), "_ZN14QReadWriteLock6unlockEv");
void tfReadWriteUnlock(void *self)
{
    static const auto fn = real<void (*)(void *)>("_ZN14QReadWriteLock6unlockEv");
    release(self);
    fn(self);
}

void TF_QT(tfThreadStart(QThread *self, QThread::Priority priority), "_ZN7QThread5startENS_8PriorityE");
void tfThreadStart(QThread *self, QThread::Priority priority)
{
    static const auto fn = real<void (*)(QThread *, QThread::Priority)>("_ZN7QThread5startENS_8PriorityE");
    // Direct: runs on the ending thread, after everything its run() did.
    QObject::connect(self, &QThread::finished, [self] { release(self); });
    fn(self, priority);
}

bool TF_QT(tfThreadWait(QThread *self, Deadline deadline), "_ZN7QThread4waitE14QDeadlineTimer");
bool tfThreadWait(QThread *self, Deadline deadline)
{
    static const auto fn = real<bool (*)(QThread *, Deadline)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = fn(self, deadline);
    if (ended)
        acquire(self);
    return ended;
}

bool TF_QT(tfThreadWaitMs(QThread *self, unsigned long time), "_ZN7QThread4waitEm");
bool tfThreadWaitMs(QThread *self, unsigned long time)
{
    static const auto fn = real<bool (*)(QThread *, unsigned long)>("_ZN7QThread4waitEm");
    const bool ended = fn(self, time);
    if (ended)
        acquire(self);
    return ended;
}

bool TF_QT(tfThreadIsFinished(const QThread *self), "_ZNK7QThread10isFinishedEv");
bool tfThreadIsFinished(const QThread *self)
{
    static const auto fn = real<bool (*)(const QThread *)>("_ZNK7QThread10isFinishedEv");
    const bool ended = fn(self);
    if (ended)
        acquire(const_cast<QThread *>(self));
    return ended;
}

bool TF_QT(tfInvokeMethodImpl(QObject *object, void *slot, Qt::ConnectionType type, void *ret),
           "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
bool tfInvokeMethodImpl(QObject *object, void *slot, Qt::ConnectionType type, void *ret)
{
    static const auto fn = real<bool (*)(QObject *, void *, Qt::ConnectionType, void *)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    release(object);
    const bool invoked = fn(object, slot, type, ret);
    acquire(object);
    return invoked;
}

void TF_QT(tfPostEvent(QObject *receiver, QEvent *event, int priority),
           "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
void tfPostEvent(QObject *receiver, QEvent *event, int priority)
{
    static const auto fn = real<void (*)(QObject *, QEvent *, int)>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    release(receiver);
    fn(receiver, event, priority);
}

// Reached through the vtables of our own classes, which bind to it at load time.
bool TF_QT(tfObjectEvent(QObject *self, QEvent *event), "_ZN7QObject5eventEP6QEvent");
bool tfObjectEvent(QObject *self, QEvent *event)
{
    static const auto fn = real<bool (*)(QObject *, QEvent *)>("_ZN7QObject5eventEP6QEvent");
    acquire(self);
    const bool handled = fn(self, event);
    release(self);
    return handled;
}

void TF_QT(tfSemAcquire(void *self, int n), "_ZN10QSemaphore7acquireEi");
void tfSemAcquire(void *self, int n)
{
    static const auto fn = real<void (*)(void *, int)>("_ZN10QSemaphore7acquireEi");
    fn(self, n);
    acquire(self);
}

bool TF_QT(tfSemTryAcquire(void *self, int n), "_ZN10QSemaphore10tryAcquireEi");
bool tfSemTryAcquire(void *self, int n)
{
    static const auto fn = real<bool (*)(void *, int)>("_ZN10QSemaphore10tryAcquireEi");
    const bool got = fn(self, n);
    if (got)
        acquire(self);
    return got;
}

bool TF_QT(tfSemTryAcquireMs(void *self, int n, int timeout), "_ZN10QSemaphore10tryAcquireEii");
bool tfSemTryAcquireMs(void *self, int n, int timeout)
{
    static const auto fn = real<bool (*)(void *, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    const bool got = fn(self, n, timeout);
    if (got)
        acquire(self);
    return got;
}

void TF_QT(tfSemRelease(void *self, int n), "_ZN10QSemaphore7releaseEi");
void tfSemRelease(void *self, int n)
{
    static const auto fn = real<void (*)(void *, int)>("_ZN10QSemaphore7releaseEi");
    release(self);
    fn(self, n);
}

} // extern "C"
