/*
 * Runs the icon blocks through one table entry point. The run method maps a block id to a base id
 * and a port rule, and runBase then picks the behaviour, so mirrored blocks share the code of
 * their base. Move and motor blocks scale a direction by the speed level, one atomic value shared
 * by all script threads. Loops and waits run on the calling script thread and watch its stop
 * request; a break inside a loop body is signalled through the thread's loop flag.
 */
#include "horiprimis.h"

#include "blecommthread.h"
#include "framefunctions.h"
#include "patrolprimis.h"
#include "primitivetable.h"
#include "scriptblock.h"
#include "soundoutput.h"

#include <QUrl>

#include <atomic>
#include <cmath>

namespace primitives {

namespace {

// Atomic because several script threads may read and change it; a change reaches the motors only
// with the next motor command.
std::atomic<int> g_speedLevel{30};

// How a block finds the port it drives or reads.
enum class PortRule { OptionPlusOne, OptionPlusThree, AlwaysThree };

// The motion of a move block: the powers of port 1 and port 2 as multiples of the speed level.
struct Move
{
    // With the level at 60, {1, -1} sends 60 to port 1 and -60 to port 2.
    int a;
    int b;
};

// Menu indexes start at 0, so the first option means port 1 under OptionPlusOne and port 3 under
// OptionPlusThree. AlwaysThree does not read the menu.
int port(const ScriptBlock *p_block, bleCommThread *p_thread, int p_arg, PortRule p_rule)
{
    switch (p_rule) {
    case PortRule::OptionPlusOne: return p_thread->menuIndex(p_block, p_arg) + 1;
    case PortRule::OptionPlusThree: return p_thread->menuIndex(p_block, p_arg) + 3;
    case PortRule::AlwaysThree: return 3;
    }
    return 3;
}

// The argument as whole milliseconds, limited to a minute; 0 for anything unusable.
int milliseconds(const ScriptBlock *p_block, bleCommThread *p_thread, int p_arg)
{
    const float seconds = p_thread->argValue(p_block, p_arg);
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    if (!(seconds > 0.0f))
        return 0;
    // Limiting before the multiplication keeps infinity out of the int conversion: it becomes
    // 60000, while 0.25 gives 250.
    return int(std::fmin(seconds, 60.0f) * 1000.0f);
}

// Timed blocks shorter than this do nothing at all: no motor frame is sent and no wait is made.
constexpr int kShortestMs = 5;

void drive(bleCommThread *p_thread, Move p_move)
{
    // Loaded once, so both motors get the same level even if another script changes it meanwhile.
    const int s = g_speedLevel.load();
    setTwoMotors(p_thread, 1, p_move.a * s, 2, p_move.b * s);
}

void driveFor(const ScriptBlock *p_block, bleCommThread *p_thread, Move p_move)
{
    const int ms = milliseconds(p_block, p_thread, 0);
    if (ms < kShortestMs)
        return;
    drive(p_thread, p_move);
    p_thread->sleepMs(unsigned(ms));
    // Sent without looking at the stop request, so the motors are also told to stop when the
    // script is ending.
    setTwoMotors(p_thread, 1, 0, 2, 0);
}

// The untimed blocks keep their port menu in argument 0; in the timed ones argument 0 is the
// duration and the port menu is argument 1.
void turnMotor(const ScriptBlock *p_block, bleCommThread *p_thread, int p_direction, int p_portArg, PortRule p_rule)
{
    setMotor(p_thread, port(p_block, p_thread, p_portArg, p_rule), p_direction * g_speedLevel.load());
}

void turnMotorFor(const ScriptBlock *p_block, bleCommThread *p_thread, int p_direction, PortRule p_rule)
{
    const int ms = milliseconds(p_block, p_thread, 0);
    if (ms < kShortestMs)
        return;
    // Resolved once, so the frame that stops the motor names the same port as the one that started
    // it.
    const int motorPort = port(p_block, p_thread, 1, p_rule);
    setMotor(p_thread, motorPort, p_direction * g_speedLevel.load());
    p_thread->sleepMs(unsigned(ms));
    setMotor(p_thread, motorPort, 0);
}

// The body ran to its end: true; a break inside it: false, with the flag set back.
bool runBody(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    p_thread->runBlocks(p_block->subStack1);
    if (!p_thread->loopFlag()) {
        // Set back here so that a break ends only the innermost loop; left false, the enclosing
        // loop would end as well.
        p_thread->setLoopFlag(true);
        return false;
    }
    return true;
}

void repeatForever(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    while (!p_thread->stopRequested()) {
        if (!runBody(p_block, p_thread))
            return;
    }
}

void repeatCount(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const float count = p_thread->argValue(p_block, 0);
    // Limits the count before converting it: 2.9 gives 2 passes and positive infinity gives two
    // thousand million. NaN and negative infinity give 0, and a negative count makes no pass.
    const long long n = std::isfinite(count) ? (long long)std::trunc(std::fmax(std::fmin(count, 2e9f), -2e9f))
                                             : (count > 0 ? 2000000000LL : 0);
    for (long long i = 0; !p_thread->stopRequested() && i < n; ++i) {
        if (!runBody(p_block, p_thread))
            return;
    }
}

using Sensor = double (*)(bleCommThread *, int);

// Argument 0 chooses the state to wait for: true is met by a sensor result of 1, false by a result
// of 0.
bool sensorSays(const ScriptBlock *p_block, bleCommThread *p_thread, Sensor p_sensor, int p_port)
{
    const double value = p_sensor(p_thread, p_port);
    return p_thread->argBool(p_block, 0) ? value > 0.5 : value < 0.5;
}

// The body runs before the sensor is first asked, so it runs once even if the condition already
// holds. A break leaves without a query.
void repeatUntil(const ScriptBlock *p_block, bleCommThread *p_thread, Sensor p_sensor, PortRule p_rule)
{
    const int sensorPort = port(p_block, p_thread, 1, p_rule);
    while (!p_thread->stopRequested()) {
        if (!runBody(p_block, p_thread))
            return;
        if (sensorSays(p_block, p_thread, p_sensor, sensorPort))
            return;
    }
}

void waitUntil(const ScriptBlock *p_block, bleCommThread *p_thread, Sensor p_sensor, PortRule p_rule)
{
    const int sensorPort = port(p_block, p_thread, 1, p_rule);
    while (!p_thread->stopRequested()) {
        // Pauses before each query, the first included, so the loop does not spin without a rest.
        p_thread->sleepMs(1);
        if (sensorSays(p_block, p_thread, p_sensor, sensorPort))
            return;
    }
}

void wait(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const int ms = milliseconds(p_block, p_thread, 0);
    if (ms < kShortestMs)
        return;
    const qint64 start = p_thread->elapsedMs();
    // Sleeps in steps of 1 ms so that a stop request ends the wait early. The time comes from the
    // thread's clock, not from counting steps, since a sleep may last longer than asked.
    while (!p_thread->stopRequested() && p_thread->elapsedMs() - start <= ms)
        p_thread->sleepMs(1);
}

void playSound(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    online::SoundOutput *output = online::SoundOutput::installed();
    if (!output)
        return;
    output->play(QUrl(QStringLiteral("qrc:/audio_%1.wav").arg(p_thread->argText(p_block, 0))));
    // The callback lets a stop request cut the sound short; the stop call after it runs in either
    // case.
    output->waitForFinished(0, [p_thread] { return p_thread->stopRequested(); });
    output->stop();
}

void light(const ScriptBlock *p_block, bleCommThread *p_thread, PortRule p_rule)
{
    const int index = p_thread->menuIndex(p_block, 1);
    const QVector<QColor> &colors = HoriPrimis::lightColors();
    // An index outside the colour list gives black, the same as the list's last entry.
    const QColor color = index >= 0 && index < colors.size() ? colors.at(index) : QColor(0, 0, 0);
    setRgbLight(p_thread, port(p_block, p_thread, 0, p_rule), color.red(), color.green(), color.blue());
}

int speedArg(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const float speed = p_thread->argValue(p_block, 0);
    // Infinity would be undefined in the int conversion, so it is settled first: positive gives
    // 100, while negative infinity and NaN give 0. Finite values are cut toward zero, so 72.9
    // becomes 72, and the patrol functions apply their own limit later.
    if (!std::isfinite(speed))
        return speed > 0 ? 100 : 0;
    return int(std::trunc(std::fmax(std::fmin(speed, 1e6f), -1e6f)));
}

// The behaviour shared by a base block and its tn4 and tn7 mirrors.
void runBase(int p_baseId, const ScriptBlock *p_block, bleCommThread *p_thread, PortRule p_rule)
{
    switch (p_baseId) {
    case 2306:
        g_speedLevel.store(30);
        // This block runs the chain below it itself, after the level is back at 30, so every start
        // begins at the same speed.
        p_thread->runBlocks(p_block->next);
        break;
    // The four timed moves use the sign pairs of directionPowers 0 to 3 in the same order, and
    // 2312 to 2315 repeat them without a time limit.
    case 2307: driveFor(p_block, p_thread, {1, -1}); break;
    case 2308: driveFor(p_block, p_thread, {-1, 1}); break;
    case 2309: driveFor(p_block, p_thread, {-1, -1}); break;
    case 2310: driveFor(p_block, p_thread, {1, 1}); break;
    case 2311: {
        const int option = p_thread->menuIndex(p_block, 0);
        // Option 0 and any unexpected index fall back to 30.
        g_speedLevel.store(option == 1 ? 60 : option == 2 ? 90 : 30);
        break;
    }
    case 2312: drive(p_thread, {1, -1}); break;
    case 2313: drive(p_thread, {-1, 1}); break;
    case 2314: drive(p_thread, {-1, -1}); break;
    case 2315: drive(p_thread, {1, 1}); break;
    case 2316: setTwoMotors(p_thread, 1, 0, 2, 0); break;
    case 2317: turnMotor(p_block, p_thread, -1, 0, p_rule); break;
    case 2318: turnMotorFor(p_block, p_thread, -1, p_rule); break;
    case 2319: turnMotor(p_block, p_thread, 1, 0, p_rule); break;
    case 2320: turnMotorFor(p_block, p_thread, 1, p_rule); break;
    case 2321: setMotor(p_thread, port(p_block, p_thread, 0, p_rule), 0); break;
    case 2322: patrolInterroad_zippa(speedArg(p_block, p_thread), p_thread); break;
    case 2323: patrolTime_zippa(speedArg(p_block, p_thread), p_thread->argValue(p_block, 1), p_thread); break;
    case 2324: patrolTurnleft_zippa(speedArg(p_block, p_thread), p_thread); break;
    case 2325: patrolTurnright_zippa(speedArg(p_block, p_thread), p_thread); break;
    case 2326: repeatForever(p_block, p_thread); break;
    case 2327: repeatCount(p_block, p_thread); break;
    case 2328: repeatUntil(p_block, p_thread, isUltrasonicObstacle, p_rule); break;
    case 2329: waitUntil(p_block, p_thread, isUltrasonicObstacle, p_rule); break;
    case 2330: repeatUntil(p_block, p_thread, isTouchPressed, p_rule); break;
    case 2331: waitUntil(p_block, p_thread, isTouchPressed, p_rule); break;
    case 2332: wait(p_block, p_thread); break;
    case 2333:
    case 2334:
    case 2335: playSound(p_block, p_thread); break;
    // playNote counts notes and beats from 1, so the fourth beat option is passed as 4 and lasts
    // 1000 ms.
    case 2336: playNote(p_thread, p_thread->menuIndex(p_block, 0) + 1, p_thread->menuIndex(p_block, 1) + 1); break;
    case 2337: light(p_block, p_thread, p_rule); break;
    default: break;
    }
}

// The tn4 and tn7 rows: which base block each mirrors and how it finds its port.
struct Mirror
{
    int baseId;
    PortRule rule;
};

// Each range keeps the order of its base blocks, so the offset within the range carries over: 2340
// runs as 2319, and 2345 runs as 2330 with the port menu starting at 3. Base ids map to
// themselves. A new id must keep this order or get a branch of its own.
Mirror mirrorOf(int p_id)
{
    if (p_id >= 2338 && p_id <= 2342)
        return {2317 + (p_id - 2338), PortRule::OptionPlusOne};
    if (p_id >= 2343 && p_id <= 2346)
        return {2328 + (p_id - 2343), PortRule::OptionPlusThree};
    if (p_id == 2347)
        return {2337, PortRule::OptionPlusThree};
    if (p_id >= 2348 && p_id <= 2352)
        return {2317 + (p_id - 2348), PortRule::OptionPlusOne};
    if (p_id >= 2353 && p_id <= 2356)
        return {2328 + (p_id - 2353), PortRule::AlwaysThree};
    if (p_id == 2357)
        return {2337, PortRule::AlwaysThree};
    return {p_id, PortRule::OptionPlusOne};
}

}  // namespace

HoriPrimis::HoriPrimis(QObject *p_parent) : Primitives(p_parent) {}

void HoriPrimis::registerPrimitives()
{
    // The range includes both ends, and every id shares one function that tells them apart by the
    // block's id.
    for (int id = kFirstId; id <= kLastId; ++id)
        PrimitiveTable.insert(id, &HoriPrimis::run);
}

double HoriPrimis::run(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const Mirror mirror = mirrorOf(p_block->id);
    runBase(mirror.baseId, p_block, p_thread, mirror.rule);
    return 0.0;
}

int HoriPrimis::speedLevel()
{
    return g_speedLevel.load();
}

void HoriPrimis::setSpeedLevel(int p_level)
{
    g_speedLevel.store(p_level);
}

const QVector<QColor> &HoriPrimis::lightColors()
{
    // A function-local static: built once, safely against script threads arriving together.
    static const QVector<QColor> colors = {
        QColor(255, 255, 255), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(0, 0, 255), QColor(255, 255, 0),
        QColor(0, 255, 255),   QColor(255, 165, 0), QColor(255, 0, 255), QColor(0, 0, 0),
    };
    return colors;
}

}  // namespace primitives
