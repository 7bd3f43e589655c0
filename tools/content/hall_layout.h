// Where the factory hall stands around the belt: the belt's corners (the arm
// and the box line places the scene code fixes), the hall's walls, and the
// lanes the worker and the truck keep free. Shared by the layout and the hall.
#pragma once

#include <cmath>

#include "content_json.h"
#include "floor_templates.h"

namespace content {

// The belt's corners: the arm at the head, then the box line places for one,
// two and three sections.
inline constexpr Vec kArmPoint{0, kBeltTop, -1.4};
inline constexpr Vec kCorners[4] = {
    kArmPoint, {-15, kBeltTop, -1.5}, {-22.3, kBeltTop, 16}, {-7.4, kBeltTop, 43.24}};
// The hall: west, east, south and north edges. The north wall stands behind
// the worker's rest place (z 55) so he waits inside; the south and west walls
// are the far ones the camera looks at, the north and east ones are low.
inline constexpr double kHall[4] = {-44, 26, -14, 60};
// The gates: the truck enters through the north wall and leaves through the west one.
inline constexpr double kTruckGateX = -27.6, kWorkerDoorX = -18, kExitGateZ = 4;

inline constexpr double kDegrees = 57.29577951308232;

inline double Length(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
inline Vec Unit(Vec v) { return v * (1.0 / Length(v)); }
// Yaw that turns a node's +x into d (the belt boxes run along x, so their texture scrolls along the belt).
inline double YawAlongX(Vec d) { return std::atan2(-d.z, d.x) * kDegrees; }

}  // namespace content
