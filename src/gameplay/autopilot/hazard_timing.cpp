#include "gameplay/autopilot/hazard_timing.h"

#include "platform/scene/transform.h"

namespace {

// The ball starts watching this close to the wait point.
constexpr float kAtWaitPoint = 0.6f;

}  // namespace

void HazardTiming::Watch(std::vector<HazardCrossing> crossings) {
  crossings_ = std::move(crossings);
  states_.assign(crossings_.size(), State{});
  waits_ = 0;
}

float HazardTiming::StopAt(const GuidePath& path, float along, bool respawned) {
  for (size_t i = 0; i < crossings_.size(); ++i) {
    const HazardCrossing& c = crossings_[i];
    State& s = states_[i];
    if (respawned && along < c.crossAt) s = State{};
    if (s.released || along >= c.crossAt) continue;
    // A part gone (destroyed with its level) holds nobody up.
    if (!c.part) continue;
    // From the ball's centre at the crossing: a swung part is clear when high enough.
    const float distance = glm::distance(c.part->transform().position(), path.PointAt(c.crossAt));
    if (along < c.waitAt - kAtWaitPoint) {
      s.lastDistance = distance;
      return c.waitAt;
    }
    if (!s.waiting) {
      s.waiting = true;
      ++waits_;
    }
    const bool leaving = distance > s.lastDistance;
    s.lastDistance = distance;
    if (distance <= c.clearance) s.cameBy = true;
    if (s.cameBy && leaving && distance > c.clearance) {
      s.released = true;
      continue;
    }
    return c.waitAt;
  }
  return kNoStop;
}
