// The 3D view. The camera looks along its object's +z with +y up; the world is drawn
// left-handed accordingly (+x appears to the right). Game code changes the field of
// view every frame (the chase camera).
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace rb {

enum class CameraClear { Skybox, SolidColor };

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

class Camera final : public Component {
  RB_COMPONENT(Camera)

 public:
  // Vertical, in degrees.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Used when clearing to a solid colour, or to the sky while there is no sky material.
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  CameraClear clearFlags = CameraClear::Skybox;

  void Fields(FieldVisitor& v) override;

  // The enabled camera tagged "MainCamera", else the first enabled camera; nullptr when
  // there is none.
  static Camera* main();

  // World -> view space (GL's: looking along -z).
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
  // Pixels from the bottom-left of a screen of `screenSize`; z is the distance in front
  // of the camera (negative behind it).
  Vec3 WorldToScreenPoint(const Vec3& world, Vec2 screenSize) const;
  Ray ScreenPointToRay(Vec2 screenPoint, Vec2 screenSize) const;

 protected:
  void Awake() override;
};

}  // namespace rb
