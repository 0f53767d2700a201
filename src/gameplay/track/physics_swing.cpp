#include "gameplay/track/physics_swing.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

void PhysicsSwing::Start() {
  _rigidbody = GetComponent<rb::Rigidbody>();
  // Driven by its moves only: a dynamic body would fall or be knocked about.
  if (_rigidbody) _rigidbody->setIsKinematic(true);
  rest_ = _rigidbody ? _rigidbody->rotation() : transform().rotation();
  if (rule_.startBoost > 0) addSpeed = rule_.startBoost;
  strokeBoost_ = addSpeed;
  latencyTime = Latency;
}

float PhysicsSwing::SwingComponent() const {
  const rb::Quat now = _rigidbody ? _rigidbody->rotation() : transform().rotation();
  rb::Quat turn = glm::inverse(rest_) * now;
  if (turn.w < 0) turn = -turn;  // the same pose, the short way round
  return rule_.axis == SwingRule::Axis::Z ? turn.z : turn.x;
}

void PhysicsSwing::Turn(float degrees) {
  deltaRotation = rule_.axis == SwingRule::Axis::Z ? rb::math::Euler(0, 0, degrees) : rb::math::Euler(degrees, 0, 0);
  _rigidbody->MoveRotation(_rigidbody->rotation() * deltaRotation);
}

void PhysicsSwing::FixedUpdate() {
  if (!_rigidbody) return;
  const float dt = rb::Time::deltaTime();
  if (isCircle) {
    Turn(Speed * dt);
    return;
  }
  if (latencyTime > 0) {
    latencyTime -= dt;
    return;
  }
  if (addSpeed > 1) addSpeed = std::max(1.0f, addSpeed - rule_.boostDecay * dt);
  Turn((left ? Speed : -Speed) * dt * addSpeed);
  // The pose the last step reached; this step's turn is still to come.
  const float turned = SwingComponent();
  if (left ? turned >= Limit() : turned <= -Limit()) {
    left = !left;
    addSpeed = strokeBoost_;
    latencyTime = Latency;
  }
}
