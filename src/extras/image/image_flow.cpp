/*
 * Links the image and this component through one material: Awake creates it and hands it to the
 * image, and SetParameters later writes the fields into that same object, so changes show without
 * assigning it again.
 */
#include "extras/image/image_flow.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(ImageFlow);

void ImageFlow::Fields(rb::FieldVisitor& v) {
  v.Field("shader", shader);
  v.Field("color", color);
  v.Field("power", power);
  v.Field("speed", speed);
  v.Field("largeWidth", largeWidth);
  v.Field("littleWidth", littleWidth);
  v.Field("length", length);
  v.Field("skewRadio", skewRadio);
}

void ImageFlow::Awake() {
  image = rb::Ref<rb::Image>(GetComponent<rb::Image>());
  if (!image) return;
  imageMat = std::make_shared<rb::Material>();
  // Read only here, so changing the path later does not reach the material.
  imageMat->shader = shader;
  // Sprites here are whole pictures, so the sprite's rectangle is its texture.
  widthRate = heightRate = 1;
  xOffsetRate = yOffsetRate = 0;
  image->material = imageMat;
}

void ImageFlow::SetParameters() {
  if (!imageMat) return;
  moveTime = rb::Time::time();
  skewRadio = std::clamp(skewRadio, 0.0f, 1.0f);
  // The clamped values go back into the public fields: a length of 0.8 reads 0.5 from then on.
  length = std::clamp(length, 0.0f, 0.5f);
  rb::Material& m = *imageMat;
  m.SetColor("_FlowlightColor", color);
  m.SetFloat("_Power", power);
  m.SetFloat("_MoveSpeed", speed);
  m.SetFloat("_LargeWidth", largeWidth);
  m.SetFloat("_LittleWidth", littleWidth);
  m.SetFloat("_SkewRadio", skewRadio);
  m.SetFloat("_Lengthlitandlar", length);
  m.SetFloat("_MoveTime", moveTime);
  m.SetFloat("_WidthRate", widthRate);
  m.SetFloat("_HeightRate", heightRate);
  m.SetFloat("_XOffset", xOffsetRate);
  m.SetFloat("_YOffset", yOffsetRate);
}
