/*
 * Swims in straight lines between random points, turning toward a new one on each arrival.
 */
#include "gameplay/track/water/obstacle_shark_water.h"

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/tween/transform_tweens.h"

RB_REGISTER_COMPONENT(Obstacle_Shark_Water);

void Obstacle_Shark_Water::Fields(rb::FieldVisitor& v) {
  v.Field("speed", speed);
  v.Field("scope", scope);
}

void Obstacle_Shark_Water::PickEnd() {
  // The point lies in a square about the parent's origin, not about the shark; keeping the present
  // height keeps the heading level.
  endPos = rb::Vec3(rb::Random::Range(-scope, scope), transform().localPosition().y, rb::Random::Range(-scope, scope));
}

rb::Vec3 Obstacle_Shark_Water::Heading() const {
  return rb::math::EulerAngles(rb::math::LookRotation(endPos - transform().localPosition()));
}

void Obstacle_Shark_Water::SwimWithin(float range) {
  scope = range;
  // The old goal may lie outside the new range, so another is picked at once.
  PickEnd();
  rb::tween::LocalRotate(transform(), Heading(), kTurnTime);
}

void Obstacle_Shark_Water::Awake() {
  PickEnd();
  // The first heading is set directly; later ones are eased over kTurnTime.
  transform().setLocalEulerAngles(Heading());
}

void Obstacle_Shark_Water::Update() {
  if (mState != state::swim) return;
  const rb::Vec3 at = rb::math::MoveTowards(transform().localPosition(), endPos, speed * rb::Time::deltaTime());
  transform().setLocalPosition(at);
  // Exact comparison works because MoveTowards returns the goal itself once the step covers the
  // distance left.
  if (at.x != endPos.x || at.z != endPos.z) return;
  PickEnd();
  rb::tween::LocalRotate(transform(), Heading(), kTurnTime);
}
