#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <atomic>
#include <deque>

// The script variables shared by all interpreter threads: one atomic value per
// name. Names are resolved to slots once, when a run snapshot is built, so the
// scripts read and write without a lock or a name lookup. A slot never moves
// and is never dropped, so a snapshot's slots stay valid for the process.
class VariableStore
{
public:
    using Slot = std::atomic<float>;

    static VariableStore &shared();

    // The slot of the name, created at 0 on first use.
    Slot *slot(const QString &p_name);
    // The value by name, 0 when the name has no slot yet.
    float value(const QString &p_name) const;
    // Every variable back to 0; the slots stay where they are.
    void reset();

    static float load(const Slot &p_slot) { return p_slot.load(std::memory_order_acquire); }
    static void store(Slot &p_slot, float p_value) { p_slot.store(p_value, std::memory_order_release); }
    // One read-modify-write, as "change by" was under the old lock: no change from another thread is lost.
    static void add(Slot &p_slot, float p_value)
    {
        float current = p_slot.load(std::memory_order_relaxed);
        while (!p_slot.compare_exchange_weak(current, current + p_value, std::memory_order_acq_rel,
                                             std::memory_order_relaxed)) {
        }
    }

private:
    mutable QMutex m_mutex;
    QHash<QString, Slot *> m_byName;
    // A deque grown at the end keeps every element where it is.
    std::deque<Slot> m_slots;
};
