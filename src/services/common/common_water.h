// Shared game state of VozedOvud. The ball and sky-box tables are read once, on first
// access.
#pragma once

#include <memory>
#include <vector>

#include "base/singleton.h"
#include "platform/core/object.h"
#include "services/common/common_run_state.h"
#include "services/config/config_records.h"

namespace rb {
class Camera;
}

class Common_Water final : public Singleton<Common_Water>, public CommonRunState {
 public:
  Common_Water();

  // The menu is showing before a level starts; the camera may drift toward the ball.
  bool isIdle = false;
  // The level's 3D camera, stored by the level root.
  rb::Ref<rb::Camera> _camera3D;
  std::vector<std::shared_ptr<const balls_Water>> bollConfig;
  std::vector<std::shared_ptr<const skys_Water>> skyConfig;
};
