/*
 * Adds the LED matrix, digital tube, LED light and buzzer blocks of model r3 to the caller's list,
 * as one fixed table with no state. The ids run without a gap from 2368 to 2380, and each default
 * belongs to the placeholder at the same position in the label.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Looks blocks of model r3 (category 12).
void BlockCatalog::addLooksBlocks_r3(QList<BlockSpec> &p_specs)
{
    // The eight comma-separated values in 2371 are a single default for %l.custom; the "1" after
    // them is the port. In 2370 the first "1" is a symbol id, of the kind ledSymbolEntry compares,
    // and the second is again a port. The LED rows mix two port menus: ports-4 takes plain numbers
    // such as "1", whereas digital_port takes names such as "D1". In 2378 the five defaults are
    // the port, the light choice "k_all" and then R, G and B; 2379 has a number in place of that
    // choice, so its second default is "1".
    BlockRow::append(p_specs, {
        {2368, " ", 12, "{k_set_emotion} %m.emoticon {k_Leye_port} %m.ports-4 {k_Reye_port} %m.ports-4", {"k_emoticon_eye", "1", "2"}},
        {2369, " ", 12, "{k_off_emotion} {k_Leye_port} %m.ports-4 {k_Reye_port} %m.ports-4", {"1", "2"}},
        {2370, " ", 12, "{k_set_emotion} {k_symble} %l.symbol {k_port} %m.ports-4", {"1", "1"}},
        {2371, " ", 12, "{k_custom_led_matrix} %l.custom {k_port} %m.ports-4", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "1"}},
        {2372, " ", 12, "{k_off_led_matrix} {k_port} %m.ports-4", {"1"}},
        {2373, " ", 12, "{k_set_digital_tube} {k_port} %m.ports-4 {k_to} %n", {"1", "0"}},
        {2374, " ", 12, "{k_clear_digital_tube} {k_port} %m.ports-4", {"4"}},
        {2375, " ", 12, "{k_set_led_light} {k_port} %m.ports-4 R %n G %n B %n", {"1", "255", "255", "255"}},
        {2376, " ", 12, "{k_set_led_light} {k_port} %m.ports-4 {k_color} %c.led_color", {"1", "color_white"}},
        {2377, " ", 12, "{k_off_led_light} {k_port} %m.ports-4", {"1"}},
        {2378, " ", 12, "{k_integrated_led} {k_port} %m.digital_port {k_led_light_index} %m.led_light_options R %n G %n B %n", {"D1", "k_all", "255", "255", "255"}},
        {2379, " ", 12, "{k_led_strip} {k_port} %m.digital_port {k_led_light_index} %n R %n G %n B %n", {"D1", "1", "255", "255", "255"}},
        {2380, " ", 12, "{k_beep} {k_pitch} %m.pitch {k_music_duration} %m.music_duration", {"C5", "1/2"}},
    });
}
