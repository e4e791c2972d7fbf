#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <random>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

// Two pseudo-terminals with a faulty line between them: what one side writes
// reaches the other in chunks that may be dropped, cut short, doubled or held
// back, decided by a seeded generator. Order is kept, as on a real line.
class LossyProxy
{
public:
    struct Faults {
        int dropPercent = 0;       // a chunk vanishes
        int cutPercent = 0;        // a chunk loses its tail
        int doublePercent = 0;     // a chunk arrives twice in a row
        int delayPercent = 0;      // a chunk is held back for up to maxDelayMs
        int maxDelayMs = 0;
    };

    // With a receiver path, the receiver side is that terminal (a controller's port)
    // instead of a pseudo-terminal of our own.
    LossyProxy(unsigned seed, Faults toReceiver, Faults toSender, const QString& receiverPath = QString())
        : m_random(seed), m_faults{toReceiver, toSender}
    {
        m_ok = openPair(m_master[0], m_slave[0], m_names[0])
               && (receiverPath.isEmpty() ? openPair(m_master[1], m_slave[1], m_names[1])
                                          : openPort(receiverPath, m_master[1]));
        if (m_ok)
            m_thread = std::thread([this] { run(); });
    }
    ~LossyProxy()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        for (int i = 0; i < 2; ++i) {
            if (m_master[i] >= 0)
                ::close(m_master[i]);
            if (m_slave[i] >= 0)
                ::close(m_slave[i]);
        }
    }

    bool ok() const { return m_ok; }
    // The sender opens this one as its serial port...
    QString senderPort() const { return m_names[0]; }
    // ...and the receiver reads and writes this one.
    QString receiverPort() const { return m_names[1]; }
    int faultsApplied() const { return m_applied; }

private:
    struct Held {
        std::chrono::steady_clock::time_point due;
        QByteArray bytes;
    };

    static bool openPair(int& master, int& slave, QString& name)
    {
        char path[128] = {};
        if (::openpty(&master, &slave, path, nullptr, nullptr) != 0)
            return false;
        termios raw{};
        ::tcgetattr(slave, &raw);
        cfmakeraw(&raw);
        ::tcsetattr(slave, TCSANOW, &raw);
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        name = QString::fromLocal8Bit(path);
        return true;
    }

    static bool openPort(const QString& path, int& fd)
    {
        fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd < 0)
            return false;
        termios raw{};
        ::tcgetattr(fd, &raw);
        cfmakeraw(&raw);
        ::tcsetattr(fd, TCSANOW, &raw);
        return true;
    }

    // direction 0: sender to receiver; 1: receiver to sender.
    void pass(int direction, QByteArray chunk)
    {
        const Faults& faults = m_faults[direction];
        const auto roll = [this](int percent) { return percent > 0 && int(m_random() % 100) < percent; };
        if (roll(faults.dropPercent)) {
            ++m_applied;
            return;
        }
        if (chunk.size() > 1 && roll(faults.cutPercent)) {
            ++m_applied;
            chunk.truncate(1 + int(m_random() % unsigned(chunk.size() - 1)));
        }
        if (roll(faults.doublePercent)) {
            ++m_applied;
            chunk += chunk;
        }
        auto due = std::chrono::steady_clock::now();
        if (roll(faults.delayPercent)) {
            ++m_applied;
            due += std::chrono::milliseconds(m_random() % unsigned(faults.maxDelayMs + 1));
        }
        std::deque<Held>& queue = m_held[direction];
        if (!queue.empty() && queue.back().due > due)
            due = queue.back().due;
        queue.push_back({due, chunk});
    }

    void flush(int direction)
    {
        const int target = m_master[direction == 0 ? 1 : 0];
        std::deque<Held>& queue = m_held[direction];
        const auto now = std::chrono::steady_clock::now();
        while (!queue.empty() && queue.front().due <= now) {
            QByteArray& bytes = queue.front().bytes;
            const ssize_t written = ::write(target, bytes.constData(), size_t(bytes.size()));
            if (written < 0 && errno == EAGAIN)
                return;
            if (written > 0 && written < bytes.size()) {
                bytes.remove(0, int(written));
                return;
            }
            queue.pop_front();
        }
    }

    void run()
    {
        char buffer[4096];
        while (!m_stop) {
            pollfd fds[2] = {{m_master[0], POLLIN, 0}, {m_master[1], POLLIN, 0}};
            ::poll(fds, 2, 2);
            for (int direction = 0; direction < 2; ++direction) {
                if (fds[direction].revents & POLLIN) {
                    const ssize_t got = ::read(m_master[direction], buffer, sizeof buffer);
                    if (got > 0)
                        pass(direction, QByteArray(buffer, int(got)));
                }
                flush(direction);
            }
        }
    }

    std::mt19937 m_random;
    Faults m_faults[2];
    std::deque<Held> m_held[2];
    int m_master[2] = {-1, -1};
    int m_slave[2] = {-1, -1};
    QString m_names[2];
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_applied{0};
    std::thread m_thread;
    bool m_ok = false;
};
