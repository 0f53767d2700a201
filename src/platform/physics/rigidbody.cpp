/*
 * Connects a body's settings and motion requests to the physics world. Velocities are read from
 * and written to the Bullet body directly, while forces, torques and moves are collected in
 * BodyState for the next step. Changes of mass or of the kinematic flag go through
 * PhysicsWorld::Refresh(), and gravity and constraint changes have their own calls there. Being
 * enabled adds the body to the world; being disabled, destroyed or destructed removes it.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/physics/physics_world.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

namespace rb {

using physics::detail::FromBt;
using physics::detail::PhysicsWorld;
using physics::detail::ToBt;

RB_REGISTER_COMPONENT(Rigidbody);

Rigidbody::Rigidbody() : state_(std::make_unique<physics::detail::BodyState>()) {}

// A copy takes the settings, not the motion.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      maxAngularVelocity_(o.maxAngularVelocity_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      constraints_(o.constraints_),
      state_(std::make_unique<physics::detail::BodyState>()) {}

// Runs while state_ still exists, since members are destroyed after this body. Remove() may
// already have been called from OnDisable() or OnDestroy(), so it must accept a body that is no
// longer in the world.
Rigidbody::~Rigidbody() { PhysicsWorld::Get().Remove(this); }

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(this); }

void Rigidbody::OnDisable() { PhysicsWorld::Get().Remove(this); }
void Rigidbody::OnDestroy() { PhysicsWorld::Get().Remove(this); }

void Rigidbody::setMass(float mass) {
  // The floor keeps zero and negative masses out of the simulation.
  mass_ = std::max(mass, physics::detail::kMinMass);
  PhysicsWorld::Get().Refresh(this);
}

Vec3 Rigidbody::velocity() const { return FromBt(state_->body->getLinearVelocity()); }
void Rigidbody::setVelocity(const Vec3& v) { state_->body->setLinearVelocity(ToBt(v)); }
Vec3 Rigidbody::angularVelocity() const { return FromBt(state_->body->getAngularVelocity()); }
void Rigidbody::setAngularVelocity(const Vec3& w) { state_->body->setAngularVelocity(ToBt(w)); }

void Rigidbody::setMaxAngularVelocity(float w) { maxAngularVelocity_ = std::max(w, 0.0f); }

void Rigidbody::setIsKinematic(bool on) {
  // Setting the same value again must not cost a rebuild of the body.
  if (on == isKinematic_) return;
  isKinematic_ = on;
  PhysicsWorld::Get().Refresh(this);
}

void Rigidbody::setUseGravity(bool on) {
  useGravity_ = on;
  PhysicsWorld::Get().ApplyGravity(*this);
}

void Rigidbody::setConstraints(int flags) {
  constraints_ = flags;
  PhysicsWorld::Get().ApplyFactors(*this);
}

bool Rigidbody::freezeRotation() const {
  // True only when all three axes are frozen: the mask is 16 + 32 + 64 = 112, so X and Y alone
  // (48) give false.
  return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
}

void Rigidbody::setFreezeRotation(bool on) {
  using namespace RigidbodyConstraints;
  // Position flags survive either way: from FreezePositionX (2), on gives 114 and off gives 2
  // again. Switching off also clears rotation axes that were frozen singly.
  setConstraints(on ? constraints_ | FreezeRotation : constraints_ & ~FreezeRotation);
}

Vec3 Rigidbody::position() const {
  // The Bullet body's pose counts only while the body is registered; otherwise the transform is
  // the one source.
  if (!state_->registered) return transform().position();
  return FromBt(state_->body->getWorldTransform().getOrigin());
}

Quat Rigidbody::rotation() const {
  if (!state_->registered) return transform().rotation();
  return FromBt(state_->body->getWorldTransform().getRotation());
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  auto& s = *state_;
  // ClearPushes() returns early without this flag, so the sums would stay and act again in later
  // steps.
  s.pushed = true;
  switch (mode) {
    // Calls add up within a mode, 3 N and 4 N to 7 N. The modes keep separate sums because each
    // treats mass and time differently.
    case ForceMode::Force: s.force += force; break;
    case ForceMode::Acceleration: s.acceleration += force; break;
    case ForceMode::Impulse: s.impulse += force; break;
    case ForceMode::VelocityChange: s.velocityChange += force; break;
  }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  auto& s = *state_;
  s.pushed = true;
  switch (mode) {
    case ForceMode::Force: s.torque += torque; break;
    case ForceMode::Acceleration: s.angularAcceleration += torque; break;
    case ForceMode::Impulse: s.angularImpulse += torque; break;
    case ForceMode::VelocityChange: s.angularVelocityChange += torque; break;
  }
}

// Unlike forces, moves don't add up: the last call before the step wins.
void Rigidbody::MovePosition(const Vec3& position) { state_->movePosition = position; }
void Rigidbody::MoveRotation(const Quat& rotation) { state_->moveRotation = glm::normalize(rotation); }

void Rigidbody::Fields(FieldVisitor& v) {
  v.Field("mass", mass_);
  v.Field("drag", drag_);
  v.Field("angularDrag", angularDrag_);
  v.Field("useGravity", useGravity_);
  v.Field("isKinematic", isKinematic_);
  v.Field("constraints", constraints_);
}

}  // namespace rb
