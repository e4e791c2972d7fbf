/*
 * Describes the sound and light blocks of the zippa models, zippa5, tn4 and tn7, in category 13,
 * and passes them to BlockRow::append. The first three tables hold the same eleven blocks in the
 * same order and differ in ids, port menu and default ports. The tn7 table keeps six of them. A
 * change to a label or to the order of its slots therefore has to be carried through the tables by
 * hand.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Sound and light of model zippa5 (category 13).
void BlockCatalog::addSoundLightBlocks_zippa5(QList<BlockSpec> &p_specs)
{
    // Ids are 11 above the zippa table, so the buzzer is 935 there and 946 here. Blocks for two
    // eyes need two different port defaults, "A" and "B", after the emoticon itself; in row 950,
    // which has no emoticon slot, the ports come first.
    BlockRow::append(p_specs, {
        {946, " ", 13, "{k_buzzer} %m.buzzer %m.k_music", {"k_music", "k_castle_sky"}},
        {947, " ", 13, "{k_buzzer_note} {k_pitch} %m.pitch {k_music_duration} %m.music_duration", {"C5", "1/2"}},
        {948, " ", 13, "{k_electromagnet_port} %m.motor-2 %m.magnet", {"A", "k_absorption"}},
        {949, " ", 13, "{k_led_emoticon} %m.emoticon {k_Leye_port} %m.motor-2 {k_Reye_port} %m.motor-2", {"k_emoticon_eye", "A", "B"}},
        {950, " ", 13, "{k_close_emoticon} {k_Leye_port} %m.motor-2 {k_Reye_port} %m.motor-2", {"A", "B"}},
        {951, " ", 13, "{k_led_symbol} %l.symbol {k_port} %m.motor-2", {"1", "A"}},
        {952, " ", 13, "{k_led_custom} %l.custom {k_port} %m.motor-2", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "A"}},
        {953, " ", 13, "{k_close_symbol} {k_port} %m.motor-2", {"A"}},
        {954, " ", 13, "{k_set_led_color} {k_port} %m.motor-2 {k_color} R %n G %n B %n", {"A", "255", "255", "255"}},
        {955, " ", 13, "{k_set_led_color} {k_port} %m.motor-2 {k_color} %c.9color", {"A", "#FFFFFF"}},
        {956, " ", 13, "{k_shutoff_led_color} {k_port} %m.motor-2", {"A"}},
    });
}

// Sound and light of the zippa models (category 13).
void BlockCatalog::addSoundLightBlocks_zippa(QList<BlockSpec> &p_specs)
{
    // The ids 935 to 945 sit directly below those of zippa5, which begin at 946, so a further row
    // can't take the next number. In row 943 the defaults are port "A" and then 255 for R, G and
    // B.
    BlockRow::append(p_specs, {
        {935, " ", 13, "{k_buzzer} %m.buzzer %m.k_music", {"k_music", "k_castle_sky"}},
        {936, " ", 13, "{k_buzzer_note} {k_pitch} %m.pitch {k_music_duration} %m.music_duration", {"C5", "1/2"}},
        {937, " ", 13, "{k_electromagnet_port} %m.motor %m.magnet", {"A", "k_absorption"}},
        {938, " ", 13, "{k_led_emoticon} %m.emoticon {k_Leye_port} %m.motor {k_Reye_port} %m.motor", {"k_emoticon_eye", "A", "B"}},
        {939, " ", 13, "{k_close_emoticon} {k_Leye_port} %m.motor {k_Reye_port} %m.motor", {"A", "B"}},
        {940, " ", 13, "{k_led_symbol} %l.symbol {k_port} %m.motor", {"1", "A"}},
        {941, " ", 13, "{k_led_custom} %l.custom {k_port} %m.motor", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "A"}},
        {942, " ", 13, "{k_close_symbol} {k_port} %m.motor", {"A"}},
        {943, " ", 13, "{k_set_led_color} {k_port} %m.motor {k_color} R %n G %n B %n", {"A", "255", "255", "255"}},
        {944, " ", 13, "{k_set_led_color} {k_port} %m.motor {k_color} %c.9color", {"A", "#FFFFFF"}},
        {945, " ", 13, "{k_shutoff_led_color} {k_port} %m.motor", {"A"}},
    });
}

// Sound and light of model tn4 (category 13).
void BlockCatalog::addSoundLightBlocks_tn4(QList<BlockSpec> &p_specs)
{
    // Ids are 22 above the zippa table: 940 becomes 962. With the menu %m.motor-CD the single
    // ports start at "C" and the eyes at "C" and "D".
    BlockRow::append(p_specs, {
        {957, " ", 13, "{k_buzzer} %m.buzzer %m.k_music", {"k_music", "k_castle_sky"}},
        {958, " ", 13, "{k_buzzer_note} {k_pitch} %m.pitch {k_music_duration} %m.music_duration", {"C5", "1/2"}},
        {959, " ", 13, "{k_electromagnet_port} %m.motor-CD %m.magnet", {"C", "k_absorption"}},
        {960, " ", 13, "{k_led_emoticon} %m.emoticon {k_Leye_port} %m.motor-CD {k_Reye_port} %m.motor-CD", {"k_emoticon_eye", "C", "D"}},
        {961, " ", 13, "{k_close_emoticon} {k_Leye_port} %m.motor-CD {k_Reye_port} %m.motor-CD", {"C", "D"}},
        {962, " ", 13, "{k_led_symbol} %l.symbol {k_port} %m.motor-CD", {"1", "C"}},
        {963, " ", 13, "{k_led_custom} %l.custom {k_port} %m.motor-CD", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "C"}},
        {964, " ", 13, "{k_close_symbol} {k_port} %m.motor-CD", {"C"}},
        {965, " ", 13, "{k_set_led_color} {k_port} %m.motor-CD {k_color} R %n G %n B %n", {"C", "255", "255", "255"}},
        {966, " ", 13, "{k_set_led_color} {k_port} %m.motor-CD {k_color} %c.9color", {"C", "#FFFFFF"}},
        {967, " ", 13, "{k_shutoff_led_color} {k_port} %m.motor-CD", {"C"}},
    });
}

// Sound and light of model tn7 (category 13): fixed port "C/D".
void BlockCatalog::addSoundLightBlocks_tn7(QList<BlockSpec> &p_specs)
{
    // The six rows match zippa rows 940 to 945, with ids 28 higher. None of them needs two ports,
    // so the one value "C/D" fills the port slot throughout. It is a single default, and the slash
    // doesn't split it.
    BlockRow::append(p_specs, {
        {968, " ", 13, "{k_led_symbol} %l.symbol {k_port} %m.null", {"1", "C/D"}},
        {969, " ", 13, "{k_led_custom} %l.custom {k_port} %m.null", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "C/D"}},
        {970, " ", 13, "{k_close_symbol} {k_port} %m.null", {"C/D"}},
        {971, " ", 13, "{k_set_led_color} {k_port} %m.null {k_color} R %n G %n B %n", {"C/D", "255", "255", "255"}},
        {972, " ", 13, "{k_set_led_color} {k_port} %m.null {k_color} %c.9color", {"C/D", "#FFFFFF"}},
        {973, " ", 13, "{k_shutoff_led_color} {k_port} %m.null", {"C/D"}},
    });
}
