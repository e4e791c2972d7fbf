#pragma once

// Servo angles in degrees against the robot's raw positions (512 at the middle,
// 888 units for 300 degrees), in the plus-sign form of the humanoid's batch payload.
namespace humanoid {

constexpr int kFaultPosition = 4096;

// angle x 888 / 300 + 512, truncated toward zero.
int angleToPosition(float p_angle);
// 0 gives 0.0 with status 1 (no value); above 4096 gives 0.0 with status 2 (fault);
// otherwise (position - 512) x 300 / 888 with status 0.
float positionToAngle(int p_position, int &p_status);

}  // namespace humanoid
