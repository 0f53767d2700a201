// Blades that shuttle between where they start and EndPosition (local positions) at
// `speed` units a second without pausing (`stopTime` is kept for the level data but
// unused), while spinning about the vertical at 200 degrees a second and reversing
// their spin after every full turn.
//
// The spin is applied on top of the pose the blades were placed with, so a piece set
// on a tilted or turned track keeps its tilt.
#pragma once

#include "gameplay/track/moving_platform.h"

class Obstacle_Blades_Water final : public MovingPlatform {
  RB_COMPONENT(Obstacle_Blades_Water)

 public:
  static constexpr float kSpin = 200;  // degrees a second

  float timer = 0;    // degrees turned in this direction
  bool left = true;   // turning the positive way

 protected:
  void Start() override;
  void Update() override;

 private:
  rb::Quat rest_{1, 0, 0, 0};
};
