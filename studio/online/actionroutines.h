#pragma once

#include <QByteArray>
#include <QString>

class bleCommThread;
struct ScriptBlock;

// The motor, sound and light routines the action family shares with the
// models that register the same operations under their own ids.
namespace primitives {

// Where a model departs from the action family's own habits.
struct ActionStyle
{
    int portBase = 1;              // peripheral port = menu index + portBase
    int fixedPort = 0;             // non-zero: every peripheral port, whatever the block shows
    double countFactor = 2.4;      // encoder counts per degree
    unsigned int pauseMs = 0;      // pause on the script thread after each command
    bool fixedDrivePorts = false;  // the two-motor block drives ports 1 and 2
    unsigned int stopAllTimeoutMs = 0;
};

using ActionRoutine = double (*)(const ScriptBlock *, bleCommThread *, const ActionStyle &);

double primiMotor(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiStopMotor(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiStopMotorPort(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiReverseMotor(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiTwoMotors(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiTwoMotorsTime(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiMove(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiMoveTime(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiMoveDistance(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiMoveCycles(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiMoveDoubleCycles(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiStopMove(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiMotorDirection(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiMotorCycles(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiElectromagnet(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiSound(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiBuzzer(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiBuzzerNote(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiLedEmotion(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiLedEmotionOff(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiLedSymbol(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiLedSymbolRows(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiLedCustom(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiLedOff(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiLightRgb(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiLight9Color(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);
double primiLightOff(const ScriptBlock *p_block, bleCommThread *p_thread, const ActionStyle &p_style);

// The tune number of a buzzer key; 0 for a key not in the table.
int tuneNumber(const QString &p_key);
// Runs two motors for a time (seconds limited to 0..60, nothing under 5 ms), then
// stops them; true when the run took place.
bool timedRun(bleCommThread *p_thread, int p_portA, int p_powerA, int p_portB, int p_powerB, float p_seconds);
// Sends a motion frame and waits for the motion to end.
void sendMotion(bleCommThread *p_thread, const QByteArray &p_frame);

}  // namespace primitives
