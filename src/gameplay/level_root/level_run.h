// What the autopilot, the level check and the track objects see of a mode's level
// root, whatever the mode: the ball, the camera rig, the level being played, whether a
// run is live, and the spawn pose that respawn pickups and checkpoints move.
#pragma once

#include "platform/core/math.h"

namespace rb {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace rb

class LevelRun {
 public:
  virtual ~LevelRun() = default;
  // The player ball's body; nullptr before the ball exists.
  virtual rb::Rigidbody* runBall() const = 0;
  virtual bool runBallGrounded() const = 0;
  // The camera root: steering is relative to where it looks.
  virtual rb::Transform* runCameraRoot() const = 0;
  // The level object the ball is on.
  virtual rb::GameObject* runLevel() const = 0;
  // A run is in progress: steering counts.
  virtual bool runLive() const = 0;
  // Where the ball respawns after a death, and how it and the camera face (local Euler
  // angles); a restart puts it back at the level's start.
  virtual void setSpawnPose(const rb::Vec3& position, const rb::Vec3& euler) = 0;
};
