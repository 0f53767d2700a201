// Timing past moving hazards, as a player watching them would: before a place where
// the route crosses a hazard's sweep the ball stops at the crossing's wait point and
// goes when the hazard's moving part, having come by the crossing, is leaving it and
// is far enough away. One rule for every hazard (a shuttle or a swing): only the part's
// position is read, at run time.
#pragma once

#include <limits>
#include <vector>

#include "gameplay/autopilot/guide_path.h"
#include "platform/core/object.h"
#include "platform/scene/game_object.h"

struct HazardCrossing {
  rb::Ref<rb::GameObject> part;  // the moving part watched
  float waitAt = 0;              // arc length where the ball waits
  float crossAt = 0;             // arc length of the crossing
  float clearance = 0;           // how far the part must be from the crossing to go
};

class HazardTiming {
 public:
  static constexpr float kNoStop = std::numeric_limits<float>::infinity();

  void Watch(std::vector<HazardCrossing> crossings);
  bool watching() const { return !crossings_.empty(); }
  // The arc length at which the ball must stop this frame (kNoStop: none), the ball
  // being at `along`; `respawned`: it is back on the route afresh, so the crossings
  // ahead of it are waited for again.
  float StopAt(const GuidePath& path, float along, bool respawned);
  // How many times the ball waited at a crossing.
  int waits() const { return waits_; }

 private:
  struct State {
    bool released = false;
    bool waiting = false;  // at the wait point, watching
    bool cameBy = false;   // the part came within the clearance while watched
    float lastDistance = 0;
  };
  std::vector<HazardCrossing> crossings_;
  std::vector<State> states_;
  int waits_ = 0;
};
