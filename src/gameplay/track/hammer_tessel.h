// A Tessel hammer: a kinematic body swinging about its forward axis, about 47 degrees
// each way from its rest pose (`agule` 0.4), each stroke starting twice as fast and
// easing to `Speed` within a second; or (isCircle) spinning at `Speed` degrees a
// second. It runs whenever its level exists, also before a run.
#pragma once

#include "gameplay/track/physics_swing.h"

class Hammer_Tessel final : public PhysicsSwing {
  RB_COMPONENT(Hammer_Tessel)

 public:
  static constexpr SwingRule kRule{SwingRule::Axis::Z, 2, 1};

  float agule = 0.4f;

  Hammer_Tessel() : PhysicsSwing(kRule) { addSpeed = kRule.startBoost; }
  void Fields(rb::FieldVisitor& v) override;

 protected:
  float Limit() const override { return agule; }
};
