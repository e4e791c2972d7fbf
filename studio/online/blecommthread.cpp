/*
 * Runs one script on its own thread: startScript stores the program and hat block, run checks the
 * connection, and execute handles control, variable, timer and sensor blocks itself and passes
 * other ids to primitives::dispatch. Those routines come back here to read arguments, sleep and
 * exchange frames. Two flags steer the flow: a stop request ends loops, sleeps and block chains,
 * and m_loopFlag turned false carries a break up to its nearest loop. A request must be followed
 * by its response call on the same thread, as m_exchange links the two. Variables, the timer and
 * the tilt are shared by all scripts of the process.
 */
#include "blecommthread.h"

#include "commchannelinstance.h"
#include "commonhelper.h"
#include "notificationcenter.h"
#include "onlinemath.h"
#include "primitivetable.h"
#include "protocol.h"
#include "scriptprogram.h"
#include "transporter.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QTime>

#include <algorithm>
#include <mutex>

namespace {

// An id added here also needs a case in execute, for a control block one in performControl too,
// and an entry in kBuiltinIds. Without the case, execute passes the block to primitives::dispatch;
// without the entry, performsItself denies it.
enum BuiltinId {
    IdIf = 300,
    IdRepeat = 301,
    IdWhile = 302,
    IdForever = 303,
    IdBreak = 304,
    IdWait = 305,
    IdIfElse = 306,
    IdWaitUntil = 307,
    IdRepeatUntil = 308,
    IdReadVariable = 800,
    IdSetVariable = 801,
    IdChangeVariable = 802,
    IdTimer = 1003,
    IdResetTimer = 1004,
    IdLineDetection = 1319,
    IdDeviceLean = 1320,
};

// Every case of execute and performControl, and the variable read of evalBlock.
constexpr BuiltinId kBuiltinIds[] = {
    IdIf, IdRepeat, IdWhile, IdForever, IdBreak, IdWait, IdIfElse, IdWaitUntil, IdRepeatUntil,
    IdReadVariable, IdSetVariable, IdChangeVariable, IdTimer, IdResetTimer, IdLineDetection, IdDeviceLean,
};

// A set or change slot the snapshot did not resolve: found by its name.
Q_DECL_COLD_FUNCTION VariableStore::Slot *namedVariable(const ScriptArg &p_arg)
{
    return VariableStore::shared().slot(p_arg.value.toString());
}

// A change of a variable other scripts write too, out of line: its compare-and-swap loop
// would otherwise cost every store the registers it needs.
Q_NEVER_INLINE void sharedAdd(VariableStore::Slot &p_slot, float p_value)
{
    VariableStore::add(p_slot, p_value);
}

// One clock for the whole process, started on first use; initialising a local static is
// thread-safe, so two threads cannot both start it.
QElapsedTimer &processClock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

// Milliseconds on the process clock at the last reset. Until a reset it is 0, so the timer counts
// from the clock's start. Atomic because any script thread may reset it while another reads it.
std::atomic<qint64> g_timerStart{0};

// The latest device tilt of the lean notifications, for the lean reporter.
std::atomic<float> g_leanX{0.0f};
// Zero until the first notification, which lies between the two thresholds of deviceLean, so
// neither option is true before then.
std::atomic<float> g_leanY{0.0f};

// Called for every program a thread takes on, but the observer is added once per process; repeated
// observers would store the same values again.
void followDeviceLean()
{
    static std::once_flag once;
    std::call_once(once, [] {
        notification::NotificationCenter::instance()->addObserver(
            notification::sDeviceLeanEventId, [](const notification::Event &p_event) {
                g_leanX.store(p_event.m_params.value(QStringLiteral("x")).toFloat());
                g_leanY.store(p_event.m_params.value(QStringLiteral("y")).toFloat());
            });
    });
}

// A random version-4 id for a call frame. QUuid::createUuid reads the system's random
// source, far too slow for every call: each thread seeds its own small generator
// (splitmix64) from it once.
QUuid frameId()
{
    // Being thread-local, the state needs no lock, and threads start from different random seeds.
    thread_local quint64 state = QRandomGenerator::system()->generate64();
    const auto next = [] {
        quint64 z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    const quint64 high = next();
    const quint64 low = next();
    QUuid id;
    id.data1 = uint(high >> 32);
    id.data2 = ushort(high >> 16);
    // Only the low 12 random bits survive and the top four become 4: 0xABCD turns into 0x4BCD.
    id.data3 = ushort((high & 0x0FFF) | 0x4000);  // version 4: random
    // Byte order does not matter here, as all eight bytes are random.
    memcpy(id.data4, &low, sizeof id.data4);
    // The top two bits become binary 10 and the other six stay random: 0xFF turns into 0xBF.
    id.data4[0] = uchar((id.data4[0] & 0x3F) | 0x80);  // the DCE variant
    return id;
}

// Builds a short command by hand: two magic bytes, the command, two parameters, zeros, and the
// checksum in byte 19. The checksum must come last, since it covers the bytes filled in before it.
QByteArray handFrame(unsigned char p_command, unsigned char p_byte3, unsigned char p_byte4)
{
    QByteArray frame(protocol::kFrameSize, '\0');
    frame[0] = protocol::kMagic0;
    frame[1] = protocol::kMagic1;
    frame[2] = char(p_command);
    frame[3] = char(p_byte3);
    frame[4] = char(p_byte4);
    frame[19] = char(bleCommThread::checksum(reinterpret_cast<const unsigned char *>(frame.constData()),
                                             frame.size()));
    return frame;
}

}  // namespace

bleCommThread::bleCommThread()
{
    setObjectName(QStringLiteral("bleCommThread"));
    // Deep procedure recursion needs more stack than some platforms give a thread.
    setStackSize(16 * 1024 * 1024);
    m_clock.start();
    processClock();
}

// A turn still held here was never used by sendRequest, so it is given back rather than left
// reserved.
bleCommThread::~bleCommThread()
{
    if (m_reserved)
        m_reserved->abandonTurn(m_reservedTurn);
}

// Everything run() reads is set before start(). The hat is kept as a bare pointer, while m_program
// holds the program for as long as the thread object uses it. A null hat or program starts no
// thread.
void bleCommThread::startScript(std::shared_ptr<const ScriptProgram> p_program, const ScriptBlock *p_hat)
{
    if (!p_hat || !p_program)
        return;
    useProgram(std::move(p_program));
    m_startBlock = p_hat;
    // Started at high priority at once: a script that ends at once leaves no running thread to raise.
    start(QThread::HighPriority);
}

void bleCommThread::useProgram(std::shared_ptr<const ScriptProgram> p_program)
{
    m_program = std::move(p_program);
    m_procedures = m_program ? m_program->procedures() : QList<const ScriptBlock *>();
    // Both slot caches are emptied, so nothing remembered under an earlier program is used with
    // this one.
    m_primitiveSlots.fill(PrimitiveSlot());
    m_definitionSlots.fill(DefinitionSlot());
    followDeviceLean();
}

// Turns this object into a one-purpose thread: run() sees m_stopAllOnly, waits out the delay and
// calls stopAll, whose request uses the turn reserved here on the caller's thread.
void bleCommThread::startStopAll(unsigned int p_delayMs)
{
    // The place on the link is taken now: whatever is asked for later, a new
    // run's first frames included, goes out after the stop-all.
    m_reserved = Transporter::instance();
    m_reservedTurn = m_reserved->reserveTurn();
    m_stopAllOnly = true;
    m_stopAllDelayMs = p_delayMs;
    start(QThread::InheritPriority);
}

void bleCommThread::run()
{
    if (m_stopAllOnly) {
        // A stop request shortens this delay, but stopAll is called all the same.
        sleepMs(m_stopAllDelayMs);
        stopAll();
        return;
    }
    // The random block draws from this thread's own qrand() sequence.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(uint(QTime(0, 0).secsTo(QTime::currentTime())));
    QT_WARNING_POP
    // The stop flag is not cleared here: a stop requested before the thread got
    // going must still end it.
    if (!m_startBlock)
        return;
    if (!CommChannelInstance::instance()->isConnected())
        return;
    // Must be true before the first block, because runBlocks executes nothing while it is false.
    m_loopFlag = true;
    execute(m_startBlock);
}

void bleCommThread::resetGlobals()
{
    VariableStore::shared().reset();
    resetTimer();
}

float bleCommThread::variable(const QString &p_name)
{
    return VariableStore::shared().value(p_name);
}

// Controller type 16 takes a frame built by makeVarFrame; the others take the hand-made one. Both
// paths finish with getResponse(0), which also clears the link to the transporter in m_exchange.
void bleCommThread::stopAll()
{
    if (CommonHelper::instance()->controllerType() == 16) {
        sendRequest(protocol::makeVarFrame(2, 100, QByteArray(1, '\0'), 0));
        getResponse(0);
        return;
    }
    const QByteArray frame = handFrame(protocol::CmdStopAll, 0, 0);
    qInfo() << "stopAll" << frame.toHex();
    sendBytes(frame.constData(), frame.size());
    getResponse(0);
}

bool bleCommThread::performsItself(int p_id)
{
    if (p_id >= kFirstOperatorId && p_id <= kLastOperatorId)
        return true;
    return std::find(std::begin(kBuiltinIds), std::end(kBuiltinIds), p_id) != std::end(kBuiltinIds);
}

// The control blocks, out of execute: execute then keeps nothing across its calls.
void bleCommThread::performControl(const ScriptBlock *p_block)
{
    switch (p_block->id) {
    // A condition counts as true above 0.5; a block without arguments reads as 0 and skips its
    // body.
    case IdIf:
        if (conditionValue(p_block) > 0.5f)
            runBranch(p_block->subStack1);
        return;
    case IdIfElse:
        runBranch(conditionValue(p_block) > 0.5f ? p_block->subStack1 : p_block->subStack2);
        return;
    // The arguments are all evaluated in order and the last one is the count. This happens once,
    // before the first round, so a variable changed in the body does not alter the number of
    // rounds. A count of zero or less runs nothing.
    case IdRepeat: {
        float count = 0.0f;
        for (int index = 0; index < p_block->args.size(); ++index)
            count = argValue(p_block, index);
        const int rounds = online::truncToInt(count);
        for (int round = 0; round < rounds && !stopRequested(); ++round) {
            if (!runLoopBody(p_block->subStack1))
                break;
        }
        return;
    }
    case IdWhile:
        while (!stopRequested() && conditionValue(p_block) > 0.5f) {
            if (!runLoopBody(p_block->subStack1))
                break;
        }
        return;
    case IdRepeatUntil:
        // Written as a negated comparison, so an undefined (NaN) condition keeps looping, whereas
        // in IdWhile it ends the loop. At exactly 0.5 both loops end.
        while (!stopRequested() && !(conditionValue(p_block) >= 0.5f)) {
            if (!runLoopBody(p_block->subStack1))
                break;
        }
        return;
    case IdForever:
        while (!stopRequested()) {
            if (!m_loopFlag) {
                m_loopFlag = true;
                break;
            }
            if (!runLoopBody(p_block->subStack1))
                break;
        }
        return;
    // Only marks the break. In a loop holding "if (break, A), B", runBlocks leaves the if before
    // A, then runLoopBody sees the flag before B, sets it back to true and ends that loop alone.
    case IdBreak:
        m_loopFlag = false;
        return;
    case IdWait:
        if (!p_block->args.isEmpty())
            waitSeconds(argValue(p_block, 0));
        return;
    case IdWaitUntil:
        waitUntil(p_block);
        return;
    default:
        return;
    }
}

// Runs one block and does not follow its next pointer; runBlocks and runLoopBody walk the chain.
// The result matters for reporters, while control and variable blocks give 0.0. After a stop
// request every call returns at once, which lets nested calls unwind.
double bleCommThread::execute(const ScriptBlock *p_block)
{
    if (!p_block || stopRequested())
        return 0.0;
    switch (p_block->id) {
    case IdSetVariable:
        storeVariable<false>(p_block);
        return 0.0;
    case IdChangeVariable:
        storeVariable<true>(p_block);
        return 0.0;
    case IdIf:
    case IdIfElse:
    case IdRepeat:
    case IdWhile:
    case IdRepeatUntil:
    case IdForever:
    case IdBreak:
    case IdWait:
    case IdWaitUntil:
        performControl(p_block);
        return 0.0;
    case IdTimer:
        return timerValue();
    case IdResetTimer:
        return resetTimer();
    case IdLineDetection:
        return detectLine(p_block);
    case IdDeviceLean:
        return deviceLean(p_block);
    default:
        return primitives::dispatch(p_block, this);
    }
}

// Returns the raw value and leaves the threshold to the callers, since some test above 0.5 and
// others from 0.5 on.
float bleCommThread::conditionValue(const ScriptBlock *p_block)
{
    return p_block->args.isEmpty() ? 0.0f : evalItem(p_block->args.first());
}

// Leaves m_loopFlag false after a break, so that the loop around this chain still sees it.
void bleCommThread::runBlocks(const ScriptBlock *p_first)
{
    for (const ScriptBlock *block = p_first; block && m_loopFlag && !stopRequested(); block = block->next)
        execute(block);
}

void bleCommThread::runBranch(const ScriptBlock *p_body)
{
    runBlocks(p_body);
}

// False means a break was met and used up, so an outer loop goes on. True also comes back after a
// stop request; the callers' own loop conditions end the loop then.
bool bleCommThread::runLoopBody(const ScriptBlock *p_body)
{
    for (const ScriptBlock *block = p_body; block && !stopRequested(); block = block->next) {
        execute(block);
        if (!m_loopFlag) {
            m_loopFlag = true;
            return false;
        }
    }
    return true;
}

void bleCommThread::waitSeconds(float p_seconds)
{
    const double ms = double(p_seconds) * 1000.0;
    // A negative or undefined duration does not wait.
    if (!(ms >= 1.0))
        return;
    // The cap is needed because converting a double beyond the unsigned range is undefined. A wait
    // of 2.5 seconds gives 2500 ms.
    sleepMs(ms >= double(UINT_MAX) ? UINT_MAX : unsigned(ms));
}

// The condition is evaluated before the first sleep, so one that already holds costs no delay.
// After that it is evaluated afresh about every 10 ms, including any reporter inside it.
void bleCommThread::waitUntil(const ScriptBlock *p_block)
{
    while (!stopRequested()) {
        if (conditionValue(p_block) >= 0.5f)
            return;
        sleepMs(10);
    }
}

// The value is taken first: only the block is kept across its evaluation.
template <bool Add>
Q_NEVER_INLINE void bleCommThread::storeVariable(const ScriptBlock *p_block)
{
    // The first argument names the variable and must be a slot; otherwise nothing is evaluated or
    // stored.
    if (p_block->args.isEmpty() || !p_block->args.constData()[0].isSlot)
        return;
    const float value = p_block->args.size() > 1 ? evalItem(p_block->args.constData()[1]) : 0.0f;
    const ScriptArg &target = p_block->args.constData()[0];
    VariableStore::Slot *variable = target.variable ? target.variable : namedVariable(target);
    if (!Add)
        VariableStore::store(*variable, value);
    else if (target.soleWriter)
        VariableStore::store(*variable, VariableStore::load(*variable) + value);
    else
        sharedAdd(*variable, value);
}

double bleCommThread::detectLine(const ScriptBlock *p_block)
{
    const QByteArray frame = handFrame(protocol::CmdQuery, protocol::SubIntegratedGray, 5);
    sendBytes(frame.constData(), frame.size());
    const QByteArray reply = getResponse(600);
    // Without a reply to this query there is nothing to judge: no line.
    if (reply.size() < 4 || quint8(reply[3]) != protocol::SubIntegratedGray)
        return 0.0;
    const int probe = menuIndex(p_block, 0);
    // Read from m_lastResponse, which getResponse keeps at full frame size, because the reply
    // itself may have as few as 4 bytes. Option 0 takes the value at byte 7, other options the one
    // at byte 11.
    const int value = bytesToUInt16(m_lastResponse, probe == 0 ? 7 : 11);
    // The colour option is the last argument, however many the block has.
    const int option = menuIndex(p_block, p_block->args.size() - 1);
    // Values from 800 to 1500 satisfy neither option: 700 is true for option 0 only, 1600 for the
    // others only, and 1000 for none.
    return ((option == 0 && value < 800) || (option != 0 && value > 1500)) ? 1.0 : 0.0;
}

// Sends no query: it judges the latest notified y value. Option 0 is true from -3 downwards,
// option 1 from 3 upwards, and other options are false.
double bleCommThread::deviceLean(const ScriptBlock *p_block)
{
    qDebug() << "__detection_device_lean ";
    const int option = menuIndex(p_block, 0);
    qDebug() << "__detection_device_lean: " << option;
    const float y = g_leanY.load();
    if (option == 0)
        return y <= -3.0f ? 1.0 : 0.0;
    if (option == 1)
        return y >= 3.0f ? 1.0 : 0.0;
    return 0.0;
}

// Each call evaluates the argument again, and a nested block with it, so a routine should read a
// slot once and keep the value. An index out of range gives 0.
float bleCommThread::argValue(const ScriptBlock *p_block, int p_index)
{
    if (!p_block || p_index < 0 || p_index >= p_block->args.size())
        return 0.0f;
    return evalItem(p_block->args.at(p_index));
}

bool bleCommThread::argBool(const ScriptBlock *p_block, int p_index)
{
    return argValue(p_block, p_index) > 0.9f;
}

// A nested block's result is formatted with two decimals, so 3 becomes "3.00"; a plain slot gives
// its own text.
QString bleCommThread::argText(const ScriptBlock *p_block, int p_index)
{
    if (!p_block || p_index < 0 || p_index >= p_block->args.size())
        return QString();
    const ScriptArg &arg = p_block->args.at(p_index);
    if (arg.block)
        return QString::asprintf("%.2f", double(evalItem(arg)));
    return arg.isSlot ? arg.value.toString() : QString();
}

// Evaluates nothing. The -1 marks an argument that is absent or not a slot, so callers that add 1
// get 0.
int bleCommThread::menuIndex(const ScriptBlock *p_block, int p_index) const
{
    if (!p_block || p_index < 0 || p_index >= p_block->args.size())
        return -1;
    const ScriptArg &arg = p_block->args.at(p_index);
    return arg.isSlot ? arg.menuIndex : -1;
}

// Sleeps in slices of about 1 ms so that a stop request is noticed quickly. The clock decides the
// end, not the number of slices, because a slice may last longer than asked.
void bleCommThread::sleepMs(unsigned int p_ms)
{
    const qint64 start = m_clock.elapsed();
    while (!stopRequested() && m_clock.elapsed() - start < qint64(p_ms))
        QThread::msleep(1);
}

void bleCommThread::sendRequest(const QByteArray &p_frame)
{
    const Transporter::Cancel cancel = [this] { return stopRequested(); };
    if (Transporter *reserved = m_reserved) {
        // The reservation serves one request. Clearing it first sends later requests the normal
        // way and keeps the destructor from abandoning a used turn.
        m_reserved = nullptr;
        m_exchange = reserved;
        reserved->sendReserved(m_reservedTurn, p_frame, cancel);
        return;
    }
    m_exchange = Transporter::instance();
    m_exchange->sendRequest(p_frame, cancel);
}

Transporter *bleCommThread::takeExchange()
{
    // The reply is awaited on the transporter the request went to.
    Transporter *transporter = m_exchange ? m_exchange : Transporter::instance();
    m_exchange = nullptr;
    return transporter;
}

void bleCommThread::sendBytes(const char *p_bytes, int p_length)
{
    sendRequest(QByteArray(p_bytes, p_length));
}

// The reply is returned as received, while m_lastResponse gets a copy cut to the frame size. An
// empty reply leaves the earlier copy in place, so check the returned bytes before reading
// m_lastResponse.
QByteArray bleCommThread::getResponse(unsigned int p_timeoutMs)
{
    const QByteArray reply = takeExchange()->getResponse(p_timeoutMs, [this] { return stopRequested(); });
    if (!reply.isEmpty()) {
        m_lastResponse.resize(protocol::kFrameSize);
        const int count = qMin(reply.size(), protocol::kFrameSize);
        memcpy(m_lastResponse.data(), reply.constData(), size_t(count));
    }
    return reply;
}

// Unlike getResponse, this leaves m_lastResponse untouched.
QByteArray bleCommThread::getMotorResponse(unsigned int p_timeoutMs)
{
    return takeExchange()->getMotorResponse(p_timeoutMs, [this] { return stopRequested(); });
}

// Adds the bytes from index 2 up to the one before the last, modulo 256, and inverts the sum: 0x10
// and 0x05 add up to 0x15 and give 0xEA. The magic bytes and the checksum's own place stay out.
quint8 bleCommThread::checksum(const unsigned char *p_bytes, int p_length)
{
    quint8 sum = 0;
    for (int index = 2; index <= p_length - 2; ++index)
        sum = quint8(sum + p_bytes[index]);
    return quint8(~sum);
}

// A given name wins. Otherwise the id is drawn on first request and kept, so calls whose name is
// never asked for cost nothing and repeated requests agree.
QString bleCommThread::Frame::name() const
{
    if (!m_name.isEmpty())
        return m_name;
    // A version-4 id is never null: a null one has not been drawn for this call yet.
    if (m_id.isNull())
        m_id = frameId();
    return m_id.toString();
}

// The first definition with matching text wins if there are duplicates; null means there is none.
const ScriptBlock *online::procedureNamed(const QList<const ScriptBlock *> &p_procedures, const ScriptBlock *p_call)
{
    for (const ScriptBlock *definition : p_procedures) {
        if (online::sameText(definition->spec, p_call->spec))
            return definition;
    }
    return nullptr;
}

QVariant bleCommThread::localValue(const QString &p_name)
{
    // A parameter reporter outside any call reads nothing.
    const Frame::Local *local = findLocal(p_name);
    if (!local)
        return QVariant();
    return local->isBool ? QVariant(local->value != 0.0f) : QVariant(local->value);
}

// The stop is requested before the signal goes out, so a directly connected receiver already finds
// the script stopping. The function returns normally, and the script ends as its callers meet
// their stop checks.
void bleCommThread::abortScript(const QString &p_message)
{
    qWarning() << "bleCommThread::abortScript" << p_message;
    requestStop();
    emit scriptAborted(p_message);
}

// Seconds since the last reset: 12500 ms on the clock with a start of 10000 gives 2.5. The
// division is done in double and narrowed to float at the end.
float bleCommThread::timerValue()
{
    return float(double(processClock().elapsed() - g_timerStart.load()) / 1000.0);
}

// Moves the start mark and leaves the clock running, so the timer restarts for every script in the
// process.
int bleCommThread::resetTimer()
{
    g_timerStart.store(processClock().elapsed());
    return 0;
}
