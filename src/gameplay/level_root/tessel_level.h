// Tessel's level set and kill plane. One level object at a time: it starts at
// "PointRoot/Point_Start" and ends on the pad under "PointRoot/UFO"; a run start only
// places the respawn pickups. The kill plane lies under the start at the height of the
// level's "PointRoot/Point_Die" (50 below the start, and an error logged, for a level
// without one).
#pragma once

#include "gameplay/level_root/level_chain.h"
#include "gameplay/level_root/single_level.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "base/debugger.h"

struct TesselLevelPaths {
  static constexpr const char* kStart = "PointRoot/Point_Start";
  static constexpr const char* kFinish = "PointRoot/UFO";
};

struct TesselLevel : SingleLevel<TesselLevelPaths> {
  // Where the camera root goes in the win sequence.
  static constexpr const char* kCameraPoint = "PointRoot/CameraPoint";

  template <class Root>
  static void StartRun(Root& root, int /*n*/) {
    root.PlaceRespawnPickups();
  }
};

struct KillPlaneAtPointDie {
  static constexpr const char* kDiePoint = "PointRoot/Point_Die";

  static rb::Vec3 At(const rb::Transform& start, const rb::GameObject& level) {
    const rb::Transform* die = level.transform().Find(kDiePoint);
    if (!die) {
      Debugger::LogError(level.name() + ": no " + kDiePoint + "; the kill plane goes 50 below the start");
      return KillPlaneBelowStart<50>::At(start, level);
    }
    const rb::Vec3 at = start.position();
    return rb::Vec3(at.x, die->position().y, at.z);
  }
};
