// Sphere, box and capsule colliders.
#include <algorithm>

#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/scene/registry.h"

namespace rb {

using physics::detail::ToBt;

RB_REGISTER_COMPONENT(SphereCollider);
RB_REGISTER_COMPONENT(BoxCollider);
RB_REGISTER_COMPONENT(CapsuleCollider);

// ---- sphere ----

void SphereCollider::setRadius(float r) {
  // A negative radius becomes 0 before the shape is marked as changed, so -2 is stored as 0.
  radius_ = std::max(r, 0.0f);
  ShapeChanged();
}

void SphereCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("radius", radius_);
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vec3& scale, bool) const {
  // A sphere stays a sphere: the largest scale axis counts.
  return std::make_unique<btSphereShape>(radius_ * std::max({scale.x, scale.y, scale.z}));
}

// ---- box ----

void BoxCollider::setSize(const Vec3& s) {
  size_ = glm::abs(s);
  ShapeChanged();
}

void BoxCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("size", size_);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vec3& scale, bool) const {
  // Bullet takes half extents, hence the 0.5: size (2, 4, 6) at scale 1 gives (1, 2, 3). The abs
  // is repeated here because Fields() hands size_ itself to the visitor, past the setter.
  return std::make_unique<btBoxShape>(ToBt(glm::abs(size_) * scale * 0.5f));
}

// ---- capsule ----

void CapsuleCollider::setRadius(float r) {
  radius_ = std::max(r, 0.0f);
  ShapeChanged();
}

void CapsuleCollider::setHeight(float h) {
  height_ = std::max(h, 0.0f);
  ShapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
  direction_ = std::clamp(axis, 0, 2);
  ShapeChanged();
}

void CapsuleCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("radius", radius_);
  v.Field("height", height_);
  v.Field("direction", direction_);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vec3& scale, bool) const {
  // Clamped again because direction_ also reaches the visitor directly, and the value indexes
  // scale just below, where only 0 to 2 is valid.
  int axis = std::clamp(direction_, 0, 2);
  float along = scale[axis];
  // The modulo wraps to the two other axes: for axis 2 they are 0 and 1. The larger one counts, so
  // the cross-section stays round under uneven scale.
  float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  float r = radius_ * across;
  // Bullet's height is the distance between the two cap centres.
  float between = std::max(height_ * along - 2 * r, 0.0f);
  // With radius 0.5, height 2, direction 1 and scale (1, 3, 1), r is 0.5 and between is 2 * 3 - 1
  // = 5, so the whole capsule is 6 long. A height below both caps gives 0, which leaves a sphere
  // of radius r. Bullet's plain capsule runs along Y, the default case.
  switch (axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, between);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, between);
    default: return std::make_unique<btCapsuleShape>(r, between);
  }
}

}  // namespace rb
