/*
 * Setters and lifecycle hooks of a collider, which leave the Bullet work to PhysicsWorld: each
 * reports a change there, and it is applied at the next flush.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"

namespace rb {

using physics::detail::PhysicsWorld;

Collider::Collider() : state_(std::make_unique<physics::detail::ColliderState>()) {}

// A copy takes the settings; it joins the simulation when it is enabled.
Collider::Collider(const Collider& o)
    : Component(o),
      isTrigger_(o.isTrigger_),
      center_(o.center_),
      material_(o.material_),
      state_(std::make_unique<physics::detail::ColliderState>()) {}

// May follow OnDisable and OnDestroy, which have already removed it; PhysicsWorld ignores a
// collider that is off.
Collider::~Collider() { PhysicsWorld::Get().Remove(this); }

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }
void Collider::OnDisable() { PhysicsWorld::Get().Remove(this); }
void Collider::OnDestroy() { PhysicsWorld::Get().Remove(this); }

void Collider::ShapeChanged() { PhysicsWorld::Get().Refresh(this); }

void Collider::setIsTrigger(bool on) {
  if (on == isTrigger_) return;
  isTrigger_ = on;
  ShapeChanged();
}

void Collider::setCenter(const Vec3& c) {
  // No equality test here: setting the same centre again still queues a rebuild of the shape.
  center_ = c;
  ShapeChanged();
}

void Collider::setMaterial(const PhysicMaterial& m) {
  material_ = m;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  const auto& s = PhysicsWorld::StateOf(*this);
  // A pending collider has no stored body until the flush attaches it, so the answer is worked out
  // from the hierarchy, the way Attach will do it.
  if (s.place == physics::detail::ColliderState::Place::Pending) return PhysicsWorld::FindBody(*this);
  return s.body;
}

void Collider::Fields(FieldVisitor& v) {
  v.Field("isTrigger", isTrigger_);
  v.Field("center", center_);
  v.Field("friction", material_.friction);
  v.Field("bounciness", material_.bounciness);
}

}  // namespace rb
