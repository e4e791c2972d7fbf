/*
 * Builds the icon-block palette as a table of categories, each with block lists grouped by type.
 * Lists shared between types are put together first and joined with the type's own motor blocks.
 * The table is made anew on each call and returned by value; blocks are referred to by name, and
 * their order here is their order in the palette.
 */
#include "commonhelper.h"
#include "palettecategory.h"

// The categories of the icon-block palette: general lists, type 13 (tn4 motors) and
// types 15 and 21 (tn7 motors, no line following). Both icons are the same picture.
QVector<PaletteCategory> PaletteCategory::iconBlockLists()
{
    const QString gap = CommonHelper::separatorToken(2);
    // Ends with a gap so that the motor blocks joined on behind it start a section of their own.
    const QStringList moves = {
        "hori_action_move_forward_time", "hori_action_move_backward_time",
        "hori_action_move_turnleft_time", "hori_action_move_turnright_time", gap,
        "hori_action_move_speed", "hori_action_move_forward", "hori_action_move_backward",
        "hori_action_move_turnleft", "hori_action_move_turnright", "hori_action_move_stop", gap,
        "hori_control_wait", gap,
    };
    // Brings its own leading gap, since the motor lists end without one. Types 15 and 21 leave
    // this list out and so get no trailing gap.
    const QStringList patrol = {
        gap, "hori_action_patrol_interroad", "hori_action_patrol_time",
        "hori_action_patrol_turnleft", "hori_action_patrol_turnright",
    };
    const QStringList sounds = {"hori_av_animal", "hori_av_emotion", "hori_av_vehicle", "hori_av_piano"};
    // Motion for type 13 reads moves, five tn4 motor blocks, then patrol. The order of categories
    // is 0, 2, 25, 12, not by id. A group's optional third value is a name key that replaces the
    // category's own: the light category is "k_AV" for types 13, 15 and 21. No entry has an
    // English name, so the keys serve English too.
    return {
        {0, "k_motion", nullptr, ":/hori_forward.svg", ":/hori_forward.svg", 0xFF5975, {}, {
            {{13}, moves + QStringList{
                "hori_action_motor_cw_tn4", "hori_action_motor_cw_time_tn4",
                "hori_action_motor_ccw_tn4", "hori_action_motor_ccw_time_tn4",
                "hori_action_motor_stop_tn4",
            } + patrol},
            {{15, 21}, moves + QStringList{
                "hori_action_motor_cw_tn7", "hori_action_motor_cw_time_tn7",
                "hori_action_motor_ccw_tn7", "hori_action_motor_ccw_time_tn7",
                "hori_action_motor_stop_tn7",
            }},
            {{kOtherTypes}, moves + QStringList{
                "hori_action_motor_cw", "hori_action_motor_cw_time", "hori_action_motor_ccw",
                "hori_action_motor_ccw_time", "hori_action_motor_stop",
            } + patrol},
        }},
        {2, "k_loop", nullptr, ":/hori_control_loop.svg", ":/hori_control_loop.svg", 0xFFB03B, {}, {
            {{13}, {
                "hori_control_forever", "hori_control_for", gap,
                "hori_control_until_ultrasonic_tn4", "hori_control_wait_until_ultrasonic_tn4", gap,
                "hori_control_until_touch_tn4", "hori_control_wait_until_touch_tn4",
            }},
            {{15, 21}, {
                "hori_control_forever", "hori_control_for", gap,
                "hori_control_until_ultrasonic_tn7", "hori_control_wait_until_ultrasonic_tn7", gap,
                "hori_control_until_touch_tn7", "hori_control_wait_until_touch_tn7",
            }},
            {{kOtherTypes}, {
                "hori_control_forever", "hori_control_for", gap,
                "hori_control_until_ultrasonic", "hori_control_wait_until_ultrasonic", gap,
                "hori_control_until_touch", "hori_control_wait_until_touch",
            }},
        }},
        {25, "k_AV", nullptr, ":/hori_audio.svg", ":/hori_audio.svg", 0x5BA6FF, {}, {
            {{kOtherTypes}, sounds},
        }},
        // The light category has no name in the general lists.
        {12, "", nullptr, ":/hori_av_light.svg", ":/hori_av_light.svg", 0xAAAAAA, {}, {
            {{13}, {"hori_av_light_tn4"}, "k_AV"},
            {{15, 21}, {"hori_av_light_tn7"}, "k_AV"},
            {{kOtherTypes}, {"hori_av_light"}},
        }},
    };
}
