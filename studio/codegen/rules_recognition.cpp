/*
 * Registers the recognition blocks: starting a recognition is a statement, reading its result an
 * expression. The blocks that test a result against a named constant go to helpers, which build a
 * comparison instead of a call. Names are written into the program exactly as spelled here.
 */
#include "ruletable.h"

// Image, voice, face, gesture and emotion recognition.
void code_gen::addRecognitionRules(CodeGen::RuleTable &t)
{
    const Form E = Form::Expression;
    const Form S = Form::Statement;
    add(t, {608, 1105}, call("get_AI_image", 1, {port(0)}, E));
    add(t, {609}, helper(&CodeGen::genAiImageIs));
    // Has three slots, with the image name in the last; the rule above has two.
    add(t, {610, 1106}, helper(&CodeGen::genAiImageIs3));
    // Accepts any number of slots, so no block is dropped for its count.
    add(t, {611}, callAll("get_AI_voice", kAnyCount, E));
    add(t, {612}, helper(&CodeGen::genAiVoiceIs));
    add(t, {2200}, helper(&CodeGen::genFaceRecognitionStart));
    add(t, {2201}, call("pi_face_reco_strat", 1, {arg(0)}, S));
    add(t, {2202}, call("pi_face_reco_result", 0, {}, E));
    add(t, {2203}, call("pi_gesture_reco_strat", 1, {arg(0)}, S));
    add(t, {2204}, call("pi_gesture_reco_result", 0, {}, E));
    add(t, {2205}, helper(&CodeGen::genGestureIs));
    add(t, {2206}, call("pi_emotion_reco_strat", 1, {arg(0)}, S));
    add(t, {2207}, call("pi_emotion_reco_result", 0, {}, E));
    add(t, {2208}, helper(&CodeGen::genEmotionIs));
    add(t, {2209}, call("pi_close_window", 0, {}, S));
}
