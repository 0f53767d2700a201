/*
 * Saves and loads a label's fields, the shared graphic ones first.
 */
#include "platform/ui/text.h"

#include "platform/scene/registry.h"
#include "platform/ui/enum_field.h"

namespace rb {

RB_REGISTER_COMPONENT(Text);

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("text", text);
  v.Field("font", font);
  v.Field("fontSize", fontSize);
  // These names follow TextAnchor's order, row by row from the top; change both lists together.
  static constexpr std::array<std::string_view, 9> kAnchors = {
      "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
      "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
  ui::EnumField(v, "alignment", alignment, kAnchors);
}

}  // namespace rb
