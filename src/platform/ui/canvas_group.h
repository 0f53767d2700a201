// Settings for a whole subtree: a screen fades with `alpha`, stops taking clicks with
// `interactable`, or lets the pointer through with `blocksRaycasts` off. Nested groups
// multiply their alphas and combine their switches.
#pragma once

#include "platform/scene/component.h"

namespace rb {

class CanvasGroup final : public Component {
  RB_COMPONENT(CanvasGroup)

 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  void Fields(FieldVisitor& v) override {
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
  }
};

}  // namespace rb
