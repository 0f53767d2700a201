/*
 * Each frame either counts down a pause or takes one step, never both, and the step itself decides
 * when to turn round and refill the pause.
 */
#include "gameplay/track/moving_platform.h"

#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(MovingPlatform);

void MovingPlatform::Fields(rb::FieldVisitor& v) {
  v.Field("speed", speed);
  v.Field("stopTime", stopTime);
  v.Field("EndPosition", EndPosition);
}

void MovingPlatform::Start() {
  _rigidbody = GetComponent<rb::Rigidbody>();
  StartPosition = transform().localPosition();
  _StopTime = stopTime;
}

void MovingPlatform::Update() {
  const float dt = rb::Time::deltaTime();
  if (_StopTime > 0) {
    // The frame that uses up the pause does not move: with 0.01 s left and a 0.016 s frame the
    // rest is dropped and motion starts on the next one.
    _StopTime -= dt;
    return;
  }
  transform().setLocalPosition(Shuttle(transform().localPosition(), dt));
}

rb::Vec3 MovingPlatform::Shuttle(const rb::Vec3& current, float dt) {
  const rb::Vec3 next = rb::math::MoveTowards(current, OnTheMove ? StartPosition : EndPosition, speed * dt);
  // The exact comparison relies on MoveTowards returning the target itself once it lies within the
  // step.
  if (!OnTheMove && next == EndPosition) {
    OnTheMove = true;
    _StopTime = stopTime;
  } else if (OnTheMove && next == StartPosition) {
    OnTheMove = false;
    _StopTime = stopTime;
  }
  return next;
}
