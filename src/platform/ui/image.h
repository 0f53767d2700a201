// A sprite (or a plain coloured rectangle when there is none), optionally filled in
// part: progress bars and radial timers.
#pragma once

#include <memory>
#include <string>

#include "platform/content/pixel_texture.h"
#include "platform/ui/graphic.h"

namespace rb {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
  RB_COMPONENT(Image)

 public:
  // Resource path of the sprite, without extension ("UGUI/UI_Images/Public/KeyOn").
  std::string sprite;
  // A sprite of a whole texture made in memory, drawn instead of `sprite` when set
  // (run-time state).
  std::shared_ptr<const PixelTexture> pixelSprite;
  FillMethod fillMethod = FillMethod::None;
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  // Radial fills: the direction the filled part grows from the origin.
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void setFillAmount(float amount) { fillAmount_ = math::Clamp01(amount); }

  void Fields(FieldVisitor& v) override;

 private:
  float fillAmount_ = 1;
};

}  // namespace rb
