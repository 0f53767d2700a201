// Screen-layout components that drive the ad manager: `bannerad` shows the banner of
// its position while its object is active; `insterad` requests an interstitial each
// time its object becomes active.
#pragma once

#include "platform/scene/component.h"

class bannerad final : public rb::Behaviour {
  RB_COMPONENT(bannerad)

 public:
  int pos = 0;
  void Fields(rb::FieldVisitor& v) override { v.Field("pos", pos); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class insterad final : public rb::Behaviour {
  RB_COMPONENT(insterad)

 public:
  int pos = 0;
  void Fields(rb::FieldVisitor& v) override { v.Field("pos", pos); }

 protected:
  void OnEnable() override;
};
