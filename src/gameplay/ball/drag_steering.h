// DidUdiv's steering rule, once a frame after all per-frame updates: the drag becomes
// torque on the ground and force in the air, relative to where the camera root looks.
// The mouse way and the touch way differ: the mouse pushes in the air by the drag's
// length (up to 3) and rolls with full torque; touch pushes by the ramp and halves
// the forward torque of a drag that is mostly sideways or backwards.
#pragma once

#include <algorithm>

#include "gameplay/ball/steer_input.h"
#include "platform/core/math.h"
#include "platform/scene/transform.h"

struct DragSteering {
  static constexpr bool kAfterUpdates = true;

  // `ball` is the ball controller: its ramp, ground flag, factors and camera root, and
  // what it does to the body (Brake, Push, RollTorque).
  template <class Ball>
  static void Apply(Ball& ball, const SteerInput& in, bool mouseWay, float dt) {
    const rb::Vec3 drag(in.x, 0, in.y);
    const float m = glm::length(drag);
    const rb::Vec3 dir =
        ball._cameraRoot ? ball._cameraRoot->TransformDirection(rb::math::SafeNormalize(drag)) : drag;
    const rb::Vec3 flatDir(dir.x, 0, dir.z);
    const float xc = std::clamp(in.x, -15.0f, 15.0f);
    const float yc = std::clamp(in.y, -15.0f, 15.0f);
    float tx = 0, ty = 0;
    if (!in.active) {
      ball.addIncrement = std::max(0.0f, ball.addIncrement - (mouseWay ? 1 : 2) * dt);
      return;
    }
    ball.Brake(yc);
    ball.addIncrement = std::min(1.0f, ball.addIncrement + 10 * dt);
    if (mouseWay) {
      if (!ball.isGround) {
        ball.Push(flatDir * ball.forceScale * std::min(m, 3.0f));
        return;
      }
      tx = xc * ball.addIncrement;
      ty = yc * ball.addIncrement;
    } else {
      ty = yc * ball.addIncrement;
      tx = xc * ball.addIncrement * 0.6f;
      // Pulling back or steering mostly sideways is weaker.
      if (!(ty > 0 && tx < ty)) ty *= 0.5f;
      if (!ball.isGround) {
        ball.Push(flatDir * ball.forceScale * ball.addIncrement);
        return;
      }
    }
    ball.RollTorque(tx, ty);
  }
};
