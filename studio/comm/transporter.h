#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QWaitCondition>

#include <atomic>
#include <functional>

// Sends one command frame to the controller and waits for its reply. Callers are
// served one exchange at a time in the order they asked: the turn taken by
// sendRequest is released by the getResponse or getMotorResponse that follows it
// on the same thread.
class Transporter : public QObject
{
    Q_OBJECT
public:
    enum Kind { KindBrontel = 1, KindZippa = 2, KindSerial = 3, KindTcp = 4 };
    using Cancel = std::function<bool()>;

    // The transporter of the link the current controller uses, replaced when that changes.
    static Transporter* instance();
    // The kind instance() would choose now.
    static int currentKind();

    void sendRequest(const QByteArray& frame, const Cancel& cancel);
    // Holds a place in the queue now for a request that a thread sends later
    // with sendReserved; requests asked for after this one wait behind it.
    quint64 reserveTurn();
    void sendReserved(quint64 turn, const QByteArray& frame, const Cancel& cancel);
    // Gives back a reserved turn that will not be used.
    void abandonTurn(quint64 turn);
    // No exchange is in progress or queued.
    bool isIdle() const;
    virtual QByteArray getResponse(unsigned int timeoutMs, const Cancel& cancel);
    virtual QByteArray getMotorResponse(unsigned int timeoutMs, const Cancel& cancel);
    virtual void receive(const QByteArray& data);
    virtual void sendMessage(const QByteArray& frame) = 0;

    int kind() const { return m_kind; }
    int spacing() const { return m_spacing; }

protected:
    Transporter(int kind, int spacing);

    // Stores the reply to the pending request and ends the wait; called on the
    // link's thread. For a 20-byte command frame only a well-formed frame with
    // the request's sequence byte counts; anything else is a stale or broken reply.
    void storeReply(const QByteArray& data);
    // Stores whatever came, for a kind that matches replies in its own wait.
    void storeAnyReply(const QByteArray& data);
    // Waits again after a reply that did not match, unless a newer one has come meanwhile.
    void expectAnother(const QByteArray& seen);
    // Ends the wait with no reply (the link could not send).
    void failSend();
    QByteArray takeReply() const;
    bool isWaiting() const { return m_waiting.load(std::memory_order_acquire); }
    void setWaiting(bool waiting) { m_waiting.store(waiting, std::memory_order_release); }
    bool wasSent() const { return m_sent; }
    // Nanoseconds, so that waits never end a fraction of a millisecond early.
    qint64 now() const { return m_clock.nsecsElapsed(); }
    static qint64 toNs(qint64 milliseconds) { return milliseconds * 1000000; }
    // Polls every 1 ms until the reply arrived, the time-out passed or cancel() holds.
    void waitForReply(qint64 start, unsigned int timeoutMs, const Cancel& cancel) const;
    // Releases the exchange lock if this thread holds it.
    void endExchange();
    QByteArray waitSimple(unsigned int timeoutMs, const Cancel& cancel, const char* label);

private:
    void waitForTurn(quint64 turn);
    void nextTurn();
    void advanceLocked();
    void send(const QByteArray& frame, const Cancel& cancel);

    std::atomic<bool> m_waiting{false};
    QElapsedTimer m_clock;
    mutable QMutex m_replyLock;
    QByteArray m_reply;
    mutable QMutex m_turnLock;
    QWaitCondition m_turnChanged;
    quint64 m_nextTurn = 0;
    quint64 m_serving = 0;
    QSet<quint64> m_abandoned;
    std::atomic<Qt::HANDLE> m_owner{nullptr};
    // Byte 18 of the pending command frame; -1 when the request is no command frame.
    int m_expectedSequence = -1;
    // Byte 2 of the pending command frame; -1 when the request is no command frame.
    int m_expectedCommand = -1;
    qint64 m_lastSend = 0;  // ns on m_clock
    bool m_sent = false;
    int m_kind;
    int m_spacing;
};
