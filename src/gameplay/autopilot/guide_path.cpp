/*
 * Sums a polyline's segment lengths once, at construction, so that a place on the route is one
 * number, the arc length from the first point. Closest turns a position into that number; PointAt,
 * FlatDirectionAt and TurnBetween find its segment again, after clamping it to the route's ends.
 */
#include "gameplay/autopilot/guide_path.h"

#include <algorithm>
#include <cmath>
#include <limits>

using rb::Vec3;

namespace {

Vec3 Flat(Vec3 v) {
  v.y = 0;
  return rb::math::SafeNormalize(v);
}

}  // namespace

GuidePath::GuidePath(std::vector<Vec3> points, std::vector<float> speeds)
    : points_(std::move(points)), speeds_(std::move(speeds)) {
  along_.reserve(points_.size());
  float total = 0;
  for (size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) total += glm::distance(points_[i - 1], points_[i]);
    along_.push_back(total);
  }
}

GuidePath::Place GuidePath::Closest(const Vec3& p, int first, int last) const {
  Place best;
  if (empty()) return best;
  first = std::clamp(first, 0, segmentCount() - 1);
  last = std::clamp(last, first, segmentCount() - 1);
  best.distance = std::numeric_limits<float>::infinity();
  for (int i = first; i <= last; ++i) {
    const Vec3 a = points_[i], ab = points_[i + 1] - a;
    const float len2 = glm::dot(ab, ab);
    // The projection onto the segment, held between its ends. A repeated point makes a segment of
    // length zero, which uses its start instead of dividing by zero.
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0;
    const float d = glm::distance(p, a + ab * t);
    if (d < best.distance) best = {i, along_[i] + t * std::sqrt(len2), d};
  }
  return best;
}

int GuidePath::SegmentAt(float along) const {
  // A length exactly on a point belongs to the segment that starts there: with along_ 0, 30, 42,
  // the length 30 gives segment 1. The end, 42, would give 2 and is clamped back to 1.
  const auto it = std::upper_bound(along_.begin(), along_.end(), along);
  return std::clamp(static_cast<int>(it - along_.begin()) - 1, 0, segmentCount() - 1);
}

Vec3 GuidePath::PointAt(float along) const {
  if (empty()) return points_.empty() ? Vec3(0) : points_.front();
  along = std::clamp(along, 0.0f, length());
  const int i = SegmentAt(along);
  const float span = along_[i + 1] - along_[i];
  const float t = span > 0 ? (along - along_[i]) / span : 0;
  return rb::math::Lerp(points_[i], points_[i + 1], t);
}

Vec3 GuidePath::FlatDirectionAt(float along) const {
  if (empty()) return Vec3(0);
  const int i = SegmentAt(std::clamp(along, 0.0f, length()));
  return Flat(points_[i + 1] - points_[i]);
}

float GuidePath::TurnBetween(float from, float to) const {
  if (empty()) return 0;
  const Vec3 heading = FlatDirectionAt(from);
  float most = 0;
  // Each segment is compared with the first heading, not with the one before it, so two 45-degree
  // bends the same way count as 90.
  for (int i = SegmentAt(std::clamp(from, 0.0f, length())); i <= SegmentAt(std::clamp(to, 0.0f, length())); ++i) {
    most = std::max(most, rb::math::Angle(heading, Flat(points_[i + 1] - points_[i])));
  }
  return most;
}

float GuidePath::SpeedOf(int segment, float fallback) const {
  return segment >= 0 && segment < static_cast<int>(speeds_.size()) ? speeds_[segment] : fallback;
}
