// The route the autopilot follows through a level: the level template's child
// "GuidePath" carries it. `points` run from the level's start gate to the next level's
// gate, in the level's local space; `speeds`, when given, is the cruise speed (units a
// second) from each point to the next (the autopilot slows further for turns).
//
//   {"name": "GuidePath", "components": [{"type": "AutopilotGuide",
//     "points": [[0, 0.5, 0], [0, 0.5, 30], [12, 0.5, 30]], "speeds": [9, 5]}]}
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class AutopilotGuide final : public rb::Behaviour {
  RB_COMPONENT(AutopilotGuide)

 public:
  std::vector<rb::Vec3> points;
  std::vector<float> speeds;

  void Fields(rb::FieldVisitor& v) override;
};
