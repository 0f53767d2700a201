// Equirectangular pictures (2:1) as the renderer maps them: row 0 is the +y pole, the
// middle row the horizon, u = 0 looks along +z and u grows toward +x (the sphere mesh's
// seam and the sky shader use the same convention).
#pragma once

#include <cmath>

#include "geometry.h"

namespace spritegen {

struct Dir {
  float x = 0, y = 0, z = 1;
};
inline float Dot(Dir a, Dir b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The direction at picture coordinates (x, y) of a width x height picture; the centre of
// pixel (i, j) is (i + 0.5, j + 0.5).
inline Dir EquirectDirection(float x, float y, int width, int height) {
  const float lon = 2 * kPi * x / static_cast<float>(width);
  const float lat = kPi * (0.5f - y / static_cast<float>(height));
  return {std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
}

// Yaw (degrees from +z toward +x) and pitch (degrees above the horizon) as a direction.
inline Dir FromYawPitch(float yaw, float pitch) {
  const float a = Radians(yaw), b = Radians(pitch);
  return {std::cos(b) * std::sin(a), std::sin(b), std::cos(b) * std::cos(a)};
}

}  // namespace spritegen
