// Places on the track. A frame is a point on the floor's centre line with the track's
// heading (yaw, degrees: a positive turn takes +z toward +x) and slope (pitch,
// degrees: positive tips the nose down), in the game's Euler convention (z, then x,
// then y).
#pragma once

#include <glm/glm.hpp>

namespace levelgen {

using V3 = glm::dvec3;

constexpr double kPi = 3.14159265358979323846;
inline double Rad(double degrees) { return degrees * kPi / 180.0; }
inline double Deg(double radians) { return radians * 180.0 / kPi; }

struct Frame {
  V3 origin{0};
  double yaw = 0;
  double pitch = 0;

  // Along the slope, across to the right, and the floor's normal.
  V3 Forward() const;
  V3 Right() const;
  V3 Up() const;
  // Along the heading without the slope.
  V3 Flat() const;
  // A point `lateral` to the right of the centre line and `up` along the normal.
  V3 At(double lateral, double up = 0) const { return origin + Right() * lateral + Up() * up; }
  // Euler angles of the frame's orientation.
  V3 Euler() const { return {pitch, yaw, 0}; }
};

// Yaw in [0, 360).
double NormalYaw(double yaw);

}  // namespace levelgen
