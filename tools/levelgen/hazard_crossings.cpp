/*
 * Writes the timed hazards into the autopilot's guide as parallel arrays, where one index is one
 * crossing. World positions become distances along the route, found by projecting each onto its
 * nearest segment. Without crossings the guide is left untouched.
 */
#include "hazard_crossings.h"

#include <algorithm>
#include <limits>

#include "pieces.h"

namespace levelgen {

namespace {

// The arc length of the route's closest place to `p`.
double AlongRoute(const std::vector<V3>& route, const V3& p) {
  double best = std::numeric_limits<double>::infinity(), along = 0, total = 0;
  for (size_t i = 1; i < route.size(); ++i) {
    const V3 a = route[i - 1], ab = route[i] - a;
    const double len = glm::length(ab);
    // Clamped so that the nearest place stays on the segment; repeated points have no length and
    // are taken as their start.
    const double t = len > 0 ? std::clamp(glm::dot(p - a, ab) / (len * len), 0.0, 1.0) : 0;
    const double d = glm::distance(p, a + ab * t);
    // On a tie the earlier place along the route is kept.
    if (d < best) best = d, along = total + t * len;
    total += len;
  }
  return along;
}

}  // namespace

void AddCrossings(Json& guide, const std::vector<V3>& route, const std::vector<HazardCrossing>& crossings) {
  if (crossings.empty()) return;
  for (const char* key : {"hazards", "waitAt", "crossAt", "clearance"}) guide[key] = Json::array();
  for (const HazardCrossing& c : crossings) {
    guide["hazards"].push_back(c.part);
    guide["waitAt"].push_back(Round(AlongRoute(route, c.wait)));
    guide["crossAt"].push_back(Round(AlongRoute(route, c.cross)));
    guide["clearance"].push_back(Round(c.clearance));
  }
}

}  // namespace levelgen
