// A band of light that sweeps over a UI image: the image gets a material of the flow
// shader, and every frame the band's look and the time go to the shader's parameters.
// Without an image on its object the component does nothing.
//
//   {"type": "ImageFlow", "shader": "Shaders/UI_Flowlight", "speed": 1, "power": 0.55}
#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

class ImageFlow final : public rb::Behaviour {
  RB_COMPONENT(ImageFlow)

 public:
  // The sprite's rectangle within its texture, as shares of the texture's size.
  float widthRate = 1, heightRate = 1, xOffsetRate = 0, yOffsetRate = 0;
  std::string shader;  // resource path of the flow shader
  rb::Color color{1, 0.92f, 0.016f, 1};
  float power = 0.55f;
  float speed = 1;
  float largeWidth = 0.003f;
  float littleWidth = 0.0003f;
  float length = 0.1f;     // between the little and the large band, 0..0.5
  float skewRadio = 0.2f;  // slant of the bands, 0..1
  float moveTime = 0;      // seconds since the game started
  rb::Ref<rb::Image> image;
  std::shared_ptr<rb::Material> imageMat;

  void Fields(rb::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override { SetParameters(); }
  void Update() override { SetParameters(); }

 private:
  void SetParameters();
};
