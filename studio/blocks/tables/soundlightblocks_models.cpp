/*
 * Describes the sound, light and display blocks of models d4, r0, r9 and r7, in category 13, and
 * passes them to BlockRow::append. Each method stands alone and touches nothing but the list it is
 * given. The tables differ in how a port is named: d4 has no port slot, r0 and r7 use numbers and
 * r9 uses letters.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Sound and light of model d4 (category 13).
void BlockCatalog::addSoundLightBlocks_d4(QList<BlockSpec> &p_specs)
{
    // The master light takes a colour from its own menu, %c.d4color, and no port, so its single
    // default is the colour.
    BlockRow::append(p_specs, {
        {186, " ", 13, "{k_sound} %m.soundType_d4 %m.k_hello", {"k_hello", "k_hi"}},
        {185, " ", 13, "{k_set_master_lights} {k_color} %c.d4color", {"#FFFFFF"}},
        {187, " ", 13, "{k_set_ultrasonic_sensor_light} %m.switch", {"k_on"}},
        {188, " ", 13, "{k_speech_numbel} %n", {"1"}},
    });
}

// Sound and light of model r0 (category 13).
void BlockCatalog::addSoundLightBlocks_r0(QList<BlockSpec> &p_specs)
{
    // These eleven rows match the zippa sound and light table in order, with ids 11 lower (924
    // here, 935 there) and numbered ports in place of letters.
    BlockRow::append(p_specs, {
        {924, " ", 13, "{k_buzzer} %m.buzzer %m.k_music", {"k_music", "k_castle_sky"}},
        {925, " ", 13, "{k_buzzer_note} {k_pitch} %m.pitch {k_music_duration} %m.music_duration", {"C5", "1/2"}},
        {926, " ", 13, "{k_electromagnet_port} %m.ports-2 %m.magnet", {"1", "k_absorption"}},
        {927, " ", 13, "{k_led_emoticon} %m.emoticon {k_Leye_port} %m.ports-2 {k_Reye_port} %m.ports-2", {"k_emoticon_eye", "1", "2"}},
        {928, " ", 13, "{k_close_emoticon} {k_Leye_port} %m.ports-2 {k_Reye_port} %m.ports-2", {"1", "2"}},
        {929, " ", 13, "{k_led_symbol} %l.symbol {k_port} %m.ports-2", {"1", "1"}},
        {930, " ", 13, "{k_led_custom} %l.custom {k_port} %m.ports-2", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "1"}},
        {931, " ", 13, "{k_close_symbol} {k_port} %m.ports-2", {"1"}},
        {932, " ", 13, "{k_set_led_color} {k_port} %m.ports-2 {k_color} R %n G %n B %n", {"1", "255", "255", "255"}},
        {933, " ", 13, "{k_set_led_color} {k_port} %m.ports-2 {k_color} %c.9color", {"1", "#FFFFFF"}},
        {934, " ", 13, "{k_shutoff_led_color} {k_port} %m.ports-2", {"1"}},
    });
}

// Sound, light and display of model r9 (category 13); "dispaly" is the stored opcode.
void BlockCatalog::addSoundLightBlocks_r9(QList<BlockSpec> &p_specs)
{
    // Port slots use the %m.motor menu and so start at "A", not "1". Rows 2439 and 2440 share the
    // key {k_show_text}; the second adds a line menu in front of the text, which is why its
    // defaults begin with "k_line1".
    BlockRow::append(p_specs, {
        {2432, " ", 13, "{k_buzzer_note} {k_pitch} %m.pitch {k_music_duration} %m.music_duration", {"C5", "1/2"}},
        {2433, " ", 13, "{k_led_symbol} %l.symbol {k_port} %m.motor", {"1", "A"}},
        {2434, " ", 13, "{k_led_custom} %l.custom {k_port} %m.motor", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "A"}},
        {2435, " ", 13, "{k_close_symbol} {k_port} %m.motor", {"A"}},
        {2436, " ", 13, "{k_set_led_color} {k_port} %m.motor {k_color} R %n G %n B %n", {"A", "255", "255", "255"}},
        {2437, " ", 13, "{k_set_led_color} {k_port} %m.motor {k_color} %c.9color", {"A", "#FFFFFF"}},
        {2438, " ", 13, "{k_shutoff_led_color} {k_port} %m.motor", {"A"}},
        {2439, " ", 13, "{k_show_text} %n", {""}},
        {2440, " ", 13, "{k_show_text} %m.lines-3 %n", {"k_line1", ""}},
    });
}

// Screen and digit tube of model r7 (category 13).
void BlockCatalog::addScreenBlocks_r7(QList<BlockSpec> &p_specs)
{
    // The screen rows take no port, whereas the digit tube rows start at port 1.
    BlockRow::append(p_specs, {
        {1902, " ", 13, "{k_display_screen}  %n", {""}},
        {1903, " ", 13, "{k_screen_clear}", {}},
        {1900, " ", 13, "{k_digitron} {k_port} %m.ports-4 %n", {"1", ""}},
        {1901, " ", 13, "{k_digitron_clear} {k_port} %m.ports-4", {"1"}},
    });
}
