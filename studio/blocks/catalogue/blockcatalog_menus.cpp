/*
 * Builds the fixed dropdown menus in one local map and hands them to BlockMenuTable in a single
 * call at the end. Each menu is a name with an ordered list of keys, and an entry's position is
 * its zero-based place in that list, the number BlockMenuTable::indexOf returns. Some entries are
 * themselves names of other menus, which gives two-level choices such as a sound group and its
 * sounds. The same key can sit at different positions in different menus, so a position means
 * something only together with its menu name.
 */
#include "blockcatalog.h"

// Entry positions are numbers that code generation and online mode rely on:
// never reorder, insert or remove entries.
void BlockCatalog::buildMenus()
{
    // Once the flag is set, a call returns before any list is built. This method only reads the
    // flag; until it is set, a repeated call replaces the menus with equal ones. BlockMenuTable
    // takes no lock, so replacing them while another thread reads would be a data race.
    if (m_initialised)
        return; // read-only once start-up is over
    // The order of the insert calls below is free, because QMap sorts by name; only the order
    // inside each list counts. Names must be unique: a second insert under the same name silently
    // replaces the first list.
    QMap<QString, QStringList> menus;
    // The positions here run from "A" = 0 to "D" = 3. The variants below drop, merge or prefix
    // entries, so a motor letter does not keep its number across them.
    menus.insert(QStringLiteral("motor"), {
        QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")
    });
    menus.insert(QStringLiteral("motor-5"), {
        QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
        QStringLiteral("E")
    });
    // "k_all" takes position 0 and moves each motor up by one: "C" is 3 here but 2 in "motor".
    // Code that turns a position into a motor must know which of the two menus it came from.
    menus.insert(QStringLiteral("motor-4-all"), {
        QStringLiteral("k_all"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
        QStringLiteral("D")
    });
    // "C/D" is a single entry at position 2. Lookups compare the whole key, so asking this menu
    // for "C" or "D" alone gives -1.
    menus.insert(QStringLiteral("motor-3"), {
        QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C/D")
    });
    // With "k_all" in front, the joint entry "C/D" moves from position 2 to 3.
    menus.insert(QStringLiteral("motor-3-all"), {
        QStringLiteral("k_all"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C/D")
    });
    menus.insert(QStringLiteral("motor-2"), {
        QStringLiteral("A"), QStringLiteral("B")
    });
    // Numbering restarts within the subset: "C" is 0 and "D" is 1 here, against 2 and 3 in
    // "motor".
    menus.insert(QStringLiteral("motor-CD"), {
        QStringLiteral("C"), QStringLiteral("D")
    });
    menus.insert(QStringLiteral("motor-2-all"), {
        QStringLiteral("k_all"), QStringLiteral("A"), QStringLiteral("B")
    });
    menus.insert(QStringLiteral("motor_direction"), {
        QStringLiteral("k_forward"), QStringLiteral("k_reversal")
    });
    menus.insert(QStringLiteral("rotation_direction"), {
        QStringLiteral("k_CW"), QStringLiteral("k_CCW")
    });
    // The number in the key is one more than the position: "k_line1" is 0 and "k_line8" is 7.
    // "lines-3" below is the start of this list, so its three keys have the same positions in
    // both.
    menus.insert(QStringLiteral("lines"), {
        QStringLiteral("k_line1"), QStringLiteral("k_line2"), QStringLiteral("k_line3"),
        QStringLiteral("k_line4"), QStringLiteral("k_line5"), QStringLiteral("k_line6"),
        QStringLiteral("k_line7"), QStringLiteral("k_line8")
    });
    menus.insert(QStringLiteral("lines-3"), {
        QStringLiteral("k_line1"), QStringLiteral("k_line2"), QStringLiteral("k_line3")
    });
    // Port n sits at position n - 1, so "12" is at 11. The keys are strings and their order is the
    // order written here; sorting them as text would put "10" before "2" and change the numbers.
    menus.insert(QStringLiteral("ports"), {
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
        QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")
    });
    menus.insert(QStringLiteral("ports-4"), {
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")
    });
    // The keys carry the "M", so a value taken from "ports-4", such as "1", is not found here
    // although both menus have four entries.
    menus.insert(QStringLiteral("Mports-4"), {
        QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("M3"), QStringLiteral("M4")
    });
    menus.insert(QStringLiteral("ports-2"), {
        QStringLiteral("1"), QStringLiteral("2")
    });
    menus.insert(QStringLiteral("ports-5"), {
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5")
    });
    menus.insert(QStringLiteral("ports-6"), {
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6")
    });
    // The list starts at "2", so the offset is two instead of one: port "2" is position 0 and "11"
    // is position 9. The n - 1 rule of the other port menus would be wrong here.
    menus.insert(QStringLiteral("ports-2-11"), {
        QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
        QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
        QStringLiteral("10"), QStringLiteral("11")
    });
    // "k_on" is 0 and "k_down" is 1, the same as in "status" but the reverse of "ai_status".
    menus.insert(QStringLiteral("switch"), {
        QStringLiteral("k_on"), QStringLiteral("k_down")
    });
    menus.insert(QStringLiteral("magnet"), {
        QStringLiteral("k_absorption"), QStringLiteral("k_break_off")
    });
    // The enter button comes first, so left is 1 and right is 2; in "turn-2" and "intersections-2"
    // left is 0 and right is 1.
    menus.insert(QStringLiteral("buttons"), {
        QStringLiteral("k_enter_button"), QStringLiteral("k_left_button"),
        QStringLiteral("k_right_button")
    });
    menus.insert(QStringLiteral("intersections"), {
        QStringLiteral("k_left"), QStringLiteral("k_T_intersection"), QStringLiteral("k_right")
    });
    // Without the middle entry "k_right" moves to 1, while it is 2 in "intersections". A saved
    // position must not be carried from one menu to the other.
    menus.insert(QStringLiteral("intersections-2"), {
        QStringLiteral("k_left"), QStringLiteral("k_right")
    });
    menus.insert(QStringLiteral("turn"), {
        QStringLiteral("k_left"), QStringLiteral("k_middle"), QStringLiteral("k_right")
    });
    // The same shift as between the two intersection menus: "k_right" is 1 here and 2 in "turn".
    menus.insert(QStringLiteral("turn-2"), {
        QStringLiteral("k_left"), QStringLiteral("k_right")
    });
    menus.insert(QStringLiteral("operator"), {
        QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("=="), QStringLiteral("!=")
    });
    // These are the first two entries of "operator", so "<" and ">" have the same positions, 0 and
    // 1, in both menus. "==" and "!=" give -1 here.
    menus.insert(QStringLiteral("operator-2"), {
        QStringLiteral("<"), QStringLiteral(">")
    });
    menus.insert(QStringLiteral("steering-id-8"), {
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")
    });
    // Position and id are far apart: "17" is 0 here but 16 in "steering-id". Whoever needs the id
    // itself has to take the key, not the position.
    menus.insert(QStringLiteral("steering-id-head"), {
        QStringLiteral("17"), QStringLiteral("18")
    });
    // Id n is at position n - 1 over the whole range, and "steering-id-8" is its first eight
    // entries, so those ids have equal positions in both menus.
    menus.insert(QStringLiteral("steering-id"), {
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
        QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
        QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16"),
        QStringLiteral("17"), QStringLiteral("18")
    });
    menus.insert(QStringLiteral("eye"), {
        QStringLiteral("k_Leye"), QStringLiteral("k_Reye")
    });
    // Twelve entries, from "k_emoticon_eye" = 0 to "k_emoticon_grim" = 11. The keys follow no
    // order that could be rebuilt from their names, so this list is what fixes the numbers.
    menus.insert(QStringLiteral("emoticon"), {
        QStringLiteral("k_emoticon_eye"), QStringLiteral("k_emoticon_smile"),
        QStringLiteral("k_emoticon_sad"), QStringLiteral("k_emoticon_naughty"),
        QStringLiteral("k_emoticon_surprised"), QStringLiteral("k_emoticon_flare"),
        QStringLiteral("k_emoticon_tears"), QStringLiteral("k_emoticon_avarice"),
        QStringLiteral("k_emoticon_beckoning"), QStringLiteral("k_emoticon_anger"),
        QStringLiteral("k_emoticon_dizzy"), QStringLiteral("k_emoticon_grim")
    });
    menus.insert(QStringLiteral("channel"), {
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5")
    });
    // First level of a two-level choice: each of the six entries is also the name of a menu
    // inserted below. Renaming an entry means renaming its menu too, or the lookup of the second
    // level finds an empty list.
    menus.insert(QStringLiteral("soundType"), {
        QStringLiteral("k_hello"), QStringLiteral("k_animal"), QStringLiteral("k_vehicle"),
        QStringLiteral("k_emotion"), QStringLiteral("k_piano"), QStringLiteral("k_other")
    });
    // Differs from "soundType" in its last levels: the piano entry leads to "k_piano_7" and there
    // is no "k_other". The piano entry still sits at position 4, although its key is a different
    // one.
    menus.insert(QStringLiteral("soundType_d4"), {
        QStringLiteral("k_hello"), QStringLiteral("k_animal"), QStringLiteral("k_vehicle"),
        QStringLiteral("k_emotion"), QStringLiteral("k_piano_7")
    });
    menus.insert(QStringLiteral("k_hello"), {
        QStringLiteral("k_hi"), QStringLiteral("k_welcome"), QStringLiteral("k_thanks"),
        QStringLiteral("k_concerned"), QStringLiteral("k_bye")
    });
    // "k_animal_pro" keeps six of these nine, which renumbers them: "k_cat" is 4 here and 2 there,
    // "k_cock" is 8 here and 5 there.
    menus.insert(QStringLiteral("k_animal"), {
        QStringLiteral("k_duck"), QStringLiteral("k_bird"), QStringLiteral("k_horse"),
        QStringLiteral("k_sheep"), QStringLiteral("k_cat"), QStringLiteral("k_dog"),
        QStringLiteral("k_cattle"), QStringLiteral("k_dinosaur"), QStringLiteral("k_cock")
    });
    menus.insert(QStringLiteral("k_vehicle"), {
        QStringLiteral("k_airplane"), QStringLiteral("k_helicopter"), QStringLiteral("k_horn"),
        QStringLiteral("k_automobile"), QStringLiteral("k_cannon"), QStringLiteral("k_tank"),
        QStringLiteral("k_brake")
    });
    // Shared by "soundType", "soundType_d4" and "soundType_pro", so a change to this list affects
    // all three.
    menus.insert(QStringLiteral("k_emotion"), {
        QStringLiteral("k_heartbeat"), QStringLiteral("k_laugh"), QStringLiteral("k_wow"),
        QStringLiteral("k_whistling")
    });
    // The eighth entry is the letter "i" at position 7, after the digits "1" to "7" at 0 to 6.
    menus.insert(QStringLiteral("k_piano"), {
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("i")
    });
    // The same seven digits at the same positions as in "k_piano", but without "i", which gives -1
    // here.
    menus.insert(QStringLiteral("k_piano_7"), {
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")
    });
    menus.insert(QStringLiteral("k_other"), {
        QStringLiteral("k_pressKey")
    });
    // Mixes shared and own second levels: "k_hello", "k_emotion" and "k_piano" lead to the same
    // lists as in "soundType", while the animal and vehicle entries lead to the shorter "_pro"
    // lists.
    menus.insert(QStringLiteral("soundType_pro"), {
        QStringLiteral("k_hello"), QStringLiteral("k_animal_pro"), QStringLiteral("k_vehicle_pro"),
        QStringLiteral("k_emotion"), QStringLiteral("k_piano")
    });
    menus.insert(QStringLiteral("k_animal_pro"), {
        QStringLiteral("k_duck"), QStringLiteral("k_bird"), QStringLiteral("k_cat"),
        QStringLiteral("k_dog"), QStringLiteral("k_cattle"), QStringLiteral("k_cock")
    });
    // Only two of the seven vehicles remain, so "k_horn" is 1 here but 2 in "k_vehicle".
    menus.insert(QStringLiteral("k_vehicle_pro"), {
        QStringLiteral("k_airplane"), QStringLiteral("k_horn")
    });
    // Fourteen functions, from "k_abs" = 0 to "k_pow10" = 13. "k_ln" (10) and "k_log" (11) are
    // neighbours, so swapping them would exchange two functions without any lookup failing.
    menus.insert(QStringLiteral("mathOp"), {
        QStringLiteral("k_abs"), QStringLiteral("k_floor"), QStringLiteral("k_ceiling"),
        QStringLiteral("k_sqrt"), QStringLiteral("k_sin"), QStringLiteral("k_cos"),
        QStringLiteral("k_tan"), QStringLiteral("k_asin"), QStringLiteral("k_acos"),
        QStringLiteral("k_atan"), QStringLiteral("k_ln"), QStringLiteral("k_log"),
        QStringLiteral("k_exp"), QStringLiteral("k_pow10")
    });
    // The flat list of all 33 pictures. For the digits, position and key agree ("7" is at 7); the
    // pictures after them run from 10 to 32 in no grouped order.
    menus.insert(QStringLiteral("images"), {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
        QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("k_images_up"),
        QStringLiteral("k_images_down"), QStringLiteral("k_images_rabbit"),
        QStringLiteral("k_images_right"), QStringLiteral("k_images_r_turn"),
        QStringLiteral("k_images_goat"), QStringLiteral("k_images_left"),
        QStringLiteral("k_images_l_turn"), QStringLiteral("k_images_peach"),
        QStringLiteral("k_images_pear"), QStringLiteral("k_images_cherry"),
        QStringLiteral("k_images_cattle"), QStringLiteral("k_images_dog"),
        QStringLiteral("k_images_pig"), QStringLiteral("k_images_monkey"),
        QStringLiteral("k_images_tiger"), QStringLiteral("k_images_mouse"),
        QStringLiteral("k_images_apple"), QStringLiteral("k_images_snake"),
        QStringLiteral("k_images_banana"), QStringLiteral("k_images_horse"),
        QStringLiteral("k_images_chicken"), QStringLiteral("k_images_dragon")
    });
    // First level over the same pictures as "images". The four group menus hold 10, 6, 5 and 12
    // keys, together the 33 of the flat list with none repeated, so a new picture belongs in both
    // places.
    menus.insert(QStringLiteral("images_type"), {
        QStringLiteral("k_images_number"), QStringLiteral("k_images_direction"),
        QStringLiteral("k_images_fruits"), QStringLiteral("k_images_zodiac")
    });
    menus.insert(QStringLiteral("k_images_number"), {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
        QStringLiteral("8"), QStringLiteral("9")
    });
    // Positions inside a group are not those of the flat list: "k_images_left" is 2 here and 16 in
    // "images". Translate between the two by key.
    menus.insert(QStringLiteral("k_images_direction"), {
        QStringLiteral("k_images_up"), QStringLiteral("k_images_down"),
        QStringLiteral("k_images_left"), QStringLiteral("k_images_right"),
        QStringLiteral("k_images_l_turn"), QStringLiteral("k_images_r_turn")
    });
    menus.insert(QStringLiteral("k_images_fruits"), {
        QStringLiteral("k_images_pear"), QStringLiteral("k_images_peach"),
        QStringLiteral("k_images_cherry"), QStringLiteral("k_images_apple"),
        QStringLiteral("k_images_banana")
    });
    // The order differs from the flat list as well: "k_images_mouse" is 0 here and 26 in "images",
    // "k_images_pig" is 11 here and 23 there.
    menus.insert(QStringLiteral("k_images_zodiac"), {
        QStringLiteral("k_images_mouse"), QStringLiteral("k_images_cattle"),
        QStringLiteral("k_images_tiger"), QStringLiteral("k_images_rabbit"),
        QStringLiteral("k_images_dragon"), QStringLiteral("k_images_snake"),
        QStringLiteral("k_images_horse"), QStringLiteral("k_images_goat"),
        QStringLiteral("k_images_monkey"), QStringLiteral("k_images_chicken"),
        QStringLiteral("k_images_dog"), QStringLiteral("k_images_pig")
    });
    menus.insert(QStringLiteral("phone_pose_ex"), {
        QStringLiteral("k_slope_left"), QStringLiteral("k_slope_right"),
        QStringLiteral("k_slope_up"), QStringLiteral("k_slope_down")
    });
    menus.insert(QStringLiteral("gray_type"), {
        QStringLiteral("k_gray_type_single"), QStringLiteral("k_gray_type_integ")
    });
    // White comes first here, black first in "line_type" below. The keys differ too, so neither
    // positions nor keys can be exchanged between these two menus.
    menus.insert(QStringLiteral("detection_line"), {
        QStringLiteral("k_detection_white"), QStringLiteral("k_detection_black")
    });
    menus.insert(QStringLiteral("patrol_side"), {
        QStringLiteral("k_patr_left"), QStringLiteral("k_patr_right")
    });
    // "move_straight" is the first half of this list and keeps its numbers. "omni_direction" is
    // the second half and does not: "k_direction_left" is 2 here but 0 there.
    menus.insert(QStringLiteral("move_direction"), {
        QStringLiteral("k_direction_up"), QStringLiteral("k_direction_down"),
        QStringLiteral("k_direction_left"), QStringLiteral("k_direction_right")
    });
    menus.insert(QStringLiteral("move_straight"), {
        QStringLiteral("k_direction_up"), QStringLiteral("k_direction_down")
    });
    menus.insert(QStringLiteral("omni_direction"), {
        QStringLiteral("k_direction_left"), QStringLiteral("k_direction_right")
    });
    menus.insert(QStringLiteral("line_type"), {
        QStringLiteral("k_black_line"), QStringLiteral("k_white_line")
    });
    menus.insert(QStringLiteral("voices"), {
        QStringLiteral("k_voice_advance"), QStringLiteral("k_voice_backoff"),
        QStringLiteral("k_voice_l_turn"), QStringLiteral("k_voice_r_turn"),
        QStringLiteral("k_voice_startup"), QStringLiteral("k_voice_start"),
        QStringLiteral("k_voice_stop"), QStringLiteral("k_voice_turn_ring"),
        QStringLiteral("k_voice_sing_song"), QStringLiteral("k_voice_dance"),
        QStringLiteral("k_voice_turnon"), QStringLiteral("k_voice_turnoff")
    });
    // The first two entries of "phone_pose_ex", so left and right slopes are 0 and 1 in both
    // menus.
    menus.insert(QStringLiteral("phone_pose"), {
        QStringLiteral("k_slope_left"), QStringLiteral("k_slope_right")
    });
    // Another first level: each entry names one of the three menus that follow. "k_buzzer_other"
    // is a menu of its own, apart from the "k_other" that belongs to "soundType".
    menus.insert(QStringLiteral("buzzer"), {
        QStringLiteral("k_music"), QStringLiteral("k_alarm"), QStringLiteral("k_buzzer_other")
    });
    menus.insert(QStringLiteral("k_music"), {
        QStringLiteral("k_castle_sky"), QStringLiteral("k_turkey_march"),
        QStringLiteral("k_where_dad"), QStringLiteral("k_young_pioneer_song"),
        QStringLiteral("k_happy_new_year"), QStringLiteral("k_happy_birthday")
    });
    menus.insert(QStringLiteral("k_alarm"), {
        QStringLiteral("k_police_car"), QStringLiteral("k_ambulance"),
        QStringLiteral("k_fire_engine")
    });
    menus.insert(QStringLiteral("k_buzzer_other"), {
        QStringLiteral("k_press_key"), QStringLiteral("k_satrt_sound"),
        QStringLiteral("k_alarm_clock"), QStringLiteral("k_longpress"), QStringLiteral("k_doremi")
    });
    // One octave from "C5" = 0 to "C6" = 7. "sound_piano" has the same notes at the same positions
    // but ends at "B5" = 6.
    menus.insert(QStringLiteral("pitch"), {
        QStringLiteral("C5"), QStringLiteral("D5"), QStringLiteral("E5"), QStringLiteral("F5"),
        QStringLiteral("G5"), QStringLiteral("A5"), QStringLiteral("B5"), QStringLiteral("C6")
    });
    // The keys are texts, not numbers: "1/8" is at 0 and the whole "1" at 3, whereas "1" is at 0
    // in the port menus.
    menus.insert(QStringLiteral("music_duration"), {
        QStringLiteral("1/8"), QStringLiteral("1/4"), QStringLiteral("1/2"), QStringLiteral("1")
    });
    menus.insert(QStringLiteral("gesture"), {
        QStringLiteral("k_gesture_scissors"), QStringLiteral("k_gesture_rock"),
        QStringLiteral("k_gesture_paper"), QStringLiteral("k_gesture_ok"),
        QStringLiteral("k_gesture_good")
    });
    // "k_key_0" comes first, so position and digit are equal: "k_key_7" is at 7.
    menus.insert(QStringLiteral("number_key"), {
        QStringLiteral("k_key_0"), QStringLiteral("k_key_1"), QStringLiteral("k_key_2"),
        QStringLiteral("k_key_3"), QStringLiteral("k_key_4"), QStringLiteral("k_key_5"),
        QStringLiteral("k_key_6"), QStringLiteral("k_key_7"), QStringLiteral("k_key_8"),
        QStringLiteral("k_key_9")
    });
    menus.insert(QStringLiteral("thickness"), {
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5")
    });
    // Red is 0 and blue is 2. In OpenCV's usual BGR layout red is channel 2, so the position is
    // not the channel index of such an image.
    menus.insert(QStringLiteral("img_chn"), {
        QStringLiteral("k_img_chn_r"), QStringLiteral("k_img_chn_g"),
        QStringLiteral("k_img_chn_b")
    });
    menus.insert(QStringLiteral("color_filter"), {
        QStringLiteral("k_color_filter_red"), QStringLiteral("k_color_filter_yellow"),
        QStringLiteral("k_color_filter_purple"), QStringLiteral("k_color_filter_green"),
        QStringLiteral("k_color_filter_blue"), QStringLiteral("k_color_filter_orange")
    });
    menus.insert(QStringLiteral("camera_type"), {
        QStringLiteral("k_camera_usb"), QStringLiteral("k_camera_hik"),
        QStringLiteral("k_camera_zelvorine")
    });
    // The keys are spelled like OpenCV's colour conversion constants, but the positions 0 to 7 are
    // not the values of those constants.
    menus.insert(QStringLiteral("color_space"), {
        QStringLiteral("COLOR_BGR2RGB"), QStringLiteral("COLOR_BGR2GRAY"),
        QStringLiteral("COLOR_BGR2XYZ"), QStringLiteral("COLOR_BGR2YCrCb"),
        QStringLiteral("COLOR_BGR2HSV"), QStringLiteral("COLOR_BGR2HLS"),
        QStringLiteral("COLOR_BGR2Lab"), QStringLiteral("COLOR_BGR2Luv")
    });
    // The ten plain colour keys also appear in "matrix_color" and "sensor_color", each time in a
    // different order: "k_color_red" is 3 here and 0 in those two.
    menus.insert(QStringLiteral("img_color_filter"), {
        QStringLiteral("k_color_black"), QStringLiteral("k_color_gray"),
        QStringLiteral("k_color_white"), QStringLiteral("k_color_red"),
        QStringLiteral("k_color_orange"), QStringLiteral("k_color_yellow"),
        QStringLiteral("k_color_green"), QStringLiteral("k_color_cyan"),
        QStringLiteral("k_color_blue"), QStringLiteral("k_color_purple")
    });
    // "k_yes" is 0 and "k_no" is 1, so the position must not be read as a truth value.
    menus.insert(QStringLiteral("yes_no"), {
        QStringLiteral("k_yes"), QStringLiteral("k_no")
    });
    menus.insert(QStringLiteral("matrix_color"), {
        QStringLiteral("k_color_red"), QStringLiteral("k_color_green"),
        QStringLiteral("k_color_blue"), QStringLiteral("k_color_yellow"),
        QStringLiteral("k_color_white"), QStringLiteral("k_color_purple"),
        QStringLiteral("k_color_cyan")
    });
    // The number gestures are not in sequence: "one" is 0, "five" is 1, "two" is 15 and "six" is
    // 18. Sorting them would change what the positions stand for.
    menus.insert(QStringLiteral("pi_gesture_type"), {
        QStringLiteral("k_pi_gesture_one"), QStringLiteral("k_pi_gesture_five"),
        QStringLiteral("k_pi_gesture_fist"), QStringLiteral("k_pi_gesture_ok"),
        QStringLiteral("k_pi_gesture_prayer"), QStringLiteral("k_pi_gesture_congratulation"),
        QStringLiteral("k_pi_gesture_honour"), QStringLiteral("k_pi_gesture_heart_single"),
        QStringLiteral("k_pi_gesture_thumb_up"), QStringLiteral("k_pi_gesture_thumb_down"),
        QStringLiteral("k_pi_gesture_ILY"), QStringLiteral("k_pi_gesture_palm_up"),
        QStringLiteral("k_pi_gesture_heart_1"), QStringLiteral("k_pi_gesture_heart_2"),
        QStringLiteral("k_pi_gesture_heart_3"), QStringLiteral("k_pi_gesture_two"),
        QStringLiteral("k_pi_gesture_three"), QStringLiteral("k_pi_gesture_four"),
        QStringLiteral("k_pi_gesture_six"), QStringLiteral("k_pi_gesture_seven"),
        QStringLiteral("k_pi_gesture_eight"), QStringLiteral("k_pi_gesture_nine"),
        QStringLiteral("k_pi_gesture_rock"), QStringLiteral("k_pi_gesture_insult")
    });
    menus.insert(QStringLiteral("pi_emotion_type"), {
        QStringLiteral("k_pi_emotion_angry"), QStringLiteral("k_pi_emotion_disgust"),
        QStringLiteral("k_pi_emotion_fear"), QStringLiteral("k_pi_emotion_happy"),
        QStringLiteral("k_pi_emotion_sad"), QStringLiteral("k_pi_emotion_surprise"),
        QStringLiteral("k_pi_emotion_neutral"), QStringLiteral("k_pi_emotion_pouty"),
        QStringLiteral("k_pi_emotion_grimace")
    });
    menus.insert(QStringLiteral("sensor_color"), {
        QStringLiteral("k_color_red"), QStringLiteral("k_color_orange"),
        QStringLiteral("k_color_yellow"), QStringLiteral("k_color_green"),
        QStringLiteral("k_color_cyan"), QStringLiteral("k_color_blue"),
        QStringLiteral("k_color_purple"), QStringLiteral("k_color_white"),
        QStringLiteral("k_color_black")
    });
    menus.insert(QStringLiteral("motor_speed"), {
        QStringLiteral("motor_speed_1"), QStringLiteral("motor_speed_2"),
        QStringLiteral("motor_speed_3")
    });
    // False comes first, so the position equals the truth value, 0 or 1. "bool_obstacle" and
    // "bool_touch" keep this order.
    menus.insert(QStringLiteral("bool"), {
        QStringLiteral("bool_false"), QStringLiteral("bool_true")
    });
    menus.insert(QStringLiteral("bool_obstacle"), {
        QStringLiteral("bool_obstacle_false"), QStringLiteral("bool_obstacle_true")
    });
    menus.insert(QStringLiteral("bool_touch"), {
        QStringLiteral("bool_touch_false"), QStringLiteral("bool_touch_true")
    });
    // The same nine animals in the same order as "k_animal", so positions agree, but the keys have
    // another prefix and a key of one menu gives -1 in the other.
    menus.insert(QStringLiteral("sound_animal"), {
        QStringLiteral("animal_duck"), QStringLiteral("animal_bird"),
        QStringLiteral("animal_horse"), QStringLiteral("animal_sheep"),
        QStringLiteral("animal_cat"), QStringLiteral("animal_dog"),
        QStringLiteral("animal_cattle"), QStringLiteral("animal_dinosaur"),
        QStringLiteral("animal_cock")
    });
    menus.insert(QStringLiteral("sound_emotion"), {
        QStringLiteral("emotion_heartbeat"), QStringLiteral("emotion_laugh"),
        QStringLiteral("emotion_wow"), QStringLiteral("emotion_whistling")
    });
    // The first six vehicles of "k_vehicle" in its order; there is no counterpart to "k_brake" at
    // position 6.
    menus.insert(QStringLiteral("sound_vehicle"), {
        QStringLiteral("vehicle_airplane"), QStringLiteral("vehicle_helicopter"),
        QStringLiteral("vehicle_horn"), QStringLiteral("vehicle_automobile"),
        QStringLiteral("vehicle_cannon"), QStringLiteral("vehicle_tank")
    });
    menus.insert(QStringLiteral("sound_piano"), {
        QStringLiteral("C5"), QStringLiteral("D5"), QStringLiteral("E5"), QStringLiteral("F5"),
        QStringLiteral("G5"), QStringLiteral("A5"), QStringLiteral("B5")
    });
    // White is 0 here and in "led_color", but the rest differs: yellow is 4 here and 1 there,
    // black is 8 here and 7 there.
    menus.insert(QStringLiteral("light_color"), {
        QStringLiteral("light_color_white"), QStringLiteral("light_color_red"),
        QStringLiteral("light_color_green"), QStringLiteral("light_color_blue"),
        QStringLiteral("light_color_yellow"), QStringLiteral("light_color_cyan"),
        QStringLiteral("light_color_orange"), QStringLiteral("light_color_purple"),
        QStringLiteral("light_color_black")
    });
    menus.insert(QStringLiteral("led_color"), {
        QStringLiteral("color_white"), QStringLiteral("color_yellow"),
        QStringLiteral("color_purple"), QStringLiteral("color_cyan"), QStringLiteral("color_red"),
        QStringLiteral("color_green"), QStringLiteral("color_blue"), QStringLiteral("color_black")
    });
    menus.insert(QStringLiteral("digital_port"), {
        QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D3"), QStringLiteral("D4"),
        QStringLiteral("D5"), QStringLiteral("D6")
    });
    menus.insert(QStringLiteral("magnet_status"), {
        QStringLiteral("k_absorption"), QStringLiteral("k_break_off")
    });
    menus.insert(QStringLiteral("status"), {
        QStringLiteral("k_on"), QStringLiteral("k_down")
    });
    // Off comes first: "k_down" is 0 and "k_on" is 1, the reverse of "status" and "switch".
    // Replacing this menu by one of those would invert the meaning of the positions.
    menus.insert(QStringLiteral("ai_status"), {
        QStringLiteral("k_down"), QStringLiteral("k_on")
    });
    // "k_all" at 0 makes the position equal to the number in the key: "1" is at 1 and "4" at 4.
    menus.insert(QStringLiteral("led_light_options"), {
        QStringLiteral("k_all"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4")
    });
    menus.insert(QStringLiteral("stick_button_options"), {
        QStringLiteral("LX"), QStringLiteral("LY"), QStringLiteral("RX"), QStringLiteral("RY")
    });
    menus.insert(QStringLiteral("XY_axis_options"), {
        QStringLiteral("k_Xaxis"), QStringLiteral("k_Yaxis")
    });
    // Plain letters here, "k_Xaxis" and "k_Yaxis" in "XY_axis_options", so "X" gives 0 in this
    // menu and -1 in that one.
    menus.insert(QStringLiteral("XYZ_axis_options"), {
        QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")
    });
    menus.insert(QStringLiteral("analog_ports_options"), {
        QStringLiteral("A1"), QStringLiteral("A2")
    });
    menus.insert(QStringLiteral("baseline"), {
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")
    });
    // The number in the key runs against the position: "k_crosswalk_2" is 0 and "k_crosswalk_1" is
    // 1.
    menus.insert(QStringLiteral("crosswalk"), {
        QStringLiteral("k_crosswalk_2"), QStringLiteral("k_crosswalk_1")
    });
    menus.insert(QStringLiteral("patrol_mode"), {
        QStringLiteral("k_patrol_1ine"), QStringLiteral("k_patrol_1ane")
    });
    menus.insert(QStringLiteral("data_catalog"), {
        QStringLiteral("k_index"), QStringLiteral("k_degree_confidence")
    });
    // Until this call the lists exist only in the local map and cannot be looked up. The table
    // merges by name, so menus it already holds under other names stay.
    BlockMenuTable::insert(menus);
}
