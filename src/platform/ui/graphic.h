// Base of everything the UI draws (image, raw image, text). A graphic is also what
// the pointer hits: when `raycastTarget` is set, its rectangle takes pointer events
// for its object and, by bubbling, for the object's ancestors.
#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace rb {

struct Material;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // Multiplied into the colour when drawn: the state colour of the button (or other
  // selectable) that uses this graphic. Run-time state, not saved.
  Color tint = Color::White();
  // Drawn with this material's shader and parameters when it has one (set by code,
  // shared by copies). Images only.
  std::shared_ptr<Material> material;

  void Fields(FieldVisitor& v) override {
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
  }
};

}  // namespace rb
