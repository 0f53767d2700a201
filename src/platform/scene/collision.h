// What the physics reports to the behaviours of both objects of a touching pair.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace rb {

class GameObject;
class Component;

struct ContactPoint {
  Vec3 point;
  Vec3 normal;  // pointing from the other object toward this one
  float separation = 0;
};

// For triggers `contacts` is empty and `relativeVelocity` zero.
struct Collision {
  Ref<GameObject> gameObject;  // the other object
  std::string name;            // the other object's name
  std::string tag;             // the other object's tag
  Ref<Component> collider;     // the other object's collider
  Ref<Component> rigidbody;    // the other object's body, if any
  std::vector<ContactPoint> contacts;
  Vec3 relativeVelocity{0};
};

}  // namespace rb
