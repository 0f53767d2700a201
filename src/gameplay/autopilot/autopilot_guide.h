// The route the autopilot follows through a level: the level template's child
// "GuidePath" carries it. `points` run from the level's start gate to the next level's
// gate, in the level's local space; `speeds`, when given, is the cruise speed (units a
// second) from each point to the next (the autopilot slows further for turns).
// `hazards`, when given, are the moving parts whose sweep the route crosses, in the
// route's order: for each, the arc length where the ball waits (`waitAt`), the arc
// length of the crossing (`crossAt`) and how far the part must be from the crossing,
// leaving it, for the ball to go (`clearance`) (HazardTiming).
//
//   {"name": "GuidePath", "components": [{"type": "AutopilotGuide",
//     "points": [[0, 0.5, 0], [0, 0.5, 30], [12, 0.5, 30]], "speeds": [9, 5],
//     "hazards": ["Track/Hazard1"], "waitAt": [10], "crossAt": [13], "clearance": [2.2]}]}
#pragma once

#include <vector>

#include "gameplay/autopilot/hazard_timing.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/scene/component.h"


class AutopilotGuide final : public rb::Behaviour {
  RB_COMPONENT(AutopilotGuide)

 public:
  std::vector<rb::Vec3> points;
  std::vector<float> speeds;
  std::vector<rb::Ref<rb::GameObject>> hazards;
  std::vector<float> waitAt, crossAt, clearance;

  // The hazard crossings, one per hazard that has all three values.
  std::vector<HazardCrossing> Crossings() const;

  void Fields(rb::FieldVisitor& v) override;
};
