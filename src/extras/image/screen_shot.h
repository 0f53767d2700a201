// Grabs the screen into an image when P goes down: at the end of that frame the whole
// screen, at its size then, becomes the image's sprite. Nothing is written to disk.
//
//   {"type": "ScreenShot", "img": "Canvas/Shot"}
#pragma once

#include <memory>

#include "platform/content/pixel_texture.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

class ScreenShot final : public rb::Behaviour {
  RB_COMPONENT(ScreenShot)

 public:
  rb::Ref<rb::Image> img;  // receives the shot
  std::shared_ptr<rb::PixelTexture> texture;  // the last shot
  int w = 0, h = 0;  // its size in pixels

  void Fields(rb::FieldVisitor& v) override { v.Field("img", img); }

 protected:
  void Start() override;
  void Update() override;

 private:
  rb::Routine Shot();
};
