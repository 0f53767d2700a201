// The autopilot's driving: from where the ball is and how it moves, the drag a player
// would make to follow the guide route. Steering aims at a point a little ahead on the
// route; the speed it aims for is the route's cruise speed, lowered ahead of turns in
// time to brake (pulling back) before them, and down to a stop where it waits for a
// moving hazard (HazardTiming).
#pragma once

#include <vector>

#include "gameplay/autopilot/guide_path.h"
#include "gameplay/autopilot/hazard_timing.h"
#include "platform/core/math.h"

// What the pilot sees this frame.
struct PilotView {
  rb::Vec3 position{0};
  rb::Vec3 velocity{0};
  bool grounded = true;
  // Steering is relative to where the camera root looks.
  rb::Quat cameraRotation{1, 0, 0, 0};
};

// Drag axes ("Mouse X", "Mouse Y") for one frame.
struct PilotDrag {
  float x = 0, y = 0;
};

class GuideFollower {
 public:
  // Cruise speed where the route names none, units a second.
  static constexpr float kCruiseSpeed = 8;

  // A new route (a new level) and the hazard crossings on it, in the order of the
  // route; the ball is placed on it afresh.
  void Follow(GuidePath path, std::vector<HazardCrossing> crossings = {});
  bool following() const { return !path_.empty(); }
  PilotDrag Next(const PilotView& view);
  // How many times the ball waited for a hazard on this route.
  int hazardWaits() const { return timing_.waits(); }

 private:
  // Whether the ball jumped back onto the route (a respawn).
  bool Locate(const rb::Vec3& position);
  float TargetSpeed(float cruise, float speed, float stopAt) const;

  GuidePath path_;
  HazardTiming timing_;
  GuidePath::Place place_;
  rb::Vec3 last_{0};
  bool placed_ = false;
};
