// VozedOvud's one live level: it starts at "PointRoot/BallPoint_Start" and is won on
// the boat under "PanelRoot/boat"; its size pickups hang under "ResetRoot", its
// checkpoints under "OtherRoot", and the win sequence's camera goes to
// "PointRoot/CameraPoint_Win".
#pragma once

#include "gameplay/level_root/single_level.h"

struct WaterLevelPaths {
  static constexpr const char* kStart = "PointRoot/BallPoint_Start";
  static constexpr const char* kFinish = "PanelRoot/boat";
};

struct WaterLevel : SingleLevel<WaterLevelPaths> {
  static constexpr const char* kCameraPointWin = "PointRoot/CameraPoint_Win";
  static constexpr const char* kSizePickups = "ResetRoot";
  static constexpr const char* kCheckpoints = "OtherRoot";
};
