// A loose Tessel prop (a crate or a ball the player can knock off the track): it
// removes itself when it lands on a deadly surface (tag "Collision_DeadPanel").
#pragma once

#include "platform/scene/component.h"

class Prop_BoxOrBall_Tessel final : public rb::Behaviour {
  RB_COMPONENT(Prop_BoxOrBall_Tessel)

 protected:
  void OnCollisionEnter(const rb::Collision& other) override;
};
