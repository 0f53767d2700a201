// A whole texture, drawn over the rectangle.
#pragma once

#include <memory>
#include <string>

#include "platform/content/pixel_texture.h"
#include "platform/ui/graphic.h"

namespace rb {

class RawImage final : public Graphic {
  RB_COMPONENT(RawImage)

 public:
  // Resource path of the texture, without extension.
  std::string texture;
  // A texture made in memory, shown instead of `texture` when set (run-time state).
  std::shared_ptr<const PixelTexture> pixelTexture;

  void Fields(FieldVisitor& v) override {
    Graphic::Fields(v);
    v.Field("texture", texture);
  }
};

}  // namespace rb
