// A loose obstacle floating on the course. Of type 0 it sits on its box collider until
// the player ball first hits it, then rolls on its capsule; any type sinks with a
// splash, and goes, when it lands in the water (tag "Collision_DeadPanel").
#pragma once

#include "platform/scene/component.h"

class Obstacke_Unset_Water final : public rb::Behaviour {
  RB_COMPONENT(Obstacke_Unset_Water)

 public:
  int Obstacke_Type = 0;

  void Fields(rb::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnCollisionEnter(const rb::Collision& other) override;

 private:
  void UseCapsule(bool on);
};
