// What the player steers this frame, as the ball controller reads it: the drag deltas
// (the axes "Mouse X" / "Mouse Y") and whether the drag is active.
#pragma once

struct SteerInput {
  float x = 0;
  float y = 0;
  // The mouse way: button 0 held; the touch way: a first touch in phase "moved".
  bool active = false;
};

SteerInput ReadSteerInput(bool mouseWay);
