// The physics of the runtime: one Bullet world stepped at the fixed step of the frame
// (0.02 s), global gravity, ray casts. Bodies and shapes are the components of
// rigidbody.h and collider.h; contacts reach behaviours through their collision and
// trigger hooks after each step.
#pragma once

#include <limits>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace rb {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Closest hit of a ray cast.
struct RaycastHit {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the body the collider belongs to, if any
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;

  // The collider's object and transform (nullptr once it is gone).
  GameObject* gameObject() const;
  Transform* transform() const;
};

enum class QueryTriggers { Collide, Ignore };

class Physics {
 public:
  // Global gravity, kept across scene loads. Default (0, -9.81, 0).
  static Vec3 gravity();
  static void setGravity(const Vec3& gravity);

  // Closest collider along the ray within maxDistance. Colliders that contain the
  // origin are not hit (a ray cast from the ball's centre sees what lies below it).
  // Queries see the poses of the last step, plus colliders added since.
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                      QueryTriggers triggers = QueryTriggers::Collide);
  static bool Raycast(const Vec3& origin, const Vec3& direction,
                      float maxDistance = std::numeric_limits<float>::infinity(),
                      QueryTriggers triggers = QueryTriggers::Collide);
};

namespace physics {

// Puts the physics step into the frame's fixed-step stage. The app calls it once;
// calling it again changes nothing.
void Install();

// One physics step of `seconds`: push moved transforms into Bullet, apply the forces
// and moves given since the last step, step, write the bodies' poses back, then
// dispatch contact and trigger callbacks. The installed stage calls this.
void Step(float seconds);

}  // namespace physics
}  // namespace rb
