#include "chain_checks.h"

#include <cmath>
#include <sstream>

#include "common/json_read.h"

namespace levelgen {

namespace {

constexpr double kDeepest = -35;      // below the start gate; the kill plane lies at -50
constexpr double kSideRoom = 2.5;     // between the edges of two tracks side by side
constexpr double kHeadRoom = 9;       // between two tracks one above the other
constexpr double kOwnReach = 40;      // a level's own track closer along than this is its neighbourhood
constexpr double kJoin = 20;          // around the gate where two levels meet

std::string Where(const V3& p) {
  std::ostringstream out;
  out << "(" << std::lround(p.x) << ", " << std::lround(p.y) << ", " << std::lround(p.z) << ")";
  return out.str();
}

bool Clash(const TrackSample& a, const TrackSample& b) {
  const double dx = a.position.x - b.position.x, dz = a.position.z - b.position.z;
  return std::hypot(dx, dz) < a.halfWidth + b.halfWidth + kSideRoom && std::abs(a.position.y - b.position.y) < kHeadRoom;
}

}  // namespace

void CheckChain(const std::vector<BuiltLevel>& levels, const std::vector<std::string>& files, size_t neighbours) {
  for (size_t i = 0; i < levels.size(); ++i) {
    const BuiltLevel& a = levels[i];
    if (a.lowest < kDeepest) {
      content_tools::Fail(files[i], "the track goes " + std::to_string(std::lround(-a.lowest)) +
                                        " m below the start gate; keep it within " + std::to_string(std::lround(-kDeepest)) +
                                        " (the kill plane follows 50 m down)");
    }
    for (size_t j = i; j < std::min(levels.size(), i + 1 + neighbours); ++j) {
      const BuiltLevel& b = levels[j];
      for (const TrackSample& p : a.samples) {
        for (const TrackSample& q : b.samples) {
          if (i == j && std::abs(p.along - q.along) < kOwnReach) continue;
          if (j == i + 1 && p.along > a.length - kJoin && q.along < kJoin) continue;
          if (!Clash(p, q)) continue;
          content_tools::Fail(files[i], "its track at " + Where(p.position) + " runs into " +
                                            (i == j ? "itself" : files[j]) + " at " + Where(q.position));
        }
      }
    }
  }
}

}  // namespace levelgen
