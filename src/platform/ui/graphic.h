// Base of everything the UI draws (image, raw image, text). A graphic is also what
// the pointer hits: when `raycastTarget` is set, its rectangle takes pointer events
// for its object and, by bubbling, for the object's ancestors.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace rb {

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // Multiplied into the colour when drawn: the state colour of the button (or other
  // selectable) that uses this graphic. Run-time state, not saved.
  Color tint = Color::White();

  void Fields(FieldVisitor& v) override {
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
  }
};

}  // namespace rb
