// Conversions between the runtime's GLM types and Bullet's, and the world pose of a
// transform as the physics reads it. Internal to the physics module.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstring>

#include "platform/core/math.h"
#include "platform/scene/transform.h"

namespace rb::physics::detail {

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBt(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// Bit-for-bit equality: the physics only asks whether a value was written since it
// last looked, and compares hundreds of poses each step.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// World position, rotation and (lossy) scale of a transform.
struct Pose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  bool operator==(const Pose& o) const { return SameBits(*this, o); }
  bool SamePlacement(const Pose& o) const { return SameBits(position, o.position) && SameBits(rotation, o.rotation); }
};
static_assert(sizeof(Pose) == 10 * sizeof(float), "Pose has no padding to compare");

inline Pose LocalPose(const Transform& t) { return {t.localPosition(), t.localRotation(), t.localScale()}; }

// `local` placed in `parent`'s space.
inline Pose Compose(const Pose& parent, const Pose& local) {
  return {parent.rotation * (parent.scale * local.position) + parent.position, parent.rotation * local.rotation,
          parent.scale * local.scale};
}

// Composed from the root down, so that a parent's pose computed once serves all its
// children with the same result. The physics polls this for every object it tracks
// each step, so it avoids the matrix products of Transform::position().
inline Pose WorldPose(const Transform& t) {
  return t.parent() ? Compose(WorldPose(*t.parent()), LocalPose(t)) : LocalPose(t);
}

}  // namespace rb::physics::detail
