/*
 * Finds the frame at a distance along a section's centre line, either a constant slope or a level
 * arc.
 */
#include "span.h"

#include <algorithm>
#include <cmath>

namespace levelgen {

double Span::Pitch() const { return turning() ? 0 : -Deg(std::atan2(rise, length)); }

double Span::SlopeLength() const { return turning() ? length : std::sqrt(length * length + rise * rise); }

Frame Span::At(double s) const {
  s = std::clamp(s, 0.0, length);
  Frame f;
  if (!turning()) {
    f.origin = start.origin + start.Flat() * s + V3(0, rise * s / length, 0);
    f.yaw = start.yaw;
    f.pitch = Pitch();
    return f;
  }
  const double sign = angle > 0 ? 1 : -1;
  // The centre lies right of the start for a positive angle and left for a negative one. Stepping
  // back from it along the turned frame's right gives the point on the arc.
  const V3 centre = start.origin + start.Right() * (sign * radius);
  f.yaw = start.yaw + angle * s / length;
  f.origin = centre - f.Right() * (sign * radius);
  f.origin.y = start.origin.y;
  return f;
}

}  // namespace levelgen
