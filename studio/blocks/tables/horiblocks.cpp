/*
 * Appends the icon blocks, whose label is a JSON text instead of markup: "body" names the icon and
 * "args" describes the argument slots. The rows go through appendVerbatim(), because compose()
 * would read the JSON braces as keys and destroy the text. Three methods hold a general set and
 * two model sets; the model sets have ids of their own and differ from their general counterparts
 * in port menus and defaults. One table mixes several categories, so the category number in each
 * row, not the method, decides where a block belongs.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Field 0 is the JSON definition of the icon row, stored exactly as written.

// Icon blocks of the horizontal style; built at every start whatever the style.
void BlockCatalog::addHoriBlocks(QList<BlockSpec> &p_specs)
{
    // Each entry in "args" has one default, in the same order. Row 2318 has a number and a motor
    // menu, so its record is the JSON, " ", "0", the opcode, then "1.0" and "A" as fields 4 and 5.
    // Rows 2328 and 2330 are C blocks with "dowhile" set; 2329 and 2331 take the same arguments as
    // plain commands without it. Rows 2326 and 2327 share an icon and differ by the count
    // argument. Row 2332 stands before 2317, out of id order. The raw strings end at the first )"
    // so the JSON must not contain that pair.
    BlockRow::appendVerbatim(p_specs, {
        {2306, "h", 3, R"({"body": [{"icon":"hori_main"}]})", {}},
        {2307, " ", 0, R"({"body": [{"icon":"hori_forward_time"}],"args":[{"type":"n"}]})", {"1.0"}},
        {2308, " ", 0, R"({"body": [{"icon":"hori_backward_time"}],"args":[{"type":"n"}]})", {"1.0"}},
        {2309, " ", 0, R"({"body": [{"icon":"hori_turnleft_time"}],"args":[{"type":"n"}]})", {"1.0"}},
        {2310, " ", 0, R"({"body": [{"icon":"hori_turnright_time"}],"args":[{"type":"n"}]})", {"1.0"}},
        {2311, " ", 0, R"({"body": [{"icon":"hori_action_move_speed"}],"args":[{"type":"idd","menuId":"motor_speed","columns":3}]})", {"motor_speed_1"}},
        {2312, " ", 0, R"({"body": [{"icon":"hori_forward"}]})", {}},
        {2313, " ", 0, R"({"body": [{"icon":"hori_backward"}]})", {}},
        {2314, " ", 0, R"({"body": [{"icon":"hori_turnleft"}]})", {}},
        {2315, " ", 0, R"({"body": [{"icon":"hori_turnright"}]})", {}},
        {2316, " ", 0, R"({"body": [{"icon":"hori_stop"}]})", {}},
        {2332, " ", 0, R"({"body": [{"icon":"hori_control_wait"}],"args":[{"type":"n"}]})", {"1.0"}},
        {2317, " ", 0, R"({"body": [{"icon":"hori_motor_cw"}],"args":[{"type":"tdd","menuId":"motor","columns":4}]})", {"A"}},
        {2318, " ", 0, R"({"body": [{"icon":"hori_motor_cw_time"}],"args":[{"type":"n"},{"type":"tdd","menuId":"motor","columns":4}]})", {"1.0", "A"}},
        {2319, " ", 0, R"({"body": [{"icon":"hori_motor_ccw"}],"args":[{"type":"tdd","menuId":"motor","columns":4}]})", {"A"}},
        {2320, " ", 0, R"({"body": [{"icon":"hori_motor_ccw_time"}],"args":[{"type":"n"},{"type":"tdd","menuId":"motor","columns":4}]})", {"1.0", "A"}},
        {2321, " ", 0, R"({"body": [{"icon":"hori_motor_stop"}],"args":[{"type":"tdd","menuId":"motor","columns":4}]})", {"A"}},
        {2322, " ", 0, R"({"body": [{"icon":"hori_patrol_interroad"}],"args":[{"type":"n"}]})", {"45"}},
        {2323, " ", 0, R"({"body": [{"icon":"hori_patrol_time"}],"args":[{"type":"n"},{"type":"n"}]})", {"45", "0.5"}},
        {2324, " ", 0, R"({"body": [{"icon":"hori_patrol_turnleft"}],"args":[{"type":"n"}]})", {"25"}},
        {2325, " ", 0, R"({"body": [{"icon":"hori_patrol_turnright"}],"args":[{"type":"n"}]})", {"25"}},
        {2326, "c", 2, R"({"body": [{"icon":"hori_control_loop"}]})", {}},
        {2327, "c", 2, R"({"body": [{"icon":"hori_control_loop"}],"args":[{"type":"n"}]})", {"1"}},
        {2328, "c", 2, R"({"body": [{"icon":"hori_control_until_ultrasonic"}],"args":[{"type":"b","menuId":"bool_obstacle"},{"type":"tdd","menuId":"motor","columns":4}],"dowhile":true})", {"1", "B"}},
        {2329, " ", 2, R"({"body": [{"icon":"hori_control_wait_until_ultrasonic"}],"args":[{"type":"b","menuId":"bool_obstacle"},{"type":"tdd","menuId":"motor","columns":4}]})", {"1", "B"}},
        {2330, "c", 2, R"({"body": [{"icon":"hori_control_until_touch"}],"args":[{"type":"b","menuId":"bool_touch"},{"type":"tdd","menuId":"motor","columns":4}],"dowhile":true})", {"1", "D"}},
        {2331, " ", 2, R"({"body": [{"icon":"hori_control_wait_until_touch"}],"args":[{"type":"b","menuId":"bool_touch"},{"type":"tdd","menuId":"motor","columns":4}]})", {"1", "D"}},
        {2333, " ", 25, R"({"body": [{"icon":"animal_duck"}],"args":[{"type":"idd","menuId":"sound_animal","columns":3}]})", {"animal_duck"}},
        {2334, " ", 25, R"({"body": [{"icon":"emotion_heartbeat"}],"args":[{"type":"idd","menuId":"sound_emotion","columns":4}]})", {"emotion_heartbeat"}},
        {2335, " ", 25, R"({"body": [{"icon":"vehicle_airplane"}],"args":[{"type":"idd","menuId":"sound_vehicle","columns":3}]})", {"vehicle_airplane"}},
        {2336, " ", 25, R"({"body": [{"icon":"hori_av_piano"}],"args":[{"type":"tdd","menuId":"sound_piano","columns":4},{"type":"tdd","menuId":"music_duration","columns":4}]})", {"C5", "1/8"}},
        {2337, " ", 12, R"({"body": [{"icon":"hori_av_light"}],"args":[{"type":"tdd","menuId":"motor","columns":4},{"type":"idd","menuId":"light_color","columns":3}]})", {"C", "light_color_red"}},
    });
}

// Icon blocks of model tn4.
void BlockCatalog::addHoriBlocks_tn4(QList<BlockSpec> &p_specs)
{
    // These ten rows mirror general ones: 2338 to 2342 follow 2317 to 2321, 2343 to 2346 follow
    // 2328 to 2331, and 2347 follows 2337. The motor rows keep the four-column "motor" menu but
    // start at "C" instead of "A". The ultrasonic, touch and light rows switch to "motor-CD" with
    // two columns, and the ultrasonic default moves from "B" to "C" to suit it. Icons and argument
    // types are unchanged, so a change to a general row's layout normally has to be repeated here
    // and in the tn7 set.
    BlockRow::appendVerbatim(p_specs, {
        {2338, " ", 0, R"({"body": [{"icon":"hori_motor_cw"}],"args":[{"type":"tdd","menuId":"motor","columns":4}]})", {"C"}},
        {2339, " ", 0, R"({"body": [{"icon":"hori_motor_cw_time"}],"args":[{"type":"n"},{"type":"tdd","menuId":"motor","columns":4}]})", {"1.0", "C"}},
        {2340, " ", 0, R"({"body": [{"icon":"hori_motor_ccw"}],"args":[{"type":"tdd","menuId":"motor","columns":4}]})", {"C"}},
        {2341, " ", 0, R"({"body": [{"icon":"hori_motor_ccw_time"}],"args":[{"type":"n"},{"type":"tdd","menuId":"motor","columns":4}]})", {"1.0", "C"}},
        {2342, " ", 0, R"({"body": [{"icon":"hori_motor_stop"}],"args":[{"type":"tdd","menuId":"motor","columns":4}]})", {"C"}},
        {2343, "c", 2, R"({"body": [{"icon":"hori_control_until_ultrasonic"}],"args":[{"type":"b","menuId":"bool_obstacle"},{"type":"tdd","menuId":"motor-CD","columns":2}],"dowhile":true})", {"1", "C"}},
        {2344, " ", 2, R"({"body": [{"icon":"hori_control_wait_until_ultrasonic"}],"args":[{"type":"b","menuId":"bool_obstacle"},{"type":"tdd","menuId":"motor-CD","columns":2}]})", {"1", "C"}},
        {2345, "c", 2, R"({"body": [{"icon":"hori_control_until_touch"}],"args":[{"type":"b","menuId":"bool_touch"},{"type":"tdd","menuId":"motor-CD","columns":2}],"dowhile":true})", {"1", "D"}},
        {2346, " ", 2, R"({"body": [{"icon":"hori_control_wait_until_touch"}],"args":[{"type":"b","menuId":"bool_touch"},{"type":"tdd","menuId":"motor-CD","columns":2}]})", {"1", "D"}},
        {2347, " ", 12, R"({"body": [{"icon":"hori_av_light"}],"args":[{"type":"tdd","menuId":"motor-CD","columns":2},{"type":"idd","menuId":"light_color","columns":3}]})", {"C", "light_color_red"}},
    });
}

// Icon blocks of model tn7.
void BlockCatalog::addHoriBlocks_tn7(QList<BlockSpec> &p_specs)
{
    // The same ten blocks in the same order as for tn4, each id ten higher: 2338 becomes 2348 and
    // 2347 becomes 2357. The motor rows use "motor-3" with three columns, and the others use the
    // menu id "null" with two. That is an ordinary string naming a menu, not a JSON null, and the
    // quotes must stay. Every port default is the single value "C/D", including the touch rows,
    // which start at "D" in the other two sets.
    BlockRow::appendVerbatim(p_specs, {
        {2348, " ", 0, R"({"body": [{"icon":"hori_motor_cw"}],"args":[{"type":"tdd","menuId":"motor-3","columns":3}]})", {"C/D"}},
        {2349, " ", 0, R"({"body": [{"icon":"hori_motor_cw_time"}],"args":[{"type":"n"},{"type":"tdd","menuId":"motor-3","columns":3}]})", {"1.0", "C/D"}},
        {2350, " ", 0, R"({"body": [{"icon":"hori_motor_ccw"}],"args":[{"type":"tdd","menuId":"motor-3","columns":3}]})", {"C/D"}},
        {2351, " ", 0, R"({"body": [{"icon":"hori_motor_ccw_time"}],"args":[{"type":"n"},{"type":"tdd","menuId":"motor-3","columns":3}]})", {"1.0", "C/D"}},
        {2352, " ", 0, R"({"body": [{"icon":"hori_motor_stop"}],"args":[{"type":"tdd","menuId":"motor-3","columns":3}]})", {"C/D"}},
        {2353, "c", 2, R"({"body": [{"icon":"hori_control_until_ultrasonic"}],"args":[{"type":"b","menuId":"bool_obstacle"},{"type":"tdd","menuId":"null","columns":2}],"dowhile":true})", {"1", "C/D"}},
        {2354, " ", 2, R"({"body": [{"icon":"hori_control_wait_until_ultrasonic"}],"args":[{"type":"b","menuId":"bool_obstacle"},{"type":"tdd","menuId":"null","columns":2}]})", {"1", "C/D"}},
        {2355, "c", 2, R"({"body": [{"icon":"hori_control_until_touch"}],"args":[{"type":"b","menuId":"bool_touch"},{"type":"tdd","menuId":"null","columns":2}],"dowhile":true})", {"1", "C/D"}},
        {2356, " ", 2, R"({"body": [{"icon":"hori_control_wait_until_touch"}],"args":[{"type":"b","menuId":"bool_touch"},{"type":"tdd","menuId":"null","columns":2}]})", {"1", "C/D"}},
        {2357, " ", 12, R"({"body": [{"icon":"hori_av_light"}],"args":[{"type":"tdd","menuId":"null","columns":2},{"type":"idd","menuId":"light_color","columns":3}]})", {"C/D", "light_color_red"}},
    });
}
