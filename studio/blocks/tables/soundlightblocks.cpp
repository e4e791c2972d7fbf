/*
 * Describes the sound, light, display and debugger blocks of the base set, model j4 and the
 * standard line, and passes them row by row to BlockRow::append. The base set is in category 12,
 * the other tables in 13. Labels recur between the tables, but ids, port menus and sometimes the
 * slot type differ, so a row can't simply be copied from one table to another.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Sound and light of the base set (category 12).
void BlockCatalog::addSoundLightBlocks(QList<BlockSpec> &p_specs)
{
    // Rows stand by topic and not by id: 116, which closes the emoticon, follows 113, which shows
    // it. Blocks with the menu %m.ports-2-11 start at port 2, and those with two eyes at 2 and 3,
    // while %m.ports and %m.ports-6 start at 1. The eight comma-separated values of row 115 are
    // one default for the single slot %l.custom. Row 122 needs four defaults, the port and then R,
    // G and B; 255 three times is the same white as #FFFFFF in row 123.
    BlockRow::append(p_specs, {
        {105, " ", 12, "{k_show_text} %m.lines %n", {"k_line1", ""}},
        {106, " ", 12, "{k_light_port} %m.ports %m.switch", {"1", "k_on"}},
        {107, " ", 12, "{k_electromagnet_port} %m.ports %m.magnet", {"1", "k_absorption"}},
        {108, " ", 12, "{k_sound} %m.soundType_pro %m.k_hello", {"k_hello", "k_hi"}},
        {113, " ", 12, "{k_led_emoticon} %m.emoticon {k_Leye_port} %m.ports-2-11 {k_Reye_port} %m.ports-2-11", {"k_emoticon_eye", "2", "3"}},
        {116, " ", 12, "{k_close_emoticon} {k_Leye_port} %m.ports-2-11 {k_Reye_port} %m.ports-2-11", {"2", "3"}},
        {114, " ", 12, "{k_led_symbol} %l.symbol {k_port} %m.ports-2-11", {"1", "2"}},
        {115, " ", 12, "{k_led_custom} %l.custom {k_port} %m.ports-2-11", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "2"}},
        {117, " ", 12, "{k_close_symbol} {k_port} %m.ports-2-11", {"2"}},
        {118, " ", 12, "{k_digitron} {k_port} %m.ports-2-11 %n", {"2", ""}},
        {119, " ", 12, "{k_digitron_score} {k_port} %m.ports-2-11 %n : %n", {"2", "", ""}},
        {120, " ", 12, "{k_digitron_clear} {k_port} %m.ports-2-11", {"2"}},
        {121, " ", 12, "{k_color_led} {k_port} %m.ports-2-11 %c.fullcolor", {"2", ""}},
        {122, " ", 12, "{k_set_led_color} {k_port} %m.ports-2-11 {k_color} R %n G %n B %n", {"2", "255", "255", "255"}},
        {123, " ", 12, "{k_set_led_color} {k_port} %m.ports-2-11 {k_color} %c.9color", {"2", "#FFFFFF"}},
        {124, " ", 12, "{k_shutoff_led_color} {k_port} %m.ports-2-11", {"2"}},
        {125, " ", 12, "{k_recorder} {k_port} %m.ports-6", {"1"}},
        {126, " ", 12, "{k_play_recorder}", {}},
    });
}

// Sound and light of model j4 (category 13).
void BlockCatalog::addSoundLightBlocks_j4(QList<BlockSpec> &p_specs)
{
    // Ports start at 1 here, because the menu is %m.ports-4. Id 2473 in the last row fills the gap
    // between 2472 and 2474 in the j4 servo table, so look at both tables before giving a j4 block
    // a new id.
    BlockRow::append(p_specs, {
        {2479, " ", 13, "{k_sound} %m.soundType %m.k_hello", {"k_hello", "k_hi"}},
        {2480, " ", 13, "{k_led_emoticon} %l.emoticon {k_Leye_port} %m.ports-4 {k_Reye_port} %m.ports-4", {"k_emoticon_eye", "1", "2"}},
        {2483, " ", 13, "{k_close_emoticon} {k_Leye_port} %m.ports-4 {k_Reye_port} %m.ports-4", {"1", "2"}},
        {2481, " ", 13, "{k_led_symbol} %l.symbol {k_port} %m.ports-4", {"1", "1"}},
        {2482, " ", 13, "{k_led_custom} %l.custom {k_port} %m.ports-4", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "1"}},
        {2484, " ", 13, "{k_close_symbol} {k_port} %m.ports-4", {"1"}},
        {2485, " ", 13, "{k_speech_numbel} %n", {"1"}},
        {2486, " ", 13, "{k_set_led_color} {k_port} %m.ports-4 {k_color} R %n G %n B %n", {"1", "255", "255", "255"}},
        {2487, " ", 13, "{k_set_led_color} {k_port} %m.ports-4 {k_color} %c.9color", {"1", "#FFFFFF"}},
        {2488, " ", 13, "{k_shutoff_led_color} {k_port} %m.ports-4", {"1"}},
        {2489, " ", 13, "{k_set_face_light_RGB} {k_color} R %n G %n B %n", {"255", "255", "255"}},
        {2473, " ", 13, "{k_set_digital_tube} {k_port} %m.ports-4 {k_to} %n", {"1", "0"}},
    });
}

// Sound and light of the standard line (category 13).
void BlockCatalog::addSoundLightBlocks_std(QList<BlockSpec> &p_specs)
{
    // Ten of these rows have the same labels and defaults as j4 rows, for example 910 and 2480.
    // The electromagnet row 909 has no j4 counterpart and uses its own menu, %m.ports-5.
    BlockRow::append(p_specs, {
        {907, " ", 13, "{k_sound} %m.soundType %m.k_hello", {"k_hello", "k_hi"}},
        {909, " ", 13, "{k_electromagnet_port} %m.ports-5 %m.magnet", {"1", "k_absorption"}},
        {910, " ", 13, "{k_led_emoticon} %l.emoticon {k_Leye_port} %m.ports-4 {k_Reye_port} %m.ports-4", {"k_emoticon_eye", "1", "2"}},
        {913, " ", 13, "{k_close_emoticon} {k_Leye_port} %m.ports-4 {k_Reye_port} %m.ports-4", {"1", "2"}},
        {911, " ", 13, "{k_led_symbol} %l.symbol {k_port} %m.ports-4", {"1", "1"}},
        {912, " ", 13, "{k_led_custom} %l.custom {k_port} %m.ports-4", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "1"}},
        {914, " ", 13, "{k_close_symbol} {k_port} %m.ports-4", {"1"}},
        {915, " ", 13, "{k_speech_numbel} %n", {"1"}},
        {916, " ", 13, "{k_set_led_color} {k_port} %m.ports-4 {k_color} R %n G %n B %n", {"1", "255", "255", "255"}},
        {917, " ", 13, "{k_set_led_color} {k_port} %m.ports-4 {k_color} %c.9color", {"1", "#FFFFFF"}},
        {918, " ", 13, "{k_shutoff_led_color} {k_port} %m.ports-4", {"1"}},
    });
}

// Debugger value and chart (category 13).
void BlockCatalog::addDebugBlocks(QList<BlockSpec> &p_specs)
{
    // Both rows have the same slots and defaults; the label key and the id tell value and chart
    // apart.
    BlockRow::append(p_specs, {
        {2000, " ", 13, "{k_debug}: {k_data} %s : %n", {"1", ""}},
        {2001, " ", 13, "{k_debug}: {k_chart} %s : %n", {"1", ""}},
    });
}
