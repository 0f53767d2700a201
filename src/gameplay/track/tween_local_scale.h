// A pulsing decoration: while enabled its scale runs to `tarScale` and back, one
// second each way, without end.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

class TweenLocalScale final : public rb::Behaviour {
  RB_COMPONENT(TweenLocalScale)

 public:
  rb::Vec3 tarScale{1, 1, 1};
  rb::Tween tween;

  void Fields(rb::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
