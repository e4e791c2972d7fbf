/*
 * Runs the controller link on one worker thread. sendCommand(), sendFile(), open() and close()
 * append jobs under m_jobLock, and run() executes them in order, so a command cannot slip between
 * the frames of a file transfer. Each exchange is a writeFrame() followed by readReply(), both
 * under m_ioLock; the reply is kept under m_inputLock, and m_replyLock lets request() sleep until
 * its own command is done. createInstance() has to come before instance() is of use, and
 * destroyInstance() ends the thread before the device is closed.
 */
#include "hidcommuncation.h"

#include "callresult.h"
#include "fallbackhiddevice.h"
#include "hidapidevice.h"
#include "hidpacket.h"
#include "localhiddevice.h"
#include "userfile.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRunnable>

#include <cstring>

namespace {

hidCommuncation* g_instance = nullptr;

constexpr int kReadTimeoutMs = 100;
constexpr int kReadRetries = 10;
constexpr int kEraseRetries = 20;
constexpr int kOpenCloseWaitMs = 1000;

}  // namespace

void hidCommuncation::createInstance(HidDevice* device)
{
    if (g_instance)
        return;
    // A simulated controller on this machine stands in when no USB controller opens.
    if (!device)
        device = new FallbackHidDevice(std::make_unique<HidApiDevice>(), std::make_unique<LocalHidDevice>());
    auto* worker = new hidCommuncation(device);
    worker->setObjectName(QStringLiteral("hidCommuncation"));
    worker->m_device->init();
    g_instance = worker;
    // Set before the thread starts, because run() leaves at once when it finds the flag false.
    worker->m_running = true;
    worker->start(QThread::InheritPriority);
}

void hidCommuncation::destroyInstance()
{
    hidCommuncation* worker = g_instance;
    if (!worker)
        return;
    {
        // Clearing the flag under the lock keeps the worker from missing the wake between its test
        // of m_running and its wait.
        QMutexLocker locker(&worker->m_jobLock);
        worker->m_running = false;
        worker->m_jobAvailable.wakeAll();
    }
    // The job in progress ends first; the destructor closes the device that job may still be
    // using.
    worker->wait();
    g_instance = nullptr;
    delete worker;
}

hidCommuncation* hidCommuncation::instance()
{
    return g_instance;
}

hidCommuncation::hidCommuncation(HidDevice* device) : m_device(device) {}

hidCommuncation::~hidCommuncation()
{
    // Jobs queued but not taken by run() when it stopped are freed here without being run.
    qDeleteAll(m_jobs);
    m_device->close();
    m_device->exit();
}

void hidCommuncation::queueJob(std::function<void()> job)
{
    QMutexLocker locker(&m_jobLock);
    m_jobs.append(QRunnable::create(std::move(job)));
    m_jobAvailable.wakeAll();
}

void hidCommuncation::run()
{
    for (;;) {
        QList<QRunnable*> taken;
        {
            QMutexLocker locker(&m_jobLock);
            while (m_running && m_jobs.isEmpty())
                m_jobAvailable.wait(&m_jobLock);
            if (!m_running)
                break;
            // Taking the whole batch frees the lock while the jobs run, so other threads can queue
            // more without waiting for device I/O.
            taken.swap(m_jobs);
        }
        for (QRunnable* job : taken) {
            bool running;
            {
                QMutexLocker locker(&m_jobLock);
                // Read again before each job: after a stop, the rest of the batch is deleted but
                // not run.
                running = m_running;
            }
            if (running)
                job->run();
            delete job;
        }
    }
}

bool hidCommuncation::open()
{
    // Do not call this from a job: the worker would wait for a job that only it can run. A wait
    // that gives up does not cancel the job, so the device may still open after false was
    // returned.
    auto result = CallResult::create();
    queueJob([this, result] {
        QMutexLocker locker(&m_ioLock);
        result->finish(m_device->open(HidPacket::kVendorId, HidPacket::kProductId));
    });
    bool opened = false;
    return result->wait(kOpenCloseWaitMs, &opened) && opened;
}

bool hidCommuncation::close()
{
    auto result = CallResult::create();
    queueJob([this, result] {
        QMutexLocker locker(&m_ioLock);
        m_device->close();
        result->finish(true);
    });
    return result->wait(kOpenCloseWaitMs, nullptr);
}

// Not under the I/O lock: a job may hold it through 11 reads, and these are asked from the GUI thread.
bool hidCommuncation::isDevicePresent()
{
    return m_device->isPresent(HidPacket::kVendorId, HidPacket::kProductId);
}

bool hidCommuncation::isConnected()
{
    return m_device->isPresent(HidPacket::kVendorId, HidPacket::kProductId) && m_device->isOpen();
}

// Takes m_ioLock itself, as do writeFrame() and readReply(). The mutex is not recursive, so jobs
// calling these must not hold it.
bool hidCommuncation::deviceUsable()
{
    QMutexLocker locker(&m_ioLock);
    return m_device->isPresent(HidPacket::kVendorId, HidPacket::kProductId) && m_device->isOpen();
}

void hidCommuncation::sendCommand(const unsigned char* payload, int length, bool notify, Callback callback,
                                  void* context)
{
    // A payload of the wrong size is dropped silently, and the callback is not called.
    if (length < 0 || length > HidPacket::kMaxPayload)
        return;
    // Copies the payload, so the caller may reuse its buffer as soon as this returns.
    const QByteArray bytes(reinterpret_cast<const char*>(payload), length);
    const QByteArray frame = HidPacket::commandFrame(HidPacket::nextCommandSequence(), bytes);
    queueJob([this, frame, notify, callback, context] { runCommand(frame, notify, callback, context); });
}

void hidCommuncation::runCommand(const QByteArray& frame, bool notify, const Callback& callback, void* context)
{
    // Without a device neither the callback nor the wake happens, so a waiting request() runs to
    // its timeout.
    if (!deviceUsable())
        return;
    writeFrame(frame);
    const bool read = readReply();
    if (read && notify)
        emit recvDataSignal();
    if (callback) {
        // The copy lets the callback run without m_inputLock, so it may call lastReport(). After a
        // failed read the reply is empty, since readReply() clears it first.
        QByteArray reply;
        {
            QMutexLocker locker(&m_inputLock);
            reply = m_lastReply;
        }
        callback(reply, context);
    }
    QMutexLocker locker(&m_replyLock);
    m_replyReady.wakeAll();
}

QByteArray hidCommuncation::request(const QByteArray& payload, int timeoutMs)
{
    if (payload.size() > HidPacket::kMaxPayload)
        return {};
    // The reply travels with this request's own command, so a command that
    // never ran or timed out cannot hand back an older command's reply.
    struct Slot {
        bool done = false;
        QByteArray reply;
    };
    // Shared with the callback, which may still run after this call has timed out and returned.
    auto slot = std::make_shared<Slot>();
    // Held from before the command is queued until wait() releases it, so the callback cannot
    // finish and wake before this thread is waiting.
    QMutexLocker locker(&m_replyLock);
    sendCommand(reinterpret_cast<const unsigned char*>(payload.constData()), payload.size(), true,
                [this, slot](const QByteArray& reply, void*) {
                    QMutexLocker replyLocker(&m_replyLock);
                    slot->done = true;
                    slot->reply = reply;
                },
                nullptr);
    // A timeout of -1 would mean waiting forever to QDeadlineTimer, so negative values become 0.
    QDeadlineTimer deadline(qMax(0, timeoutMs));
    // The wake is shared by all commands, so waking up does not prove that this request was the
    // one answered.
    while (!slot->done) {
        if (!m_replyReady.wait(&m_replyLock, deadline))
            break;
    }
    return slot->done ? slot->reply : QByteArray();
}

void hidCommuncation::lastReport(unsigned char* report)
{
    QMutexLocker locker(&m_inputLock);
    // The caller's buffer needs room for all 65 bytes. After a failed read this still gives the
    // last report that did arrive, unlike m_lastReply, which is emptied.
    std::memcpy(report, m_lastInput, sizeof m_lastInput);
}

bool hidCommuncation::writeFrame(const QByteArray& frame)
{
    QMutexLocker locker(&m_ioLock);
    if (!m_device->isOpen() || m_device->hasError())
        return false;
    const QByteArray report = HidPacket::outputReport(frame);
    return m_device->write(reinterpret_cast<const unsigned char*>(report.constData()), size_t(report.size())) != -1;
}

bool hidCommuncation::readReply()
{
    {
        QMutexLocker locker(&m_inputLock);
        m_lastReply.clear();
    }
    QMutexLocker locker(&m_ioLock);
    if (!m_device->isOpen() || m_device->hasError())
        return false;
    // Zeroed so that a short report leaves no stray bytes: after an 8-byte reply, the other 57
    // bytes of m_lastInput are 0.
    unsigned char buffer[HidPacket::kReportSize] = {};
    int result = m_device->readTimeout(buffer, sizeof buffer, kReadTimeoutMs);
    int retries = 0;
    // Timeouts and errors are both retried while the device is open and reports no error. Silence
    // costs 11 reads of 100 ms, about 1.1 s, with m_ioLock held.
    while (result <= 0 && retries < kReadRetries) {
        if (!m_device->isOpen() || m_device->hasError())
            break;
        ++retries;
        result = m_device->readTimeout(buffer, sizeof buffer, kReadTimeoutMs);
    }
    if (result <= 0) {
        qWarning() << "hid_read_timeout error " << retries;
        return false;
    }
    // m_inputLock is taken inside m_ioLock here; taking them in the reverse order elsewhere could
    // deadlock.
    QMutexLocker inputLocker(&m_inputLock);
    std::memcpy(m_lastInput, buffer, sizeof m_lastInput);
    m_lastReply = QByteArray(reinterpret_cast<const char*>(buffer), result);
    return true;
}

void hidCommuncation::sendFile(const QString& path, int fileType, int flag)
{
    queueJob([this, path, fileType, flag] {
        bool ok = false;
        if (!deviceUsable())
            qWarning() << " hid download file:: no device";
        else
            ok = runFile(path, fileType, flag);
        // Emitted for failures too, including a missing device, so a listener learns the end of
        // each transfer job that runs.
        emit sendFileCompleted(ok);
    });
}

bool hidCommuncation::runFile(const QString& path, int fileType, int flag)
{
    if (path.isEmpty())
        return false;
    QFile file;
    if (UserFile::open(path, file) != UserFile::Status::Ok)
        return false;
    const QString name = QFileInfo(path).fileName();
    const QByteArray start = HidPacket::startFrame(fileType, quint32(file.size()), flag, name);
    // Built only to test that the name fits before anything is sent; the end frame that goes out
    // is built later with its real sequence.
    const QByteArray end = HidPacket::endFrame(0, name);
    if (start.isEmpty() || end.isEmpty()) {
        qWarning() << "  hid download file:: name does not fit " << name;
        return false;
    }
    if (!writeFrame(start) || !readReply()) {
        qWarning() << "  hid download file:: error 1 ";
        return false;
    }
    // A second reply is awaited after the one to the start frame. It may take 21 calls of
    // readReply(), about 23 s of silence; if none comes, that is logged and the data is sent
    // anyway.
    bool erased = readReply();
    for (int attempt = 0; !erased && attempt < kEraseRetries; ++attempt)
        erased = readReply();
    if (!erased)
        qWarning() << " hid download file:: cannot read flash erase respones ";
    // The start frame carries 1 and the counter is raised before use, so data begins at 2. A
    // 100-byte file goes as chunks of 48, 48 and 4 bytes with sequences 2, 3 and 4, and the end
    // frame then carries 6.
    quint16 sequence = 1;
    for (;;) {
        const QByteArray chunk = file.read(HidPacket::kMaxFileChunk);
        if (chunk.isEmpty())
            break;
        ++sequence;
        // Each chunk must be answered before the next is sent; one failure ends the transfer
        // without an end frame.
        if (!writeFrame(HidPacket::dataFrame(sequence, chunk)) || !readReply()) {
            qWarning() << "  hid download file:: error 2 ";
            return false;
        }
    }
    file.close();
    if (!writeFrame(HidPacket::endFrame(quint16(sequence + 2), name)) || !readReply()) {
        qWarning() << "  hid download file:: error 3 ";
        return false;
    }
    qInfo() << " hid download file success ";
    return true;
}
