// A guide route as a polyline in world space: where along it a point is, what lies
// ahead, how sharply it turns.
#pragma once

#include <vector>

#include "platform/core/math.h"

class GuidePath {
 public:
  GuidePath() = default;
  // `speeds[i]` is the cruise speed from point i to point i + 1 (missing: none).
  GuidePath(std::vector<rb::Vec3> points, std::vector<float> speeds);

  // A route needs two points.
  bool empty() const { return points_.size() < 2; }
  int segmentCount() const { return empty() ? 0 : static_cast<int>(points_.size()) - 1; }
  float length() const { return empty() ? 0 : along_.back(); }

  struct Place {
    int segment = 0;
    float along = 0;     // arc length from the first point
    float distance = 0;  // from the point asked about
  };
  // The closest place on segments first..last (clamped to the route).
  Place Closest(const rb::Vec3& p, int first, int last) const;
  Place Closest(const rb::Vec3& p) const { return Closest(p, 0, segmentCount() - 1); }

  // The route's point at an arc length, clamped to its ends.
  rb::Vec3 PointAt(float along) const;
  // Direction of the segment at an arc length, flattened.
  rb::Vec3 FlatDirectionAt(float along) const;
  // The largest change of flat heading, degrees, between the direction at `from` and
  // any segment up to `to`.
  float TurnBetween(float from, float to) const;
  // The authored cruise speed of a segment, or `fallback`.
  float SpeedOf(int segment, float fallback) const;

 private:
  int SegmentAt(float along) const;
  std::vector<rb::Vec3> points_;
  std::vector<float> along_;  // arc length at each point
  std::vector<float> speeds_;
};
