/*
 * Plays the controller's end of a USB HID link in memory. write() checks a host report, records
 * its frame and passes it to handleFrame(), which runs commands on the ControllerSim or collects a
 * file, and queues the replies. readTimeout() hands those out, one report per call. One mutex
 * guards all of this state, so the host may read in one thread while another writes or unplugs the
 * device.
 */
#include "simhiddevice.h"

#include "controllersim.h"
#include "hidpacket.h"

#include <QDeadlineTimer>

#include <chrono>
#include <cstring>

namespace {
constexpr int kInputReportSize = 64;
// For this file type the flag byte of the start frame is passed to storeFile(); other types pass
// -1.
constexpr int kProgramFileType = 2;
}  // namespace

SimHidDevice::SimHidDevice(ControllerSim* controller) : m_controller(controller) {}

// Unplugging also closes the device and wakes a waiting reader, which then returns -1. Plugging it
// in again does not reopen it: the host must call open().
void SimHidDevice::setPresent(bool present)
{
    QMutexLocker locker(&m_lock);
    m_present = present;
    if (!present)
        m_open = false;
    m_inputReady.wakeAll();
}

// While off, frames are still checked and recorded, but neither carried out nor answered.
void SimHidDevice::setAnswering(bool answering)
{
    QMutexLocker locker(&m_lock);
    m_answering = answering;
}

void SimHidDevice::setEraseReply(bool send)
{
    QMutexLocker locker(&m_lock);
    m_eraseReply = send;
}

// A negative value means no cap. With a cap of 50, a read asking for 5000 ms waits at most 50.
void SimHidDevice::setReadWaitCap(int milliseconds)
{
    QMutexLocker locker(&m_lock);
    m_readWaitCap = milliseconds;
}

QList<QByteArray> SimHidDevice::frames() const
{
    QMutexLocker locker(&m_lock);
    return m_frames;
}

qint64 SimHidDevice::steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Entries match frames() by index, since write() appends to both lists under one lock.
QList<qint64> SimHidDevice::frameTimes() const
{
    QMutexLocker locker(&m_lock);
    return m_frameTimes;
}

int SimHidDevice::badReports() const
{
    QMutexLocker locker(&m_lock);
    return m_badReports;
}

QString SimHidDevice::lastStoredPath() const
{
    QMutexLocker locker(&m_lock);
    return m_lastStored;
}

bool SimHidDevice::isPresent(unsigned short vendorId, unsigned short productId)
{
    QMutexLocker locker(&m_lock);
    return m_present && vendorId == HidPacket::kVendorId && productId == HidPacket::kProductId;
}

bool SimHidDevice::open(unsigned short vendorId, unsigned short productId)
{
    QMutexLocker locker(&m_lock);
    m_open = m_present && vendorId == HidPacket::kVendorId && productId == HidPacket::kProductId;
    // Drops replies left from an earlier opening, which the new host would take for its own.
    m_input.clear();
    return m_open;
}

void SimHidDevice::close()
{
    QMutexLocker locker(&m_lock);
    m_open = false;
}

bool SimHidDevice::isOpen() const
{
    QMutexLocker locker(&m_lock);
    return m_open;
}

bool SimHidDevice::hasError()
{
    QMutexLocker locker(&m_lock);
    return !m_present;
}

int SimHidDevice::write(const unsigned char* data, std::size_t length)
{
    QMutexLocker locker(&m_lock);
    if (!m_open || !m_present)
        return -1;
    // A report is a zero byte, the frame and one closing byte, so 3 is the least length. Bad
    // reports are counted, yet the full length is returned: the host sees a good write and simply
    // gets no reply.
    if (length < 3 || length > std::size_t(HidPacket::kReportSize) || data[0] != 0) {
        ++m_badReports;
        return int(length);
    }
    const QByteArray frame(reinterpret_cast<const char*>(data + 1), int(length - 2));
    // Rebuilds the report from the frame and compares all of it, which also checks the closing
    // byte.
    if (HidPacket::outputReport(frame) != QByteArray(reinterpret_cast<const char*>(data), int(length))) {
        ++m_badReports;
        return int(length);
    }
    m_frames.append(frame);
    m_frameTimes.append(steadyMs());
    if (m_answering)
        handleFrame(frame);
    return int(length);
}

// Runs with m_lock held by write(). A frame is type, sequence (low byte first), length, body:
// sequence bytes 34 12 mean 0x1234, and the reply repeats them so the host can match it.
void SimHidDevice::handleFrame(const QByteArray& frame)
{
    if (frame.size() < 4)
        return;
    const auto type = static_cast<unsigned char>(frame[0]);
    const quint16 sequence = quint16(quint8(frame[1]) | quint8(frame[2]) << 8);
    const int length = quint8(frame[3]);
    const QByteArray body = frame.mid(4);
    if (body.size() != length && type != HidPacket::FrameStart) {
        ++m_badReports;
        return;
    }
    switch (type) {
    case HidPacket::FrameCommand:
        queueReply(0x02, sequence, m_controller->handleHidCommand(body));
        break;
    case HidPacket::FrameStart:
        if (frame.size() < 10)
            return;
        m_fileType = quint8(frame[4]);
        m_fileSize = quint32(quint8(frame[5])) | quint32(quint8(frame[6])) << 8 | quint32(quint8(frame[7])) << 16
                     | quint32(quint8(frame[8])) << 24;
        m_fileFlag = quint8(frame[9]);
        // The name starts at byte 10, six bytes into the body, hence length - 6.
        m_fileName = QString::fromUtf8(frame.mid(10, length - 6));
        m_fileData.clear();
        queueReply(0x02, sequence, QByteArray(1, char(type)));
        if (m_eraseReply)
            queueReply(0x02, sequence, QByteArray("\x0B\x01", 2));
        break;
    case HidPacket::FrameData:
        m_fileData.append(body);
        queueReply(0x02, sequence, QByteArray(1, char(type)));
        break;
    case HidPacket::FrameEnd: {
        // Only a file of exactly the announced size is stored. Otherwise the reply is a single 0
        // in place of the type, and m_lastStored keeps its old path.
        const bool complete = quint32(m_fileData.size()) == m_fileSize;
        if (complete) {
            m_lastStored = m_controller->storeFile(m_fileName, m_fileType == kProgramFileType ? m_fileFlag : -1,
                                                   m_fileData);
        }
        queueReply(0x02, sequence, QByteArray(1, char(complete ? type : 0)));
        break;
    }
    default:
        ++m_badReports;
        break;
    }
}

// An empty body means no reply. Others fill a 64-byte report padded with zeros: four header bytes
// and up to 60 of body, so a body of 100 is cut and byte 3 says 60.
void SimHidDevice::queueReply(unsigned char type, quint16 sequence, const QByteArray& body)
{
    if (body.isEmpty())
        return;
    QByteArray report(kInputReportSize, '\0');
    report[0] = char(type);
    report[1] = char(sequence & 0xFF);
    report[2] = char(sequence >> 8);
    report[3] = char(qMin(body.size(), kInputReportSize - 4));
    report.replace(4, qMin(body.size(), kInputReportSize - 4), body.left(kInputReportSize - 4));
    m_input.append(report);
    m_inputReady.wakeAll();
}

// Returns the bytes copied, 0 when the time ran out, or -1 when the device is closed or gone.
int SimHidDevice::readTimeout(unsigned char* data, std::size_t length, int milliseconds)
{
    QMutexLocker locker(&m_lock);
    if (!m_open || !m_present)
        return -1;
    const int wait = m_readWaitCap >= 0 ? qMin(milliseconds, m_readWaitCap) : milliseconds;
    // The deadline is fixed once, so repeated wake-ups do not lengthen the wait. A negative wait
    // becomes 0, because -1 would never expire.
    QDeadlineTimer deadline(qMax(0, wait));
    while (m_input.isEmpty() && m_open && m_present) {
        // Waiting releases the mutex, which is what lets write() queue a reply meanwhile.
        if (!m_inputReady.wait(&m_lock, deadline))
            break;
    }
    if (!m_open || !m_present)
        return -1;
    if (m_input.isEmpty())
        return 0;
    const QByteArray report = m_input.takeFirst();
    const int count = int(qMin<std::size_t>(length, std::size_t(report.size())));
    std::memcpy(data, report.constData(), std::size_t(count));
    return count;
}
