/*
 * Shuttles a platform through the physics engine: Update runs the pause down, and FixedUpdate
 * advances at_ and moves the body there.
 */
#include "gameplay/track/kinematic_platform.h"

#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(MovingPlatform_Tessel);

void KinematicPlatform::Start() {
  MovingPlatform::Start();
  if (_rigidbody) _rigidbody->setIsKinematic(true);
  at_ = StartPosition;
}

void KinematicPlatform::Update() {
  if (_StopTime > 0) _StopTime -= rb::Time::deltaTime();
}

void KinematicPlatform::FixedUpdate() {
  if (_StopTime > 0) return;
  // Continues from the kept at_, not from the transform, which a kinematic move changes only as
  // physics steps.
  at_ = Shuttle(at_, rb::Time::deltaTime());
  if (!_rigidbody) {
    transform().setLocalPosition(at_);
    return;
  }
  const rb::Transform* parent = transform().parent();
  // MovePosition takes a world point, while at_ is local to the parent.
  _rigidbody->MovePosition(parent ? parent->TransformPoint(at_) : at_);
}
