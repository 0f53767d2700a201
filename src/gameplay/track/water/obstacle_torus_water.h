// A bumper ring: a ball that starts touching it is knocked away horizontally, its
// velocity changed at once by `speed` (the same change for any mass), once per
// contact.
#pragma once

#include "platform/scene/component.h"

class Obstacle_Torus_Water final : public rb::Behaviour {
  RB_COMPONENT(Obstacle_Torus_Water)

 public:
  float speed = 0;

  void Fields(rb::FieldVisitor& v) override;

 protected:
  void OnCollisionEnter(const rb::Collision& other) override;
};
