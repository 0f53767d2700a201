/*
 * Turns yaw and pitch into unit axes; there is no roll, so the right axis stays level on a slope.
 */
#include "frame.h"

#include <cmath>

namespace levelgen {

V3 Frame::Forward() const {
  const double a = Rad(pitch), y = Rad(yaw);
  return {std::cos(a) * std::sin(y), -std::sin(a), std::cos(a) * std::cos(y)};
}

V3 Frame::Right() const {
  const double y = Rad(yaw);
  return {std::cos(y), 0, -std::sin(y)};
}

V3 Frame::Up() const {
  const double a = Rad(pitch), y = Rad(yaw);
  return {std::sin(a) * std::sin(y), std::cos(a), std::sin(a) * std::cos(y)};
}

V3 Frame::Flat() const {
  const double y = Rad(yaw);
  return {std::sin(y), 0, std::cos(y)};
}

double NormalYaw(double yaw) {
  double r = std::fmod(yaw, 360.0);
  if (r < 0) r += 360.0;
  // A tiny negative remainder plus 360 can round to 360 itself, which must become 0.
  return r >= 360.0 ? r - 360.0 : r;
}

}  // namespace levelgen
