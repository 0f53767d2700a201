// How the visible ball rolls on the body. DidUdiv and Tessel face it along the body's
// velocity and spin it about its x axis by min(gauge, 7) x rotSpeed degrees a frame
// while the body turns; the gauge is the body's speed (DidUdiv) or its angular speed
// (Tessel). VozedOvud does not roll it: it copies the body's local Euler angles.
#pragma once

#include <algorithm>

#include "platform/core/math.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

enum class RollGauge { Speed, AngularSpeed };

template <RollGauge gauge>
struct RollAlongVelocity {
  static void Apply(rb::Transform& follow, const rb::Rigidbody& body, float& xRot, float rotSpeed) {
    const rb::Vec3 w = body.angularVelocity();
    if (w == rb::Vec3(0)) return;
    const rb::Vec3 v = body.velocity();
    if (v != rb::Vec3(0)) follow.setRotation(rb::math::LookRotation(v));
    xRot += std::min(glm::length(gauge == RollGauge::Speed ? v : w), 7.0f) * rotSpeed;
    while (xRot > 360) xRot -= 360;
    follow.setLocalEulerAngles(rb::Vec3(xRot, follow.localEulerAngles().y, 0));
  }
};
using RollBySpeed = RollAlongVelocity<RollGauge::Speed>;
using RollByAngularSpeed = RollAlongVelocity<RollGauge::AngularSpeed>;

struct CopyBodyTurn {
  static void Apply(rb::Transform& follow, const rb::Rigidbody& body, float& /*xRot*/, float /*rotSpeed*/) {
    follow.setLocalEulerAngles(body.transform().localEulerAngles());
  }
};
