// A hammer: its head (the first child) swings about the vertical axis between
// startRotaNum - MaxRota and startRotaNum + MaxRota degrees of yaw, easing into each
// end, or (isCircle) spins at Speed x 50 degrees a second. It runs whenever its level
// exists, also before a run.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace rb {
class Transform;
}

class Hammer final : public rb::Behaviour {
  RB_COMPONENT(Hammer)

 public:
  // A stroke ends this close to its goal, degrees.
  static constexpr float kTurnMargin = 3;
  static constexpr float kSpinFactor = 50;

  bool isCircle = false;
  float Speed = 2;
  float MaxRota = 45;
  float startRotaNum = 180;
  bool left = true;
  rb::Ref<rb::Transform> body;
  rb::Vec3 curRota{0};  // the head's x and z angles while it swings

  void Fields(rb::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;
};
