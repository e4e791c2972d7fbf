/*
 * Binds the ids of sensor blocks to functions that ask the robot for a reading. Each row of
 * sensorRows() pairs ids that behave alike with one function, often made by a small factory that
 * captures its sub-command and limits. When a block runs, its function takes the port from the
 * first menu argument, queries through the script thread and returns a reading, a percentage, or
 * 1.0 or 0.0 for yes or no. The integrated gray blocks use a fixed port instead.
 */
#include "sensorprimis.h"

#include "blecommthread.h"
#include "framefunctions.h"
#include "primitivetable.h"
#include "protocol.h"
#include "scriptblock.h"

#include <QVector>

namespace primitives {

namespace {

constexpr int kIntegratedGrayPort = 5;

struct SensorRow
{
    QVector<int> ids;
    PrimitiveFn function;
};

// Menu positions count from 0 and ports from 1, so the first entry means port 1.
int portOf(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    return p_thread->menuIndex(p_block, 0) + 1;
}

// Gives the reading as a percentage of p_divisor: with 4000, a reading of 1000 gives 25.0. Nothing
// is cut off, so a reading above the divisor gives more than 100.
PrimitiveFn scaled(int p_subCommand, double p_divisor)
{
    // Captures by value, because the function lives on in the table after this call has returned.
    return [=](const ScriptBlock *p_block, bleCommThread *p_thread) {
        return queryRaw(p_thread, p_subCommand, portOf(p_block, p_thread)) / p_divisor * 100.0;
    };
}

PrimitiveFn raw(int p_subCommand)
{
    return [=](const ScriptBlock *p_block, bleCommThread *p_thread) {
        return double(queryRaw(p_thread, p_subCommand, portOf(p_block, p_thread)));
    };
}

// The limit itself does not count: with 2000, a reading of 2000 gives 0.0 and 2001 gives 1.0.
PrimitiveFn above(int p_subCommand, int p_limit)
{
    return [=](const ScriptBlock *p_block, bleCommThread *p_thread) {
        return queryRaw(p_thread, p_subCommand, portOf(p_block, p_thread)) > p_limit ? 1.0 : 0.0;
    };
}

// Strict like above(): with 1000, a reading of 999 gives 1.0 and 1000 gives 0.0.
PrimitiveFn below(int p_subCommand, int p_limit)
{
    return [=](const ScriptBlock *p_block, bleCommThread *p_thread) {
        return queryRaw(p_thread, p_subCommand, portOf(p_block, p_thread)) < p_limit ? 1.0 : 0.0;
    };
}

PrimitiveFn climate(int p_which)
{
    return [=](const ScriptBlock *p_block, bleCommThread *p_thread) {
        return readClimate(p_thread, portOf(p_block, p_thread), p_which);
    };
}

// Option 0 of argument 1 looks for a bright surface, any other for a dark one.
PrimitiveFn singleGray(int p_brightLimit, int p_darkLimit)
{
    return [=](const ScriptBlock *p_block, bleCommThread *p_thread) {
        const int option = p_thread->menuIndex(p_block, 1);
        const int value = queryRaw(p_thread, protocol::SubGray, portOf(p_block, p_thread));
        // Readings between the limits satisfy neither option: with 2000 and 800, a reading of 1500
        // gives 0.0 for both.
        return (option == 0 ? value > p_brightLimit : value < p_darkLimit) ? 1.0 : 0.0;
    };
}

PrimitiveFn onPort(double (*p_query)(bleCommThread *, int))
{
    return [=](const ScriptBlock *p_block, bleCommThread *p_thread) {
        return p_query(p_thread, portOf(p_block, p_thread));
    };
}

double integratedGrayValue(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const int probe = p_thread->menuIndex(p_block, 1);
    // A reading of 1250 gives 50.0.
    return readIntegratedGray(kIntegratedGrayPort, probe, p_thread) / 2500.0 * 100.0;
}

double integratedGrayDetect(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const int probe = p_thread->menuIndex(p_block, 1);
    const int option = p_thread->menuIndex(p_block, 2);
    const double value = readIntegratedGray(kIntegratedGrayPort, probe, p_thread);
    // Readings from 500 to 1500 give 0.0 for either option.
    return (option == 0 ? value > 1500 : value < 500) ? 1.0 : 0.0;
}

// Built once, on the first call. A sub-command can appear in several rows because the full scale
// differs between groups of ids: SubLight is divided by 4000 for id 200 but by 2048 for id 1044.
const QVector<SensorRow> &sensorRows()
{
    static const QVector<SensorRow> rows = {
        {{200, 1005, 1030}, scaled(protocol::SubLight, 4000)},
        {{1044, 1059}, scaled(protocol::SubLight, 2048)},
        {{201, 1006, 1031, 1045, 1060}, climate(1)},
        {{212, 1007, 1032, 1046, 1061}, climate(0)},
        {{202, 1008, 1028}, scaled(protocol::SubGray, 4000)},
        {{1041, 1056}, scaled(protocol::SubGray, 2500)},
        {{1018, 1027}, singleGray(2000, 800)},
        {{1040, 1055}, singleGray(1000, 400)},
        {{203, 1009, 1033}, scaled(protocol::SubFlame, 4000)},
        {{1047, 1062}, scaled(protocol::SubFlame, 2000)},
        {{204, 1010}, raw(protocol::SubVolume)},
        {{214, 1014, 1035}, scaled(protocol::SubVolume, 4000)},
        {{1049, 1064}, scaled(protocol::SubVolume, 2048)},
        {{205, 1001, 1025}, scaled(protocol::SubInfrared, 4000)},
        {{1038, 1053}, scaled(protocol::SubInfrared, 2048)},
        {{1019, 1024}, below(protocol::SubInfrared, 1000)},
        {{1037, 1052}, onPort(isInfraredObstacle)},
        {{206, 1002, 1023}, above(protocol::SubTouch, 2000)},
        {{1036, 1051}, onPort(isTouchPressed)},
        {{207, 1011, 1034}, above(protocol::SubMagnetic, 2000)},
        {{1048, 1063}, above(protocol::SubMagnetic, 1000)},
        {{211, 1013, 1029, 1042, 1057}, onPort(readUltrasonic)},
        {{1043, 1058}, onPort(isUltrasonicObstacle)},
        {{213, 1000}, integratedGrayValue},
        {{1017}, integratedGrayDetect},
        {{1050, 1065}, scaled(protocol::SubGray, 2048)},
    };
    return rows;
}

}  // namespace

SensorPrimis::SensorPrimis(QObject *p_parent) : Primitives(p_parent) {}

void SensorPrimis::registerPrimitives()
{
    for (const SensorRow &row : sensorRows()) {
        for (int id : row.ids)
            PrimitiveTable.insert(id, row.function);
    }
}

}  // namespace primitives
