/*
 * Holds the key-to-name and key-to-number tables and the ValueNames methods that read them. Most
 * text methods pass their key to lookup() with one table and, in some cases, a fallback. Sounds
 * take two steps: number() turns a menu and an item into a sound number, and the name methods look
 * that number up in soundNames() or soundNamesPro(). The base numbers, the word lists and the item
 * order in BlockMenuTable therefore have to agree; a change to one of them shifts names without
 * any error.
 */
#include "valuenames.h"

#include "blockcatalog.h"

#include "language.h"

#include <QHash>

// The constant tables that map stored block values to robot API names and numbers.
// Each is built once on first use (thread-safe static initialisation) and only read.

namespace {

using TextTable = QHash<QString, QString>;

// Both ends are included: numbered("P", 1, 12) maps "1" to "P1" and "12" to "P12". The keys are
// plain decimal text, so "01" finds nothing.
TextTable numbered(const char *p_prefix, int p_first, int p_last)
{
    TextTable table;
    for (int i = p_first; i <= p_last; ++i)
        table.insert(QString::number(i), QString::fromLatin1(p_prefix) + QString::number(i));
    return table;
}

// The word is shared by key and value, so this suits tables where just the prefix differs:
// "k_emoticon_" and "LED_emoji_" with "eye" map "k_emoticon_eye" to "LED_emoji_eye".
TextTable prefixed(const char *p_keyPrefix, const char *p_valuePrefix, const QStringList &p_words)
{
    TextTable table;
    for (const QString &word : p_words)
        table.insert(QString::fromLatin1(p_keyPrefix) + word, QString::fromLatin1(p_valuePrefix) + word);
    return table;
}

// A missing key yields p_default, which is a null string unless the caller gives one. Callers that
// must put some valid name into the generated code therefore pass their own fallback.
QString lookup(const TextTable &p_table, const QString &p_key, const QString &p_default = QString())
{
    const auto it = p_table.constFind(p_key);
    return it == p_table.constEnd() ? p_default : it.value();
}

const TextTable &portNames()
{
    static const TextTable table = numbered("P", 1, 12);
    return table;
}

const TextTable &servoNames()
{
    static const TextTable table = [] {
        // S1 to S18 come from the number range; the menu's "k_all" isn't a number and has to be
        // added by hand.
        TextTable t = numbered("S", 1, 18);
        t.insert(QStringLiteral("k_all"), QStringLiteral("S_ALL"));
        return t;
    }();
    return table;
}

// Keys are upper-case hex, and QHash compares case-sensitively, so callers convert the key first.
const TextTable &colorNames()
{
    static const TextTable table = {
        {"#FFFFFF", "color_white"}, {"#FFFF00", "color_yellow"}, {"#FF00FF", "color_purple"},
        {"#00FFFF", "color_cyan"}, {"#FF0000", "color_red"}, {"#00FF00", "color_green"},
        {"#0000FF", "color_blue"}, {"#000000", "color_black"},
    };
    return table;
}

const TextTable &colorNamesD4()
{
    static const TextTable table = [] {
        // A copy of the basic colours. QHash shares data until it is written to, so the insert
        // below detaches this copy and colorNames() keeps its eight entries.
        TextTable t = colorNames();
        t.insert(QStringLiteral("#FFA500"), QStringLiteral("color_orange"));
        return t;
    }();
    return table;
}

// Keyed by menu item, not by hex value as colorNames() is, and the numbers are kept as text
// because they go through the same lookup().
const TextTable &colorIndexes()
{
    static const TextTable table = {
        {"k_color_red", "0"}, {"k_color_orange", "1"}, {"k_color_yellow", "2"},
        {"k_color_green", "3"}, {"k_color_cyan", "4"}, {"k_color_blue", "5"},
        {"k_color_purple", "6"}, {"k_color_white", "7"}, {"k_color_black", "8"},
    };
    return table;
}

const TextTable &emoticonNames()
{
    static const TextTable table = prefixed("k_emoticon_", "LED_emoji_", {
        "eye", "smile", "sad", "naughty", "surprised", "flare", "tears", "avarice",
        "beckoning", "anger", "dizzy", "grim"});
    return table;
}

// Keys are positions counted from 1, so the order of the words is the data: a word put in the
// middle renumbers those behind it. The nine signs take 1 to 9, the digits 10 to 19, the letters
// 20 to 45 and the last eight words 46 to 53.
const TextTable &symbolNames()
{
    static const TextTable table = [] {
        QStringList words = {"question_mark", "exclamation", "dollar", "RMB", "equal", "plus",
                             "minus", "multiplied", "divided"};
        for (char c = '0'; c <= '9'; ++c)
            words.append(QString(QLatin1Char(c)));
        for (char c = 'A'; c <= 'Z'; ++c)
            words.append(QString(QLatin1Char(c)));
        words << "big_heart" << "little_heart" << "forward" << "backward" << "turnleft"
              << "turnright" << "GO" << "stop";
        TextTable t;
        // The + 1 turns the list index into the key: index 0 gives "1" for
        // LED_symbol_question_mark, and index 19 gives "20" for LED_symbol_A.
        for (int i = 0; i < words.size(); ++i)
            t.insert(QString::number(i + 1), QStringLiteral("LED_symbol_") + words.at(i));
        return t;
    }();
    return table;
}

const TextTable &intersectionNames()
{
    static const TextTable table = {
        {"k_left", "intersection_left"}, {"k_T_intersection", "intersection_T"},
        {"k_right", "intersection_right"},
    };
    return table;
}

const TextTable &keyNames()
{
    static const TextTable table = {
        {"k_enter_button", "key_enter"}, {"k_left_button", "key_left"}, {"k_right_button", "key_right"},
    };
    return table;
}

const TextTable &lineColorNames()
{
    static const TextTable table = {{"k_black_line", "black_line"}, {"k_white_line", "white_line"}};
    return table;
}

const TextTable &rotationNames()
{
    static const TextTable table = {{"k_CW", "Motor_CW"}, {"k_CCW", "Motor_CCW"}};
    return table;
}

const TextTable &directionNames()
{
    static const TextTable table = {
        {"k_direction_up", "move_forward"}, {"k_direction_down", "move_backward"},
        {"k_direction_left", "move_turnleft"}, {"k_direction_right", "move_turnright"},
    };
    return table;
}

const TextTable &omniTurnNames()
{
    static const TextTable table = {
        {"k_direction_left", "omni_turnleft"}, {"k_direction_right", "omni_turnright"},
    };
    return table;
}

// The four operators listed here are the whole set; "<=" and ">=" have no entry and give an empty
// name.
const TextTable &compareNames()
{
    static const TextTable table = {
        {"<", "compare_less_than"}, {">", "compare_greater_than"}, {"==", "compare_equal"},
        {"!=", "compare_not_equal"},
    };
    return table;
}

const TextTable &emotionNames()
{
    static const TextTable table = prefixed("k_pi_emotion_", "pi_emotion_", {
        "angry", "disgust", "fear", "happy", "sad", "surprise", "neutral", "pouty", "grimace"});
    return table;
}

const TextTable &gestureNames()
{
    static const TextTable table = prefixed("k_pi_gesture_", "pi_gesture_", {
        "one", "five", "fist", "ok", "prayer", "congratulation", "honour", "heart_single",
        "thumb_up", "thumb_down", "ILY", "palm_up", "heart_1", "heart_2", "heart_3", "two",
        "three", "four", "six", "seven", "eight", "nine", "rock", "insult"});
    return table;
}

// One row feeds two tables, aiImageNames() and aiImageCodes(), so the name and the code of an
// image can't drift apart by key.
struct AiImageRow
{
    const char *key;
    const char *name;
    int code;
};

// The codes 0 to 32 each occur once and don't follow the row order, so a row can be moved freely
// but its code has to move with it.
const AiImageRow kAiImages[] = {
    {"0", "AI_image_0", 32}, {"1", "AI_image_1", 16}, {"2", "AI_image_2", 28},
    {"3", "AI_image_3", 26}, {"4", "AI_image_4", 9}, {"5", "AI_image_5", 8},
    {"6", "AI_image_6", 24}, {"7", "AI_image_7", 23}, {"8", "AI_image_8", 7},
    {"9", "AI_image_9", 15}, {"k_images_up", "AI_image_up", 30},
    {"k_images_down", "AI_image_down", 5}, {"k_images_left", "AI_image_turn_left", 12},
    {"k_images_right", "AI_image_turn_right", 22},
    {"k_images_l_turn", "AI_image_turn_around_left", 29},
    {"k_images_r_turn", "AI_image_turn_around_right", 31},
    {"k_images_peach", "AI_image_peach", 18}, {"k_images_pear", "AI_image_pear", 19},
    {"k_images_cherry", "AI_image_cherry", 2}, {"k_images_apple", "AI_image_apple", 0},
    {"k_images_banana", "AI_image_banana", 1}, {"k_images_mouse", "AI_image_mouse", 14},
    {"k_images_cattle", "AI_image_cattle", 17}, {"k_images_tiger", "AI_image_tiger", 27},
    {"k_images_rabbit", "AI_image_rabbit", 21}, {"k_images_dragon", "AI_image_dragon", 6},
    {"k_images_snake", "AI_image_snake", 25}, {"k_images_horse", "AI_image_horse", 11},
    {"k_images_goat", "AI_image_goat", 10}, {"k_images_monkey", "AI_image_monkey", 13},
    {"k_images_chicken", "AI_image_chicken", 3}, {"k_images_dog", "AI_image_dog", 4},
    {"k_images_pig", "AI_image_pig", 20},
};

const TextTable &aiImageNames()
{
    static const TextTable table = [] {
        TextTable t;
        for (const AiImageRow &row : kAiImages)
            t.insert(QString::fromLatin1(row.key), QString::fromLatin1(row.name));
        return t;
    }();
    return table;
}

// Same keys as aiImageNames(), but the value is the number that imageCode() returns.
const QHash<QString, int> &aiImageCodes()
{
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t;
        for (const AiImageRow &row : kAiImages)
            t.insert(QString::fromLatin1(row.key), row.code);
        return t;
    }();
    return table;
}

// Written out pair by pair because the words differ between the two sides, as in k_voice_advance
// and AI_voice_forward; prefixed() can't build it.
const TextTable &aiVoiceNames()
{
    static const TextTable table = {
        {"k_voice_stop", "AI_voice_stop"}, {"k_voice_advance", "AI_voice_forward"},
        {"k_voice_r_turn", "AI_voice_turnright"}, {"k_voice_backoff", "AI_voice_backward"},
        {"k_voice_startup", "AI_voice_startup"}, {"k_voice_sing_song", "AI_voice_singsong"},
        {"k_voice_l_turn", "AI_voice_turnleft"}, {"k_voice_start", "AI_voice_start"},
        {"k_voice_turnoff", "AI_voice_lightoff"}, {"k_voice_turnon", "AI_voice_lighton"},
        {"k_voice_dance", "AI_voice_dance"}, {"k_voice_turn_ring", "AI_voice_turnaround"},
    };
    return table;
}

const TextTable &switchNames()
{
    static const TextTable table = {{"k_on", "switch_on"}, {"k_down", "switch_off"}};
    return table;
}

const TextTable &turnNames()
{
    static const TextTable table = {
        {"k_left", "turn_left"}, {"k_middle", "turn_center"}, {"k_right", "turn_right"},
    };
    return table;
}

using NumberTable = QHash<int, QString>;

// Gives the words consecutive numbers from p_first: with p_first 6, "duck" becomes 6 and "bird" 7.
// Inserting a number that is already there replaces its name, so the ranges of one table mustn't
// overlap.
void addSounds(NumberTable &p_table, int p_first, const QStringList &p_words)
{
    for (int i = 0; i < p_words.size(); ++i)
        p_table.insert(p_first + i, QStringLiteral("sound_") + p_words.at(i));
}

// Shared by both sound tables. These lists are built during static initialisation, so a static
// initialiser in another source file mustn't ask for a sound name; it might run before they exist.
const QStringList kPianoWords = {"piano_do", "piano_re", "piano_mi", "piano_fa", "piano_so",
                                 "piano_la", "piano_si"};
const QStringList kHelloWords = {"hi", "welcome", "thanks", "concerned", "bye"};
// "concerned" comes before "thanks" here, unlike in kHelloWords. With first number 54 that makes
// them 56 and 57, as directSounds() has them.
const QStringList kHelloEnglishWords = {"hi_en", "welcome_en", "concerned_en", "thanks_en", "bye_en"};

// Serves soundName() and soundNamePiano7(). The first number of each group has to equal that
// menu's base in soundBases() or soundBasesPiano7(). Numbers between the groups, such as 34 to 45,
// have no name.
const NumberTable &soundNames()
{
    static const NumberTable table = [] {
        NumberTable t;
        addSounds(t, 1, kHelloWords);
        addSounds(t, 6, {"duck", "bird", "horse", "sheep", "cat", "dog", "cattle", "dinosaur", "cock"});
        addSounds(t, 15, {"airplane", "helicopter", "horn", "automobile", "cannon", "tank", "brake"});
        addSounds(t, 22, {"heartbeat", "laugh", "wow", "whistling"});
        // "piano_do" and "piano_DO" differ in case alone: the seven notes take 26 to 32 and the
        // second one takes 33.
        addSounds(t, 26, kPianoWords + QStringList{"piano_DO"});
        addSounds(t, 46, {"press_key"});
        addSounds(t, 54, kHelloEnglishWords);
        // The seven notes again, as 85 to 91, for the k_piano_7 menu, whose base is 85.
        addSounds(t, 85, kPianoWords);
        return t;
    }();
    return table;
}

// Shorter animal and vehicle groups pull the later ones forward: the piano starts at 18 here, not
// 26. A number from soundNumberPro() must be looked up in this table, since 12 is sound_airplane
// here and sound_dinosaur in soundNames().
const NumberTable &soundNamesPro()
{
    static const NumberTable table = [] {
        NumberTable t;
        addSounds(t, 1, kHelloWords);
        addSounds(t, 6, {"duck", "bird", "cat", "dog", "cattle", "cock"});
        addSounds(t, 12, {"airplane", "horn"});
        addSounds(t, 14, {"heartbeat", "laugh", "wow", "whistling"});
        addSounds(t, 18, kPianoWords + QStringList{"piano_DO"});
        addSounds(t, 46, {"press_key"});
        addSounds(t, 54, kHelloEnglishWords);
        return t;
    }();
    return table;
}

// Fixed numbers by item, without a menu base. number() uses them for a menu that has no base and
// for the English greetings; 54 to 58 are the "_en" names.
const QHash<QString, int> &directSounds()
{
    static const QHash<QString, int> table = {
        {"k_pressKey", 46}, {"k_hi", 54}, {"k_welcome", 55}, {"k_thanks", 57},
        {"k_concerned", 56}, {"k_bye", 58},
    };
    return table;
}

// Numbers for the third buzzer kind. They have gaps, so they can't be worked out from a menu
// position as the other two kinds are.
const QHash<QString, int> &keySounds()
{
    static const QHash<QString, int> table = {
        {"k_press_key", 0}, {"k_satrt_sound", 1}, {"k_alarm_clock", 8}, {"k_longpress", 9},
        {"k_doremi", 10},
    };
    return table;
}

// The number of each menu's first item. The remaining items follow by position, so a base has to
// equal the first number given to addSounds() for that group.
const QHash<QString, int> &soundBases()
{
    static const QHash<QString, int> table = {
        {"k_hello", 1}, {"k_animal", 6}, {"k_vehicle", 15}, {"k_emotion", 22}, {"k_piano", 26},
    };
    return table;
}

// Differs from soundBases() in the piano entry: k_piano_7 with base 85 takes the place of k_piano
// with 26.
const QHash<QString, int> &soundBasesPiano7()
{
    static const QHash<QString, int> table = {
        {"k_hello", 1}, {"k_animal", 6}, {"k_vehicle", 15}, {"k_emotion", 22}, {"k_piano_7", 85},
    };
    return table;
}

// Bases for soundNamesPro(). The animal and vehicle menus have keys of their own here, so
// "k_animal" isn't found and falls to directSounds().
const QHash<QString, int> &soundBasesPro()
{
    static const QHash<QString, int> table = {
        {"k_hello", 1}, {"k_animal_pro", 6}, {"k_vehicle_pro", 12}, {"k_emotion", 14},
        {"k_piano", 18},
    };
    return table;
}

// Adds the item's position in its menu to the menu's base: k_piano has base 26, so an item at
// position 2 gives 28, which soundNames() calls sound_piano_mi. This holds while the menu lists
// its items in the order of the words given to addSounds().
int number(const QHash<QString, int> &p_bases, const QString &p_menu, const QString &p_item,
           bool p_englishHello)
{
    const auto base = p_bases.constFind(p_menu);
    // A menu without a base isn't an error: the item itself may name a sound, as k_pressKey does
    // with 46. Anything else ends as 0, which has no entry in the name tables.
    if (base == p_bases.constEnd())
        return directSounds().value(p_item, 0);
    // With the program in English the greetings move to the English recordings: k_hi becomes 54 in
    // place of a number counted from base 1. The language is asked on each call, so a change of
    // language takes effect at once.
    if (p_englishHello && p_menu == QLatin1String("k_hello")
            && Language::instance()->languageId() == Language::English)
        return directSounds().value(p_item, 0);
    return base.value() + BlockMenuTable::indexOf(p_menu, p_item);
}

} // namespace

namespace code_gen {

QString ValueNames::portName(const QString &p_key) { return lookup(portNames(), p_key); }
QString ValueNames::servoName(const QString &p_key) { return lookup(servoNames(), p_key); }
// Upper-casing lets "#ff0000" match the table's "#FF0000". An unlisted colour becomes white, so
// the generated code still gets a colour name.
QString ValueNames::colorName(const QString &p_key)
{
    return lookup(colorNames(), p_key.toUpper(), QStringLiteral("color_white"));
}
// Adds orange to the colours colorName() knows, and has its own fallback name, which isn't one of
// the table's values.
QString ValueNames::colorNameD4(const QString &p_key)
{
    return lookup(colorNamesD4(), p_key.toUpper(), QStringLiteral("color_white_d4"));
}
QString ValueNames::emoticonName(const QString &p_key) { return lookup(emoticonNames(), p_key); }
QString ValueNames::symbolName(const QString &p_key) { return lookup(symbolNames(), p_key); }
QString ValueNames::intersectionName(const QString &p_key) { return lookup(intersectionNames(), p_key); }
QString ValueNames::keyName(const QString &p_key) { return lookup(keyNames(), p_key); }
QString ValueNames::lineColorName(const QString &p_key) { return lookup(lineColorNames(), p_key); }
// An unknown direction falls back to clockwise, the same name that k_CW gives.
QString ValueNames::rotationName(const QString &p_key)
{
    return lookup(rotationNames(), p_key, QStringLiteral("Motor_CW"));
}
QString ValueNames::directionName(const QString &p_key) { return lookup(directionNames(), p_key); }
// The fallback is the text "1", not one of the omni_ names.
QString ValueNames::omniTurnName(const QString &p_key)
{
    return lookup(omniTurnNames(), p_key, QStringLiteral("1"));
}
QString ValueNames::compareName(const QString &p_key) { return lookup(compareNames(), p_key); }
QString ValueNames::emotionName(const QString &p_key)
{
    return lookup(emotionNames(), p_key, QStringLiteral("pi_emotion_angry"));
}
QString ValueNames::gestureName(const QString &p_key)
{
    return lookup(gestureNames(), p_key, QStringLiteral("pi_gesture_one"));
}
// An unknown item gives "0", the same index as k_color_red.
QString ValueNames::colorIndex(const QString &p_key)
{
    return lookup(colorIndexes(), p_key, QStringLiteral("0"));
}
QString ValueNames::aiImageName(const QString &p_key) { return lookup(aiImageNames(), p_key); }
QString ValueNames::aiVoiceName(const QString &p_key) { return lookup(aiVoiceNames(), p_key); }
QString ValueNames::switchName(const QString &p_key)
{
    return lookup(switchNames(), p_key, QStringLiteral("switch_on"));
}
QString ValueNames::turnName(const QString &p_key) { return lookup(turnNames(), p_key); }

int ValueNames::imageCode(const QString &p_item)
{
    return aiImageCodes().value(p_item, 0);
}

// Picks the numbering by the position of p_kind in the "buzzer" menu, so reordering that menu
// changes which case runs. Music counts from 2 and alarms from 1: the first item of k_music gives
// 2, the first of k_alarm gives 1. Key sounds use their own table. A kind at another position
// gives 0, as k_press_key does.
int ValueNames::buzzerSound(const QString &p_kind, const QString &p_item)
{
    switch (BlockMenuTable::indexOf(QStringLiteral("buzzer"), p_kind)) {
    case 0: return BlockMenuTable::indexOf(QStringLiteral("k_music"), p_item) + 2;
    case 1: return BlockMenuTable::indexOf(QStringLiteral("k_alarm"), p_item) + 1;
    case 2: return keySounds().value(p_item, 0);
    default: return 0;
    }
}

// For example, k_vehicle with the item at position 2 gives 15 + 2 = 17, sound_horn in
// soundNames().
int ValueNames::soundNumber(const QString &p_menu, const QString &p_item)
{
    return number(soundBases(), p_menu, p_item, true);
}

// Same rules as soundNumber(), English greetings included, but the piano menu is k_piano_7 and its
// notes start at 85.
int ValueNames::soundNumberPiano7(const QString &p_menu, const QString &p_item)
{
    return number(soundBasesPiano7(), p_menu, p_item, true);
}

// Passes false, so k_hello counts from base 1 in every language. k_vehicle_pro with the item at
// position 1 gives 12 + 1 = 13, sound_horn in soundNamesPro().
int ValueNames::soundNumberPro(const QString &p_menu, const QString &p_item)
{
    return number(soundBasesPro(), p_menu, p_item, false);
}

// A number without a name gives an empty string. In English, k_hello with k_hi goes through 54 to
// sound_hi_en.
QString ValueNames::soundName(const QString &p_menu, const QString &p_item)
{
    return soundNames().value(soundNumber(p_menu, p_item));
}

// Shares soundNames() with soundName(), because that table holds both piano ranges.
QString ValueNames::soundNamePiano7(const QString &p_menu, const QString &p_item)
{
    return soundNames().value(soundNumberPiano7(p_menu, p_item));
}

// Number and name both have to come from the Pro tables; the same number can mean another sound in
// soundNames().
QString ValueNames::soundNamePro(const QString &p_menu, const QString &p_item)
{
    return soundNamesPro().value(soundNumberPro(p_menu, p_item));
}

} // namespace code_gen
