// Colliders: the shapes of the physics. A collider belongs to the nearest rigid body on
// its object or above it (the body's colliders form one compound); without one it is
// static. Enabling adds it to the simulation, disabling, deactivating and destroying
// remove it (touching pairs then end with an exit callback at the next step).
//
// Contact callbacks go to the collider's object and, when different, to its body's
// object. The `Collision` they get describes the other collider's object (name, tag).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class btCollisionShape;

namespace rb {

class Rigidbody;

namespace physics::detail {
struct ColliderState;
class PhysicsWorld;
}  // namespace physics::detail

// Surface of a collider. Two touching colliders use the averages of their values.
struct PhysicMaterial {
  float friction = 0.6f;
  float bounciness = 0;  // 0: no bounce, 1: keeps all normal speed
};

class Collider : public Component {
 public:
  Collider();
  Collider(const Collider& other);
  ~Collider() override;

  // Triggers report overlaps (trigger callbacks) and never push.
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool on);
  // Shape offset in the object's local space.
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& c);
  const PhysicMaterial& material() const { return material_; }
  void setMaterial(const PhysicMaterial& m);

  // The body this collider moves with, nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;

  void Fields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The shape at world scale `scale` (absolute lossy scale), centred on the origin.
  // `convexOnly`: the shape will move or is a trigger, so concave meshes are not
  // allowed.
  virtual std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, bool convexOnly) const = 0;
  // Subclasses call this when a shape parameter changed.
  void ShapeChanged();

 private:
  friend class physics::detail::PhysicsWorld;
  bool isTrigger_ = false;
  Vec3 center_{0};
  PhysicMaterial material_;
  std::unique_ptr<physics::detail::ColliderState> state_;
};

class SphereCollider final : public Collider {
  RB_COMPONENT(SphereCollider)

 public:
  float radius() const { return radius_; }
  // Takes effect at the next step (also on a body that is resting or rolling).
  void setRadius(float r);
  void Fields(FieldVisitor& v) override;

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, bool convexOnly) const override;

 private:
  float radius_ = 0.5f;
};

class BoxCollider final : public Collider {
  RB_COMPONENT(BoxCollider)

 public:
  // Full edge lengths in local space.
  const Vec3& size() const { return size_; }
  void setSize(const Vec3& s);
  void Fields(FieldVisitor& v) override;

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, bool convexOnly) const override;

 private:
  Vec3 size_{1};
};

class CapsuleCollider final : public Collider {
  RB_COMPONENT(CapsuleCollider)

 public:
  float radius() const { return radius_; }
  void setRadius(float r);
  // Total length including both caps.
  float height() const { return height_; }
  void setHeight(float h);
  // Axis of the capsule: 0 x, 1 y, 2 z.
  int direction() const { return direction_; }
  void setDirection(int axis);
  void Fields(FieldVisitor& v) override;

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, bool convexOnly) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

// A triangle mesh: static as it is, or its convex hull (`convex`, and always when it
// moves with a dynamic body or is a trigger).
class MeshCollider final : public Collider {
  RB_COMPONENT(MeshCollider)

 public:
  // Three indices per triangle into `vertices`. Throws std::invalid_argument when the
  // indices do not fit the vertices.
  void SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  bool convex() const { return convex_; }
  void setConvex(bool on);
  void Fields(FieldVisitor& v) override;

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale, bool convexOnly) const override;

 private:
  std::vector<Vec3> vertices_;
  std::vector<int> triangles_;
  bool convex_ = false;
};

}  // namespace rb
