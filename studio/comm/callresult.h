#pragma once

#include <QMutex>
#include <QWaitCondition>

#include <memory>

// The outcome of one call handed to another thread. Each call gets its own, so
// a late answer to an abandoned call cannot be taken for the answer to a newer one.
class CallResult
{
public:
    using Ptr = std::shared_ptr<CallResult>;
    static Ptr create() { return std::make_shared<CallResult>(); }

    // Worker side: false when the caller has given up, so the work must be skipped or undone.
    bool finish(bool ok);
    bool abandoned() const;

    // Caller side: waits up to timeoutMs; on time-out the call is marked abandoned.
    // Returns whether the call finished in time; its result is in ok.
    bool wait(int timeoutMs, bool* ok);

private:
    mutable QMutex m_lock;
    QWaitCondition m_doneCondition;
    bool m_done = false;
    bool m_abandoned = false;
    bool m_ok = false;
};
