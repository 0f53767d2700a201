// VozedOvud's swinging obstacles, each a parameter set of the physics swing: the bola
// and the hammer turn about their forward axis, the curve and both seesaws tilt about
// their x axis and wait at each end.
#pragma once

#include "gameplay/track/physics_swing.h"

// Swings about 60 degrees each way (`angle` 0.5); each stroke starts at the authored
// `addSpeed` and eases by 0.5 a second toward `Speed`.
class Obstacle_Bola_Water final : public PhysicsSwing {
  RB_COMPONENT(Obstacle_Bola_Water)

 public:
  static constexpr SwingRule kRule{SwingRule::Axis::Z, 0, 0.5f};

  float angle = 0.5f;

  Obstacle_Bola_Water() : PhysicsSwing(kRule) {
    Speed = 50;
    addSpeed = 2;
  }
  void Fields(rb::FieldVisitor& v) override;

 protected:
  float Limit() const override { return angle; }
};

// Swings about 60 degrees each way, each stroke starting twice as fast and easing to
// `Speed` within a second; or (isCircle) spins at `Speed` degrees a second.
class Obstacle_Hammer_Water final : public PhysicsSwing {
  RB_COMPONENT(Obstacle_Hammer_Water)

 public:
  static constexpr SwingRule kRule{SwingRule::Axis::Z, 2, 1};
  static constexpr float kLimit = 0.5f;

  Obstacle_Hammer_Water() : PhysicsSwing(kRule) {
    Speed = 100;
    addSpeed = kRule.startBoost;
  }
  void Fields(rb::FieldVisitor& v) override;

 protected:
  float Limit() const override { return kLimit; }
};

// What the curve and the seesaws share: a tilt about x at `Speed` degrees a second,
// pausing `Latency` seconds at each end.
class TiltSwing : public PhysicsSwing {
 public:
  static constexpr SwingRule kRule{SwingRule::Axis::X, 0, 0};

  void Fields(rb::FieldVisitor& v) override;

 protected:
  TiltSwing() : PhysicsSwing(kRule) {
    Speed = 20;
    Latency = 1;
  }
};

// Tilts about 60 degrees each way.
class Obstacle_Curve_Water final : public TiltSwing {
  RB_COMPONENT(Obstacle_Curve_Water)

 public:
  static constexpr float kLimit = 0.5f;

 protected:
  float Limit() const override { return kLimit; }
};

// Tilts about 23 degrees each way (`angle` 0.2).
class Obstacle_QiaoQiaoBan : public TiltSwing {
  RB_COMPONENT(Obstacle_QiaoQiaoBan)

 public:
  float angle = 0.2f;

  void Fields(rb::FieldVisitor& v) override;

 protected:
  float Limit() const override { return angle; }
};

class Obstacle_QiaoQiaoBan_Water final : public Obstacle_QiaoQiaoBan {
  RB_COMPONENT(Obstacle_QiaoQiaoBan_Water)
};
