/*
 * Appends the event hats, all of type "h" in category 21, through BlockRow::append(), which
 * resolves the "{key}" parts of the labels. The general rows and those of model r9 are separate
 * methods, so a caller can add either set to its list.
 */
#include "blockcatalog.h"
#include "blockrow.h"

// Event hats (category 21): start, tablet and the sensor events of the families.
void BlockCatalog::addEventBlocks(QList<BlockSpec> &p_specs)
{
    // Rows keep their place in the list as written, not by id: 1316 and 1318 stand between 1304
    // and 1305. Defaults match the "%" placeholders in order, so 1304 takes ">" and "10", while
    // 1300 and 1303 have no placeholder and an empty list.
    BlockRow::append(p_specs, {
        {1300, "h", 21, "{k_when} @start {k_pressed}", {}},
        {1301, "h", 21, "@lean {k_when_pad} %m.phone_pose", {"k_slope_left"}},
        {1302, "h", 21, "@lean {k_when_pad} %m.phone_pose_ex", {"k_slope_left"}},
        {1303, "h", 21, "@shake {k_when_pad_shakes}", {}},
        {1304, "h", 21, "@volume {k_when_volume} %m.operator-2 %n", {">", "10"}},
        {1316, "h", 21, "{k_touch_event_port} %m.ports-5", {"1"}},
        {1318, "h", 21, "{k_touch_event_port} %m.ports-2", {"1"}},
        {1305, "h", 21, "{k_touch_event_port} %m.motor", {"A"}},
        {1306, "h", 21, "{k_infrared_event_port} %m.motor", {"A"}},
        {1307, "h", 21, "{k_ultrasonic_event_port} %m.motor", {"A"}},
        {1308, "h", 21, "{k_touch_event_port} %m.motor-2", {"A"}},
        {1309, "h", 21, "{k_infrared_event_port} %m.motor-2", {"A"}},
        {1310, "h", 21, "{k_ultrasonic_event_port} %m.motor-2", {"A"}},
        {1311, "h", 21, "{k_touch_event_port} %m.motor-CD", {"C"}},
        {1312, "h", 21, "{k_infrared_event_port} %m.motor-CD", {"C"}},
        {1313, "h", 21, "{k_ultrasonic_event_port} %m.motor-CD", {"C"}},
        {1314, "h", 21, "{k_touch_event_port} %m.null", {"C/D"}},
        {1315, "h", 21, "{k_ultrasonic_event_port} %m.null", {"C/D"}},
    });
}

// Sensor event hats of model r9 (category 21).
void BlockCatalog::addEventBlocks_r9(QList<BlockSpec> &p_specs)
{
    // Touch and infrared choose from motor-5, but ultrasonic from motor; all three start at "A".
    BlockRow::append(p_specs, {
        {2458, "h", 21, "{k_touch_event_port} %m.motor-5", {"A"}},
        {2459, "h", 21, "{k_infrared_event_port} %m.motor-5", {"A"}},
        {2460, "h", 21, "{k_ultrasonic_event_port} %m.motor", {"A"}},
    });
}
