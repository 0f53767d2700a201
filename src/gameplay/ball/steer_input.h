// What the player steers this frame, as the ball controller reads it: the player's
// intent (platform/input/player_intent.h), which every device and the autopilot write.
#pragma once

struct SteerInput {
  float x = 0;  // drag units ("Mouse X" / "Mouse Y")
  float y = 0;
  // The mouse way: steering held; the touch way: steering moved this frame.
  bool active = false;
};

SteerInput ReadSteerInput(bool mouseWay);
