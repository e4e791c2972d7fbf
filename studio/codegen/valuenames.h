/*
 * Maps a block's menu item to the constant name or number that the robot API uses for it. The
 * members are static and keep no state, so they can be called without an object. A key that its
 * table lacks raises no error: the call gives an empty string, a fixed fallback name or 0,
 * depending on the member.
 */
#pragma once

#include <QString>

namespace code_gen {

// The value helpers: menu items of the blocks mapped to the robot API's constant
// names and numbers, read from tables built once (valuetables.cpp). The generators
// take them in as their own names (CodeGen::portName ...).
class ValueNames
{
public:
    static QString portName(const QString &p_key);
    static QString servoName(const QString &p_key);
    static QString colorName(const QString &p_key);
    static QString colorNameD4(const QString &p_key);
    static QString emoticonName(const QString &p_key);
    static QString symbolName(const QString &p_key);
    static QString intersectionName(const QString &p_key);
    static QString keyName(const QString &p_key);
    static QString lineColorName(const QString &p_key);
    static QString rotationName(const QString &p_key);
    static QString directionName(const QString &p_key);
    static QString omniTurnName(const QString &p_key);
    static QString compareName(const QString &p_key);
    static QString emotionName(const QString &p_key);
    static QString gestureName(const QString &p_key);
    static QString colorIndex(const QString &p_key);
    static QString aiImageName(const QString &p_key);
    static QString aiVoiceName(const QString &p_key);
    static QString switchName(const QString &p_key);
    static QString turnName(const QString &p_key);

    // Returns 0 for an unknown item, which is also the code of k_images_apple, so 0 alone doesn't
    // prove a failed lookup.
    static int imageCode(const QString &p_item);
    static int buzzerSound(const QString &p_kind, const QString &p_item);
    // The three number variants differ in their menu bases; each has a name variant below that
    // looks up the number it returns.
    static int soundNumber(const QString &p_menu, const QString &p_item);
    static int soundNumberPiano7(const QString &p_menu, const QString &p_item);
    static int soundNumberPro(const QString &p_menu, const QString &p_item);
    static QString soundName(const QString &p_menu, const QString &p_item);
    static QString soundNamePiano7(const QString &p_menu, const QString &p_item);
    static QString soundNamePro(const QString &p_menu, const QString &p_item);
};

} // namespace code_gen
