#include "platform/render/ui_fill.h"

#include <algorithm>
#include <cmath>

namespace rb::render {
namespace {

std::vector<Vec2> Rect(float u0, float v0, float u1, float v1) { return {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}}; }

// Where the ray from the centre at `angle` (radians, counter-clockwise from +x) leaves
// the unit square.
Vec2 Edge(float angle) {
  Vec2 d{std::cos(angle), std::sin(angle)};
  return Vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
}

std::vector<Vec2> Radial(int origin, bool clockwise, float amount) {
  // Origins 0 bottom, 1 right, 2 top, 3 left; clockwise runs toward smaller angles.
  static constexpr float kStart[4] = {-90, 0, 90, 180};
  const float start = kStart[std::clamp(origin, 0, 3)] * math::kDeg2Rad;
  const float sweep = amount * 2 * math::kPi * (clockwise ? -1.0f : 1.0f);
  // The square's corners inside the swept angle, ordered by how far along the sweep
  // they lie. One turn at most, so every corner appears once.
  std::vector<std::pair<float, Vec2>> corners;
  for (int k = -6; k <= 6; ++k) {
    float corner = (45 + 90 * static_cast<float>(k)) * math::kDeg2Rad;
    float along = (corner - start) / sweep;
    if (along > 0 && along < 1) corners.emplace_back(along, Edge(corner));
  }
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Vec2> fan{{0.5f, 0.5f}, Edge(start)};
  for (auto& c : corners) fan.push_back(c.second);
  fan.push_back(Edge(start + sweep));
  return fan;
}

}  // namespace

std::vector<Vec2> FillFan(FillMethod method, int origin, bool clockwise, float amount) {
  amount = math::Clamp01(amount);
  if (method == FillMethod::None) return Rect(0, 0, 1, 1);
  if (amount <= 0) return {};
  switch (method) {
    case FillMethod::Horizontal: return origin == 1 ? Rect(1 - amount, 0, 1, 1) : Rect(0, 0, amount, 1);
    case FillMethod::Vertical: return origin == 1 ? Rect(0, 1 - amount, 1, 1) : Rect(0, 0, 1, amount);
    case FillMethod::Radial360: return Radial(origin, clockwise, amount);
    case FillMethod::None: break;
  }
  return Rect(0, 0, 1, 1);
}

}  // namespace rb::render
