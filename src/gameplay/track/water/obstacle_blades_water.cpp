/*
 * Combines the base class's shuttle move with a spin that is rebuilt each frame from the starting
 * rotation.
 */
#include "gameplay/track/water/obstacle_blades_water.h"

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(Obstacle_Blades_Water);

void Obstacle_Blades_Water::Start() {
  MovingPlatform::Start();
  rest_ = transform().rotation();
}

void Obstacle_Blades_Water::Update() {
  const float dt = rb::Time::deltaTime();
  transform().setLocalPosition(Shuttle(transform().localPosition(), dt));
  timer += kSpin * dt;
  if (timer > 360) {
    // The excess carries over into the new direction: 362 leaves 2, applied as -2 after a positive
    // turn.
    timer -= 360;
    left = !left;
  }
  transform().setRotation(rb::math::AngleAxis(left ? timer : -timer, rb::math::kUp) * rest_);
}
