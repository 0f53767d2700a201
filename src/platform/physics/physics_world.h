// The one Bullet world of the process and the bookkeeping between it and the
// components. Internal to the physics module.
//
// Changes made by components (added, removed, reshaped, kinematic switched) are only
// noted when they happen; Flush() applies them before a step or a query, so a hook may
// change physics state at any time, and never while Bullet runs.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/body_mass.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/contacts.h"
#include "platform/physics/rigidbody.h"

namespace rb::physics::detail {

// Broadphase groups. The masks let exactly the pairs meet that can report something:
// solid pairs with a dynamic body, and triggers with anything that has a body.
enum Group : int {
  kStatic = 1 << 0,
  kKinematic = 1 << 1,
  kDynamic = 1 << 2,
  kStaticTrigger = 1 << 3,
  kBodyTrigger = 1 << 4,
  kTriggers = kStaticTrigger | kBodyTrigger,
};
int MaskOf(int group);

// The user index of every Bullet object says what its user pointer points at.
enum OwnerKind : int { kOwnerCollider = 1, kOwnerBody = 2 };

struct ColliderState {
  // Off: not in the simulation. Pending: enabled, placed at the next Flush(). InBody: a
  // child of its body's shape. Alone: its own Bullet object (static colliders, and
  // triggers, which ride along with their body).
  enum class Place { Off, Pending, InBody, Alone };
  Place place = Place::Off;
  std::uint64_t id = 0;  // new at each enabling; orders contact pairs deterministically
  Rigidbody* body = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // Alone only
  int childIndex = 0;                         // InBody: index among the body's solids
  Pose inBody;                                // InBody: the shape's pose in the body
  // Alone: the transform it sits on; what the pose pushed last was made of (the
  // object's local pose and its parent's world pose, identity for a root); the order
  // of its joining, which orders the pose updates of a step.
  const Transform* at = nullptr;
  Pose local;
  Pose parent;
  std::uint64_t aloneOrder = 0;
  bool due = false;  // on this step's list of poses to check
};

struct BodyState {
  BodyState();
  btEmptyShape empty;  // the shape while the body has no solid collider
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  Transform* transform = nullptr;
  std::vector<Collider*> solids;  // the body's shape, in this order
  std::vector<Collider*> riders;  // triggers moving with the body
  bool childSolids = false;       // some solid sits on a child object and may move in the body
  bool registered = false;
  bool inWorld = false;
  bool dirty = false;  // shape and mass are rebuilt at the next Flush()
  Pose synced;         // the object's world pose pushed or written last
  Vec3 impactVelocity{0};  // the velocity its contacts of this step report

  // Given since the last step.
  bool pushed = false;  // a force or torque was added
  Vec3 force{0}, acceleration{0}, impulse{0}, velocityChange{0};
  Vec3 torque{0}, angularAcceleration{0}, angularImpulse{0}, angularVelocityChange{0};
  std::optional<Vec3> movePosition;
  std::optional<Quat> moveRotation;

  void ClearPushes() {
    if (!pushed) return;
    force = acceleration = impulse = velocityChange = Vec3(0);
    torque = angularAcceleration = angularImpulse = angularVelocityChange = Vec3(0);
    pushed = false;
  }
};

// The shape's pose in its body's frame: the local poses from the collider's object up
// to the body's object, then the body's own scale. Built from local values only, so it
// stays bit-identical while the body moves.
Pose ShapeInBody(const Collider& c, const Transform& bodyTransform, const Vec3& bodyScale);
// The world pose of a collider's own Bullet object, its centre offset applied.
btTransform ShapeInWorld(const Collider& c, const Pose& objectPose);

// Which broadphase pairs Bullet goes on to test.
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  void Add(Collider* c);
  void Remove(Collider* c);
  // Shape, trigger flag or material changed: rebuilt at the next Flush().
  void Refresh(Collider* c);
  void Add(Rigidbody* b);
  void Remove(Rigidbody* b);
  // Mass or kinematic flag changed.
  void Refresh(Rigidbody* b);
  void ApplyFactors(Rigidbody& b);
  void ApplyGravity(Rigidbody& b);

  void Flush();
  void Step(float seconds);

  Vec3 gravity() const { return gravity_; }
  void setGravity(const Vec3& g);
  const btCollisionWorld& collisionWorld() const { return bullet_->world; }

  static ColliderState& StateOf(const Collider& c) { return *c.state_; }
  static BodyState& StateOf(const Rigidbody& b) { return *b.state_; }
  // The collider a Bullet object stands for; `childIndex` picks a compound's child.
  static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
  // The nearest enabled body on the collider's object or above it.
  static Rigidbody* FindBody(const Collider& c);

 private:
  struct Bullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
  };
  PhysicsWorld();
  void Recreate();
  void Detach(Collider* c);
  void Attach(Collider* c);
  void MarkDirty(Rigidbody* b);
  void Rebuild(Rigidbody* b);
  void PushTransforms();
  // Puts the colliders with their own object at or below `t` on `due_`.
  void CollectDue(const Transform& t);
  void ApplyInputs(float seconds);
  void PullBodies();

  std::unique_ptr<Bullet> bullet_;
  Vec3 gravity_{0, -9.81f, 0};
  std::uint64_t nextId_ = 0;
  int objectsInBullet_ = 0;
  bool stepped_ = false;  // since the Bullet world was made
  std::vector<Collider*> pending_;
  // Colliders with their own Bullet object (static shapes, triggers) by the transform
  // they sit on, in joining order. Only looked up, never walked: a step visits the
  // subtrees of the transforms set since the last step, not the hundreds of shapes.
  std::unordered_map<const Transform*, std::vector<Collider*>> aloneAt_;
  std::uint64_t nextAloneOrder_ = 0;
  std::vector<Transform*> changed_;  // scratch of PushTransforms
  std::vector<Collider*> due_;       // scratch of PushTransforms
  std::vector<Rigidbody*> bodies_;
  std::vector<Rigidbody*> dirtyBodies_;
  ContactTracker contacts_;
};

}  // namespace rb::physics::detail
