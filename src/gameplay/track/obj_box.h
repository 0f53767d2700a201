// A loose prop (a crate the ball can knock off the track): it removes itself when it
// lands on the kill plane.
#pragma once

#include "platform/scene/component.h"

class Obj_Box final : public rb::Behaviour {
  RB_COMPONENT(Obj_Box)

 protected:
  void OnCollisionEnter(const rb::Collision& other) override;
};
