// The swing of the pieces turned through the physics engine: at every physics step the
// piece's kinematic body turns a little about one of its own axes (a kinematic move, so
// a ball in the way is struck, not passed through). A swing goes one way until it is
// `Limit()` from its rest pose, then the other way; each stroke may start faster
// (`addSpeed`, easing back to 1) and may wait `Latency` seconds at each end. A spinning
// piece (`isCircle`) just turns at `Speed` degrees a second.
//
// The limit is a component of the turn as a quaternion (sin of half the angle: 0.4 is
// 47.2 degrees). It is read from the turn away from the rest pose, not from the body's
// world rotation, whose component matches the angle only when the rest pose is
// unturned: a hammer on a track heading east swings as far as one heading north.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace rb {
class Rigidbody;
}

// What differs between the swinging pieces, fixed by each class.
struct SwingRule {
  enum class Axis { X, Z };
  Axis axis = Axis::Z;  // the local axis it turns about (Z: forward)
  // `addSpeed` at start; 0 keeps the authored value. Every stroke starts at the value
  // it had at start.
  float startBoost = 0;
  float boostDecay = 0;  // `addSpeed` lost per second, down to 1
};

class PhysicsSwing : public rb::Behaviour {
 public:
  bool isCircle = false;
  float Speed = 50;      // degrees a second
  float addSpeed = 1;    // speed factor of the stroke under way
  bool left = true;      // turning the positive way
  float Latency = 0;     // pause at each end, seconds
  float latencyTime = 0; // pause left
  rb::Ref<rb::Rigidbody> _rigidbody;
  rb::Quat deltaRotation{1, 0, 0, 0};  // the last step's turn

  // How far the body is turned from its rest pose about the swing axis, as that
  // quaternion component: positive the `left` way.
  float SwingComponent() const;

 protected:
  explicit PhysicsSwing(SwingRule rule) : rule_(rule) {}
  // Where a stroke ends, as a quaternion component.
  virtual float Limit() const = 0;

  void Start() override;
  void FixedUpdate() override;

 private:
  void Turn(float degrees);

  SwingRule rule_;
  float strokeBoost_ = 1;
  rb::Quat rest_{1, 0, 0, 0};  // world rotation at start
};
