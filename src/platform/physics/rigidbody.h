// A rigid body: makes its object, and the colliders on it and on its children, one
// moving Bullet body. Dynamic bodies are moved by the simulation, which writes their
// pose into the transform after every step; kinematic bodies follow their transform
// (a teleport) or MovePosition / MoveRotation (a move over the step that carries what
// rests on them).
#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace rb {

namespace physics::detail {
struct BodyState;
class PhysicsWorld;
}  // namespace physics::detail

enum class ForceMode {
  Force,           // continuous, newtons: integrated over the next step, depends on mass
  Acceleration,    // continuous, ignores mass
  Impulse,         // instant, newton-seconds: depends on mass
  VelocityChange,  // instant, ignores mass
};

// Freeze flags, world axes. Values are bit flags and can be combined.
namespace RigidbodyConstraints {
constexpr int None = 0;
constexpr int FreezePositionX = 1 << 1;
constexpr int FreezePositionY = 1 << 2;
constexpr int FreezePositionZ = 1 << 3;
constexpr int FreezeRotationX = 1 << 4;
constexpr int FreezeRotationY = 1 << 5;
constexpr int FreezeRotationZ = 1 << 6;
constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
constexpr int FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

class Rigidbody final : public Component {
  RB_COMPONENT(Rigidbody)

 public:
  Rigidbody();
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float mass);

  // World-space velocities, read and written at once.
  Vec3 velocity() const;
  void setVelocity(const Vec3& v);
  Vec3 angularVelocity() const;  // radians per second
  void setAngularVelocity(const Vec3& w);
  // Angular speed limit, applied after every step. Default 7 rad/s.
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float w);

  // Velocity damping per second: v *= 1 / (1 + drag * dt) each step.
  float drag() const { return drag_; }
  void setDrag(float d) { drag_ = d < 0 ? 0 : d; }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }

  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool on);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);

  int constraints() const { return constraints_; }
  void setConstraints(int flags);
  bool freezeRotation() const;
  void setFreezeRotation(bool on);

  // The body's pose in the simulation (the last step's, or where it was placed).
  Vec3 position() const;
  Quat rotation() const;

  // Forces and torques in world space. They act at the next step; kinematic bodies
  // ignore them.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  // Moves to a world pose during the next step. A kinematic body gets the velocity of
  // that move, so dynamic bodies resting on it are carried; a dynamic body is placed.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);

  void Fields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class physics::detail::PhysicsWorld;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = RigidbodyConstraints::None;
  std::unique_ptr<physics::detail::BodyState> state_;
};

}  // namespace rb
