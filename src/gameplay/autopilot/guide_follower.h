// The autopilot's driving: from where the ball is and how it moves, the drag a player
// would make to follow the guide route. Steering aims at a point a little ahead on the
// route; the speed it aims for is the route's cruise speed, lowered ahead of turns in
// time to brake (pulling back) before them.
#pragma once

#include "gameplay/autopilot/guide_path.h"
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

  // A new route (a new level); the ball is placed on it afresh.
  void Follow(GuidePath path);
  bool following() const { return !path_.empty(); }
  PilotDrag Next(const PilotView& view);

 private:
  void Locate(const rb::Vec3& position);
  float TargetSpeed(float cruise, float speed) const;

  GuidePath path_;
  GuidePath::Place place_;
  rb::Vec3 last_{0};
  bool placed_ = false;
};
