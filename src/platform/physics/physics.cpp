/*
 * Public entry points of the physics: gravity, ray casts and the hook into the frame's fixed step.
 * They hold no state of their own and forward to PhysicsWorld. A ray cast first flushes queued
 * changes, lets Bullet find the nearest hit, then maps the Bullet object and child index back to a
 * collider.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/physics/physics_world.h"
#include "platform/scene/world.h"

namespace rb {

using physics::detail::PhysicsWorld;

GameObject* RaycastHit::gameObject() const {
  Collider* c = collider.get();
  return c ? c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
  GameObject* go = gameObject();
  return go ? &go->transform() : nullptr;
}

Vec3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }

void Physics::setGravity(const Vec3& g) { PhysicsWorld::Get().setGravity(g); }

namespace {

// Bullet's ray reach is finite; this is far beyond any level.
constexpr float kLongestRay = 1e6f;

struct ClosestHit final : btCollisionWorld::ClosestRayResultCallback {
  ClosestHit(const btVector3& from, const btVector3& to, bool ignoreTriggers)
      : ClosestRayResultCallback(from, to), ignoreTriggers(ignoreTriggers) {}

  // Replaces Bullet's own group and mask test, so a ray can meet any group unless triggers are
  // ignored.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return !(ignoreTriggers && (proxy->m_collisionFilterGroup & physics::detail::kTriggers));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound the shape info carries the child's index.
    btScalar fraction = ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    // Rewritten at each reported hit, so it belongs to the closest one the base class keeps. The
    // reset to 0 stops the index of a farther compound from lingering.
    childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
    return fraction;
  }

  bool ignoreTriggers;
  int childIndex = 0;
};

}  // namespace

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                      QueryTriggers triggers) {
  Vec3 dir = math::SafeNormalize(direction);
  // Written as a negated comparison so that a NaN distance is refused too.
  if (dir == Vec3(0) || !(maxDistance > 0)) return false;
  PhysicsWorld& world = PhysicsWorld::Get();
  // Attaches new and changed colliders but does not push moved transforms; only Step does that.
  world.Flush();
  // The default infinite distance becomes 1e6 here, which keeps the end point finite.
  float length = std::min(maxDistance, kLongestRay);
  ClosestHit cb(physics::detail::ToBt(origin), physics::detail::ToBt(origin + dir * length),
                triggers == QueryTriggers::Ignore);
  world.collisionWorld().rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
  if (!cb.hasHit()) return false;
  Collider* c = PhysicsWorld::ColliderOf(cb.m_collisionObject, cb.childIndex);
  if (!c) return false;
  hit.collider = c;
  hit.rigidbody = PhysicsWorld::StateOf(*c).body;
  hit.point = physics::detail::FromBt(cb.m_hitPointWorld);
  hit.normal = math::SafeNormalize(physics::detail::FromBt(cb.m_hitNormalWorld));
  // `dir` has unit length, so the fraction scales straight to a distance: 0.25 of a 10 unit ray is
  // 2.5.
  hit.distance = cb.m_closestHitFraction * length;
  return true;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, QueryTriggers triggers) {
  RaycastHit ignored;
  return Raycast(origin, direction, maxDistance, ignored, triggers);
}

namespace physics {

namespace {
// A named type, so that Install() can recognise its own slot.
struct PhysicsStage {
  void operator()(float seconds) const { Step(seconds); }
};
}  // namespace

void Install() {
  auto& slots = World::Get().stages.physicsStep;
  for (auto& slot : slots) {
    // target() gives null for a slot that holds another type, so a second call ends here only if
    // the stage is already in.
    if (slot.target<PhysicsStage>()) return;
  }
  slots.push_back(PhysicsStage{});
}

void Step(float seconds) { PhysicsWorld::Get().Step(seconds); }

}  // namespace physics
}  // namespace rb
