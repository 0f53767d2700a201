// A whole texture, drawn over the rectangle.
#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace rb {

class RawImage final : public Graphic {
  RB_COMPONENT(RawImage)

 public:
  // Resource path of the texture, without extension.
  std::string texture;

  void Fields(FieldVisitor& v) override {
    Graphic::Fields(v);
    v.Field("texture", texture);
  }
};

}  // namespace rb
