/*
 * Computes the inertia of a body from its collision shapes, using the volumes of their bounding
 * boxes as weights for sharing out the mass.
 */
#include "platform/physics/body_mass.h"

#include <algorithm>

namespace rb::physics::detail {

namespace {

btScalar BoundsVolume(const btCollisionShape& shape) {
  btVector3 lo, hi;
  shape.getAabb(btTransform::getIdentity(), lo, hi);
  btVector3 d = hi - lo;
  // The floor keeps the total above zero for flat shapes, as PartsInertia divides by it.
  return std::max(d.x() * d.y() * d.z(), btScalar(1e-9));
}

}  // namespace

btVector3 PartsInertia(const std::vector<ShapePart>& parts, float mass) {
  // A single untransformed part needs no sharing, turning or offset.
  if (parts.size() == 1 && parts[0].local == btTransform::getIdentity()) {
    btVector3 inertia(0, 0, 0);
    parts[0].shape->calculateLocalInertia(mass, inertia);
    return inertia;
  }
  btScalar total = 0;
  for (auto& p : parts) total += BoundsVolume(*p.shape);
  btMatrix3x3 sum(0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (auto& p : parts) {
    // With bounds of volume 1 and 3, a mass of 8 splits into 2 and 6.
    btScalar m = mass * BoundsVolume(*p.shape) / total;
    btVector3 own(0, 0, 0);
    p.shape->calculateLocalInertia(m, own);
    const btMatrix3x3& r = p.local.getBasis();
    // R * diag(own) * R^T expresses the part's own inertia in the body's axes.
    btMatrix3x3 turned = r.scaled(own) * r.transpose();
    const btVector3& d = p.local.getOrigin();
    btScalar dd = d.dot(d);
    btMatrix3x3 offset(dd - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(),
                       -d.y() * d.x(), dd - d.y() * d.y(), -d.y() * d.z(),
                       -d.z() * d.x(), -d.z() * d.y(), dd - d.z() * d.z());
    for (int i = 0; i < 3; ++i) sum[i] += turned[i] + offset[i] * m;
  }
  return btVector3(sum[0][0], sum[1][1], sum[2][2]);
}

btVector3 EmptyBodyInertia(float mass) {
  // 2/5 m r^2 with r^2 = 0.25: a mass of 2 gives 0.2 on each axis.
  btScalar i = btScalar(0.4) * mass * btScalar(0.25);
  return btVector3(i, i, i);
}

}  // namespace rb::physics::detail
