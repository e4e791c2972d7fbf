/*
 * Converts servo angles to raw positions and back on one linear scale, and reports raw values
 * without an angle through a status.
 */
#include "servoposition.h"

namespace humanoid {

int angleToPosition(float p_angle)
{
    // The sum is truncated, not the product: -90 gives 245.6, so 245, which reads back as about
    // -90.2.
    return int(double(p_angle) * 888 / 300 + 512);
}

float positionToAngle(int p_position, int &p_status)
{
    if (p_position == 0) {
        p_status = 1;
        return 0.0f;
    }
    if (p_position > kFaultPosition) {
        p_status = 2;
        return 0.0f;
    }
    p_status = 0;
    return float((p_position - 512) * 300.0 / 888);
}

}  // namespace humanoid
