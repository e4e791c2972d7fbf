#pragma once

#include <QString>
#include <QStringList>

class bleCommThread;
struct ScriptBlock;

// How the model families turn block arguments into frame bytes. Number
// arguments are limited while still floating point, so NaN, infinities and
// huge values never reach an integer conversion (NaN counts as 0).
namespace primitives {

// Argument n cut toward zero, saturated to the int range.
int intArg(bleCommThread *p_thread, const ScriptBlock *p_block, int p_index);
// A value limited to lo..hi, then cut toward zero.
int limited(float p_value, int p_low, int p_high);
int limitedArg(bleCommThread *p_thread, const ScriptBlock *p_block, int p_index, int p_low, int p_high);
// A value limited to lo..hi in single precision.
float limitedFloat(float p_value, float p_low, float p_high);
// Encoder counts of a distance or turn move: degrees cut to whole degrees
// (saturating at the int range, NaN as 0), taken as a signed 16-bit value,
// times the factor, cut toward zero; the low 16 bits the frame carries.
int motionCounts(float p_degrees, double p_factor);
int turnCounts(float p_turns, double p_factor);
// The literal text of argument n; a nested reporter reads as empty text.
QString literalText(const ScriptBlock *p_block, int p_index);
// A hexadecimal LED row ("0x" prefix allowed); 0 when it is no number.
int hexRow(const QString &p_text);
// Comma-separated rows, empty parts kept.
QStringList patternRows(const QString &p_text);

}  // namespace primitives
