/*
 * Converts block arguments into bounded numbers, encoder counts and LED row values without keeping
 * any state. Numbers are made finite before they become integers; text that cannot be read gives
 * an empty or zero result.
 */
#include "primiargs.h"

#include "blecommthread.h"
#include "onlinemath.h"
#include "scriptblock.h"

#include <QtGlobal>

#include <cmath>

namespace primitives {

int intArg(bleCommThread *p_thread, const ScriptBlock *p_block, int p_index)
{
    return online::truncToInt(p_thread->argValue(p_block, p_index));
}

float limitedFloat(float p_value, float p_low, float p_high)
{
    // The limits still apply afterwards, so NaN with a lower limit of 1 gives 1.
    if (std::isnan(p_value))
        p_value = 0.0f;
    return qBound(p_low, p_value, p_high);
}

int limited(float p_value, int p_low, int p_high)
{
    const double value = std::isnan(p_value) ? 0.0 : double(p_value);
    return int(qBound(double(p_low), value, double(p_high)));
}

int limitedArg(bleCommThread *p_thread, const ScriptBlock *p_block, int p_index, int p_low, int p_high)
{
    return limited(p_thread->argValue(p_block, p_index), p_low, p_high);
}

int motionCounts(float p_degrees, double p_factor)
{
    // The controller takes whole degrees as a signed 16-bit value, unclamped: 40000 wraps.
    const qint16 degrees = qint16(quint16(online::truncToInt(p_degrees) & 0xFFFF));
    // With a factor of 1, -90 degrees becomes 0xFFA6, its 16-bit two's complement form.
    return int(double(degrees) * p_factor) & 0xFFFF;
}

int turnCounts(float p_turns, double p_factor)
{
    const float turns = std::isnan(p_turns) ? 0.0f : p_turns;
    return motionCounts(turns * 360.0f, p_factor);
}

QString literalText(const ScriptBlock *p_block, int p_index)
{
    if (!p_block || p_index < 0 || p_index >= p_block->args.size())
        return QString();
    const ScriptArg &arg = p_block->args.at(p_index);
    if (arg.block || !arg.isSlot)
        return QString();
    return arg.value.toString();
}

int hexRow(const QString &p_text)
{
    bool ok = false;
    const uint value = p_text.trimmed().toUInt(&ok, 16);
    // Only the low byte is kept: "1FF" gives 0xFF.
    return ok ? int(value & 0xFF) : 0;
}

QStringList patternRows(const QString &p_text)
{
    // Empty parts hold their place: "FF,,3" gives three rows.
    return p_text.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

}  // namespace primitives
