// Mass properties of a body made of several shapes. Internal to the physics module.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace rb::physics::detail {

// Bullet treats mass 0 as static; a body's mass never goes below this.
constexpr float kMinMass = 1e-7f;

struct ShapePart {
  btCollisionShape* shape;
  btTransform local;  // in the body's frame
};

// Principal inertia about the body's origin (its centre of mass). The mass is shared
// among the parts by the volume of their bounds; each part adds its own inertia, turned
// into the body's frame, and its offset (parallel axes). Only the diagonal is kept, as
// Bullet wants it.
btVector3 PartsInertia(const std::vector<ShapePart>& parts, float mass);

// A body without a solid collider: the inertia of a solid sphere of radius 0.5.
btVector3 EmptyBodyInertia(float mass);

}  // namespace rb::physics::detail
