// A rotating piece: it turns about its own z axis by `speed` degrees every physics
// step, carrying its children (arms, paddles) with it.
#pragma once

#include "platform/scene/component.h"

class Cylinder : public rb::Behaviour {
  RB_COMPONENT(Cylinder)

 public:
  float speed = 0;  // degrees a physics step

  void Fields(rb::FieldVisitor& v) override;

 protected:
  void FixedUpdate() override;
};

// Tessel's, the same piece.
class Cylinder_Tessel final : public Cylinder {
  RB_COMPONENT(Cylinder_Tessel)
};
