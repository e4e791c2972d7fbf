#pragma once

#include "primitivetable.h"
#include "scriptblock.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QThread>
#include <QUuid>
#include <QVariant>

#include <array>
#include <atomic>
#include <climits>
#include <memory>
#include <utility>
#include <vector>

class ScriptProgram;
class Transporter;

namespace online {
// The definition among the procedures whose spec the call block names; null without one.
const ScriptBlock *procedureNamed(const QList<const ScriptBlock *> &p_procedures, const ScriptBlock *p_call);
}  // namespace online

// The interpreter thread of one online script: walks the snapshot blocks,
// performs control, variable and timer blocks itself and hands every other
// block to the primitive table. Requests go through the process-wide Transporter.
class bleCommThread : public QThread
{
    Q_OBJECT
public:
    // One procedure call: parameter values by parameter name. A frame pushed without
    // a name is named by its own random id, drawn when the name is first asked for.
    struct Frame
    {
        // One bound parameter. The name is the definition's, which the program keeps for
        // as long as the thread runs it; a "%b" value is 1 or 0.
        struct Local
        {
            const QString *name;
            float value;
            bool isBool;
        };
        QString m_name;
        mutable QUuid m_id;
        // Few entries, each name once: a flat list beats a map here.
        std::vector<Local> m_locals;

        QString name() const;
    };

    // Deeper procedure calls stop the script instead of exhausting the stack.
    static constexpr int kMaxCallDepth = 400;

    bleCommThread();
    ~bleCommThread() override;

    // Runs the hat of the program on this thread; the program stays alive as long as the thread.
    void startScript(std::shared_ptr<const ScriptProgram> p_program, const ScriptBlock *p_hat);
    // Gives the thread its program's procedures without starting it.
    void useProgram(std::shared_ptr<const ScriptProgram> p_program);
    // Sends the stop-all request on this thread after the pause, without a script;
    // its place on the link is taken at once, ahead of any later request.
    void startStopAll(unsigned int p_delayMs);

    static void resetGlobals();
    // The shared script variable, 0 when it has never been set.
    static float variable(const QString &p_name);

    // The operator blocks, which the thread evaluates itself.
    static constexpr int kFirstOperatorId = 500;
    static constexpr int kLastOperatorId = 519;
    // The procedure call and parameter reporter, rows of the primitive table; the thread
    // reads a parameter itself where the snapshot classified the reporter.
    static constexpr int kCallId = 1;
    static constexpr int kParameterId = 2;
    // Whether the thread performs the block itself (control, variables, timer, operators)
    // instead of handing it to the primitive table.
    static bool performsItself(int p_id);

    void stopAll();
    double execute(const ScriptBlock *p_block);
    void runBlocks(const ScriptBlock *p_first);
    // The value of an argument, by the kind the snapshot gave it: literals, variables and
    // operators here, the rest out of line.
    float evalItem(const ScriptArg &p_arg)
    {
        switch (p_arg.eval) {
        case ArgEval::Literal:
            return p_arg.literal;
        case ArgEval::Variable:
            return VariableStore::load(*p_arg.source);
        case ArgEval::Operator:
            return evalOperator(p_arg.block);
        default:
            return evalOther(p_arg);
        }
    }
    float argValue(const ScriptBlock *p_block, int p_index);
    bool argBool(const ScriptBlock *p_block, int p_index);
    QString argText(const ScriptBlock *p_block, int p_index);
    int menuIndex(const ScriptBlock *p_block, int p_index) const;
    float evalOperator(const ScriptBlock *p_block);
    static float mathFunction(int p_funId, double p_x);

    void sleepMs(unsigned int p_ms);
    void sendRequest(const QByteArray &p_frame);
    void sendBytes(const char *p_bytes, int p_length);
    QByteArray getResponse(unsigned int p_timeoutMs);
    QByteArray getMotorResponse(unsigned int p_timeoutMs);
    static quint8 checksum(const unsigned char *p_bytes, int p_length);

    void pushFrame(const QString &p_name)
    {
        if (m_depth == int(m_frames.size()))
            m_frames.emplace_back();
        Frame &frame = m_frames[size_t(m_depth)];
        ++m_depth;
        // A call frame is unnamed: the name of a reused frame is already empty.
        if (!p_name.isEmpty() || !frame.m_name.isEmpty())
            frame.m_name = p_name;
        frame.m_id = QUuid();
    }
    void popFrame()
    {
        if (m_depth == 0)
            return;
        --m_depth;
        // The values go now; the frame and its room stay for the next call.
        m_frames[size_t(m_depth)].m_locals.clear();
    }
    int callDepth() const { return m_depth; }
    QVariant localValue(const QString &p_name);
    // The same without a copy: null when the innermost frame has no such local.
    const Frame::Local *findLocal(const QString &p_name) const
    {
        if (m_depth == 0)
            return nullptr;
        for (const Frame::Local &local : m_frames[size_t(m_depth - 1)].m_locals) {
            if (online::sameText(*local.name, p_name))
                return &local;
        }
        return nullptr;
    }
    // A parameter reporter's value: the innermost call's, 0 outside any call, for a
    // parameter that was not bound, or once the script is stopping (as a performed block).
    float parameterValue(const ScriptBlock *p_reporter);
    // Binds a parameter in the innermost frame; p_name must live as long as the frame's call.
    void setLocal(const QString &p_name, float p_value, bool p_isBool)
    {
        if (m_depth == 0)
            return;
        auto &locals = m_frames[size_t(m_depth - 1)].m_locals;
        for (Frame::Local &local : locals) {
            if (online::sameText(*local.name, p_name)) {
                local.value = p_value;
                local.isBool = p_isBool;
                return;
            }
        }
        locals.push_back({&p_name, p_value, p_isBool});
    }
    // Stops this script and tells the user why.
    void abortScript(const QString &p_message);

    static float timerValue();
    static int resetTimer();

    const QList<const ScriptBlock *> &procedures() const { return m_procedures; }
    // The procedure definition a call block names (null without one), remembered from the
    // thread's earlier look-ups; a new program starts afresh.
    const ScriptBlock *definitionOf(const ScriptBlock *p_call)
    {
        DefinitionSlot &slot = m_definitionSlots[(quintptr(p_call) / sizeof(ScriptBlock)) % m_definitionSlots.size()];
        if (slot.call != p_call) {
            slot.call = p_call;
            slot.definition = online::procedureNamed(m_procedures, p_call);
        }
        return slot.definition;
    }
    // The primitive table's entry for the block id (null without one), remembered
    // from the thread's earlier look-ups; a new program starts afresh.
    const PrimitiveFn *primitive(int p_id)
    {
        PrimitiveSlot &slot = m_primitiveSlots[size_t(p_id) % m_primitiveSlots.size()];
        if (slot.id != p_id || !slot.function) {
            slot.id = p_id;
            slot.function = primitives::findPrimitive(p_id);
        }
        return slot.function;
    }
    // Cleared by a break block; loops that own a body set it back when they end.
    bool loopFlag() const { return m_loopFlag; }
    void setLoopFlag(bool p_flag) { m_loopFlag = p_flag; }
    // Milliseconds on this thread's clock.
    qint64 elapsedMs() const { return m_clock.isValid() ? m_clock.elapsed() : 0; }
    // A mirror of the canvas's stop request; any thread.
    void requestStop() { m_stopFlag.store(1, std::memory_order_release); }
    bool stopRequested() const { return m_stopFlag.load(std::memory_order_acquire) == 1; }
    // Where show-value and chart events go; set before the thread starts.
    void setEventTarget(QObject *p_target) { m_eventTarget = p_target; }
    QObject *eventTarget() const { return m_eventTarget; }

signals:
    // Emitted on the script thread; reaches GUI-thread receivers queued.
    void scriptAborted(const QString &p_message);

protected:
    void run() override;

private:
    bool runLoopBody(const ScriptBlock *p_body);
    void runBranch(const ScriptBlock *p_body);
    void performControl(const ScriptBlock *p_block);
    void waitSeconds(float p_seconds);
    void waitUntil(const ScriptBlock *p_block);
    // A set block, or a change block when Add.
    template <bool Add>
    void storeVariable(const ScriptBlock *p_block);
    float evalBlock(const ScriptBlock *p_block);
    // The arguments evalItem leaves: parameters, other reporters, empty arguments and
    // arguments made without the snapshot, which are told by their block on each evaluation.
    float evalOther(const ScriptArg &p_arg);
    float evalOperatorArgs(const ScriptBlock *p_block);
    double detectLine(const ScriptBlock *p_block);
    double deviceLean(const ScriptBlock *p_block);
    float conditionValue(const ScriptBlock *p_block);
    Transporter *takeExchange();

    const ScriptBlock *m_startBlock = nullptr;
    std::shared_ptr<const ScriptProgram> m_program;
    bool m_loopFlag = true;
    QByteArray m_lastResponse;
    // Frames below m_depth are the live calls; those above are kept for the next calls.
    std::vector<Frame> m_frames;
    int m_depth = 0;
    // A small cache of primitive table entries by block id; an id without entry is looked up again.
    struct PrimitiveSlot
    {
        int id = INT_MIN;
        const PrimitiveFn *function = nullptr;
    };
    std::array<PrimitiveSlot, 32> m_primitiveSlots{};
    struct DefinitionSlot
    {
        const ScriptBlock *call = nullptr;
        const ScriptBlock *definition = nullptr;
    };
    std::array<DefinitionSlot, 16> m_definitionSlots{};
    QList<const ScriptBlock *> m_procedures;
    std::atomic<int> m_stopFlag{0};
    QElapsedTimer m_clock;
    QObject *m_eventTarget = nullptr;
    bool m_stopAllOnly = false;
    Transporter *m_reserved = nullptr;
    quint64 m_reservedTurn = 0;
    Transporter *m_exchange = nullptr;
    unsigned int m_stopAllDelayMs = 0;
};
