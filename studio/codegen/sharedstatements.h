#pragma once

#include "codeblock.h"

#include <QString>

#include <functional>

class CodeGen;

namespace code_gen {

// The statement helpers both languages share: blocks whose robot API call takes other
// arguments than the block's slots. Each checks its argument count, builds the new
// argument list and writes it with the generator's call form. Only CodeGen derives
// from it, so the helpers stay the generator's own (CodeGen::genMove ...).
class SharedStatements
{
public:
    // Sound and buzzer.
    QString genBeepPlay(const CodeArgs &p_args);
    QString genBeepTone(const CodeArgs &p_args);
    QString genPlaySound(const CodeArgs &p_args);
    QString genPlaySoundPro(const CodeArgs &p_args);
    QString genPlaySoundD4(const CodeArgs &p_args);
    // Lights, displays and outputs.
    QString genSetRgb(const CodeArgs &p_args);
    QString genSetRgbColor(const CodeArgs &p_args);
    QString genOffEmotion(const CodeArgs &p_args);
    QString genDisplayEmotion(const CodeArgs &p_args);
    QString genDisplaySymbol(const CodeArgs &p_args);
    QString genSetLight(const CodeArgs &p_args);
    QString genSetMagnet(const CodeArgs &p_args);
    QString genSetDigitalOutput(const CodeArgs &p_args);
    // Driving and motors.
    QString genMove(const CodeArgs &p_args);
    QString genMoveTime(const CodeArgs &p_args);
    QString genMoveD4(const CodeArgs &p_args);
    QString genMoveAngleD4(const CodeArgs &p_args);
    QString genMoveTimeD4(const CodeArgs &p_args);
    QString genMecanumWheelTurn(const CodeArgs &p_args);
    QString genOmniWheelTurn(const CodeArgs &p_args);
    QString genSetDualMotorD4(const CodeArgs &p_args);
    QString genSetDualMotorAngle(const CodeArgs &p_args);
    QString genSetDualMotorTime(const CodeArgs &p_args);
    QString genWait(const CodeArgs &p_args);
    // Line patrol and sensors.
    QString genPatrolIntegratedInit(const CodeArgs &p_args);
    QString genPatrolOmniIntegratedInit(const CodeArgs &p_args);
    QString genPatrolOmniSingleInit(const CodeArgs &p_args);
    QString genPatrolSingleInit(const CodeArgs &p_args);
    QString genStartMotorSensor(const CodeArgs &p_args);
    QString genSingleGrayscaleDetected(const CodeArgs &p_args);
    QString genProcedureCall(const CodeArgs &p_args);
    // Recognition results compared with a constant.
    QString genFaceRecognitionStart(const CodeArgs &p_args);
    QString genAiImageIs(const CodeArgs &p_args);
    QString genAiImageIs3(const CodeArgs &p_args);
    QString genAiVoiceIs(const CodeArgs &p_args);
    QString genEmotionIs(const CodeArgs &p_args);
    QString genGestureIs(const CodeArgs &p_args);

protected:
    // Only the generator builds one (as its base): generator() relies on it.
    SharedStatements() = default;

private:
    CodeGen &generator();
    QString callFromList(const char *p_name, const CodeArgs &p_args, int p_count,
                         const std::function<CodeList(const CodeArgs &)> &p_build);
    QString comparison(const CodeValue &p_value, const QString &p_constant);
};

} // namespace code_gen
