// When an airborne frame counts toward GroundTime, and lets the chase camera take a fall
// for a fall to death. DidUdiv: every one. Tessel and VozedOvud: only while the ball is
// falling, which with n its normalised velocity it is unless n.x > |n.y| or n.z > |n.y|
// (signed x and z: flying off along +x or +z is not falling, along -x or -z it is).
#pragma once

#include <cmath>

#include "platform/core/math.h"
#include "platform/physics/rigidbody.h"

struct EveryAirMoment {
  static bool IsFall(const rb::Rigidbody&) { return true; }
};

struct FallingByHeading {
  static bool IsFalling(const rb::Vec3& velocity) {
    const rb::Vec3 n = rb::math::SafeNormalize(velocity);
    return !(n.x > std::abs(n.y) || n.z > std::abs(n.y));
  }
  static bool IsFall(const rb::Rigidbody& body) { return IsFalling(body.velocity()); }
};
