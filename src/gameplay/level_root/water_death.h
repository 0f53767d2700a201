// How a VozedOvud ball dies before the level root respawns it or opens the lose
// screen (GameRootCtrl_Water::RespawnOrLose, run when the animation ends).
//   Drown  (the water, "Collision_DeadPanel"): a splash; the shark goes for the ball;
//          the spray; the visible ball sinks 2 in 1.5 s while the camera sinks a little.
//   Break  (a deadly obstacle, "Collision_DeadObstacle"): the crash; the ball shows its
//          broken pieces, which fall apart, while the camera pulls back 1 in 2 s.
#pragma once

#include "platform/core/math.h"

class GameRootCtrl_Water;

// Where the shark goes for the ball: up under it at the surface, kSharkBiteReach out on
// the shark's own side. At its swimming depth 2.5 away the attack ends below the view.
// World positions both: the shark and the ball hang under different roots, so their
// local coordinates do not mix.
constexpr float kSharkBiteDepth = 0.4f;
constexpr float kSharkBiteReach = 1;
rb::Vec3 SharkAttackTarget(const rb::Vec3& shark, const rb::Vec3& ball);

struct WaterDeath {
  static constexpr float kSharkAttackSeconds = 1.2f;
  static constexpr float kSinkDepth = 2;
  static constexpr float kSinkSeconds = 1.5f;
  static constexpr float kPullBack = 1;
  static constexpr float kPullBackSeconds = 2;

  static void Drown(GameRootCtrl_Water& root);
  static void Break(GameRootCtrl_Water& root);
};
