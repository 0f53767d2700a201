// The scene's directional light (the sun): it shines along its object's +z. The first
// enabled light is the one used; it casts shadows over `shadowDistance` metres around
// the point the main camera looks at.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace rb {

class Light final : public Component {
  RB_COMPONENT(Light)

 public:
  Color color = Color::White();
  float intensity = 1;
  bool shadows = true;
  // 0: shadows as bright as lit ground, 1: only the ambient light left.
  float shadowStrength = 0.6f;
  float shadowDistance = 30;

  void Fields(FieldVisitor& v) override;

  // The first enabled light; nullptr when there is none.
  static Light* main();

 protected:
  void Awake() override;
};

}  // namespace rb
