// How the visible ball rolls on the body: DidUdiv faces it along the body's velocity
// and spins it about its x axis by min(speed, 7) x rotSpeed degrees a frame while the
// body turns. A mode with another roll writes its own Apply.
#pragma once

#include <algorithm>

#include "platform/core/math.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

struct RollBySpeed {
  static void Apply(rb::Transform& follow, const rb::Rigidbody& body, float& xRot, float rotSpeed) {
    if (body.angularVelocity() == rb::Vec3(0)) return;
    const rb::Vec3 v = body.velocity();
    if (v != rb::Vec3(0)) follow.setRotation(rb::math::LookRotation(v));
    xRot += std::min(glm::length(v), 7.0f) * rotSpeed;
    while (xRot > 360) xRot -= 360;
    follow.setLocalEulerAngles(rb::Vec3(xRot, follow.localEulerAngles().y, 0));
  }
};
