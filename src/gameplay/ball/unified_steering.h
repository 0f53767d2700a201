// Tessel's and VozedOvud's steering rule, at the start of every frame: one formula for
// the mouse and for touch. While the drag is active the ramp rises by 10 a second; a
// drag that is mostly sideways or backwards rolls with half the forward torque; the
// ball rolls by torque while it touched ground in the last 0.5 s, else the drag's
// direction (turned to where the camera root looks, flattened) pushes it by the ramp.
// At rest the ramp falls by 2 a second.
#pragma once

#include <algorithm>

#include "gameplay/ball/steer_input.h"
#include "platform/core/math.h"
#include "platform/scene/transform.h"

struct UnifiedSteering {
  static constexpr bool kAfterUpdates = false;

  template <class Ball>
  static void Apply(Ball& ball, const SteerInput& in, bool /*mouseWay*/, float dt) {
    const rb::Vec3 localDir = rb::math::SafeNormalize(rb::Vec3(in.x, 0, in.y));
    rb::Vec3 worldDir = ball._cameraRoot ? ball._cameraRoot->TransformDirection(localDir) : localDir;
    worldDir.y = 0;
    const float xc = std::clamp(in.x, -10.0f, 10.0f);
    const float yc = std::clamp(in.y, -15.0f, 15.0f);
    if (!in.active) {
      ball.addIncrement = std::max(0.0f, ball.addIncrement - 2 * dt);
      return;
    }
    ball.Brake(yc);
    ball.addIncrement = std::min(1.0f, ball.addIncrement + 10 * dt);
    const float tx = xc * ball.addIncrement * 0.6f;
    float ty = yc * ball.addIncrement;
    if (!(ty > 0 && tx < ty)) ty *= 0.5f;
    if (ball.isGround && ball.GroundTime < 0.5f) {
      ball.RollTorque(tx, ty);
    } else {
      ball.Push(worldDir * ball.forceScale * ball.addIncrement);
    }
  }
};
