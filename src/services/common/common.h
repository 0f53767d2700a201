// Shared game state of DidUdiv. Its code reads the config tables itself each time.
#pragma once

#include "base/singleton.h"
#include "services/common/common_run_state.h"

class Common final : public Singleton<Common>, public CommonRunState {
 public:
  Common() : CommonRunState(50) {}

  // The menu is showing before a level starts; the camera may drift toward the ball.
  bool isIdle = false;
};
