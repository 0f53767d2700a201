/*
 * Saves and loads an image's fields, the shared graphic ones first.
 */
#include "platform/ui/image.h"

#include "platform/scene/registry.h"
#include "platform/ui/enum_field.h"

namespace rb {

RB_REGISTER_COMPONENT(Image);

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("sprite", sprite);
  static constexpr std::array<std::string_view, 4> kMethods = {"None", "Horizontal", "Vertical", "Radial360"};
  ui::EnumField(v, "fillMethod", fillMethod, kMethods);
  v.Field("fillOrigin", fillOrigin);
  v.Field("fillClockwise", fillClockwise);
  v.Field("fillAmount", fillAmount_);
  // The visitor writes the member directly, past setFillAmount, so a stored 1.5 is brought back to
  // 1 here.
  fillAmount_ = math::Clamp01(fillAmount_);
}

}  // namespace rb
