// A camera-follower component kept for layouts that carry it: it holds a target and
// its body, and moves nothing (the chase step of the ball controller moves the camera).
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace rb {
class Rigidbody;
class Transform;
}  // namespace rb

class CameraFllower final : public rb::Behaviour {
  RB_COMPONENT(CameraFllower)

 public:
  rb::Ref<rb::Transform> obj;
  rb::Ref<rb::Rigidbody> _rigidbody;
  rb::Vec3 offset{0};
  float fSpeed = 10;
  float lSpeed = 10;

  void Fields(rb::FieldVisitor& v) override;

 protected:
  void Start() override;
};
