// Contact and trigger callbacks: after each step, the touching collider pairs are read
// from Bullet's manifolds (once per pair, however many manifolds and points Bullet
// keeps for it), compared with the previous step's pairs, and delivered as enter, stay
// or exit to both sides. Internal to the physics module.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/scene/collision.h"

class btCollisionDispatcher;
class btPersistentManifold;

namespace rb {
class Collider;
class GameObject;
}  // namespace rb

namespace rb::physics::detail {

class ContactTracker {
 public:
  // Reads the pairs of the step just taken and delivers their callbacks: first the
  // exits, then the enters, then the stays, each in pair order (so a behaviour sees
  // the step's final state last). A pair whose collider was removed since the last
  // step ends with an exit.
  void Update(btCollisionDispatcher& dispatcher);

 private:
  // One side of a pair as it was when last seen touching, so that an exit can still
  // name an object that is gone.
  struct Side {
    Ref<GameObject> object;      // the collider's object
    Ref<GameObject> bodyObject;  // its body's object, when different
    Ref<Component> collider;
    Ref<Component> rigidbody;
    std::string name, tag;
    Vec3 velocity{0};
  };
  struct Touch {
    std::uint64_t lo = 0, hi = 0;  // collider ids; `a` has `lo`
    bool trigger = false;
    Side a, b;
    std::vector<ContactPoint> points;  // normals from b toward a
  };
  enum class Phase { Enter, Stay, Exit };
  // One manifold, seen from its pair's side `a`.
  struct Found {
    std::uint64_t lo, hi;
    Collider* a;
    Collider* b;
    const btPersistentManifold* manifold;
    bool flipped;  // `a` is the manifold's second body
  };

  void Collect(btCollisionDispatcher& dispatcher);
  static Side Describe(Collider& c);
  void Deliver(const Touch& t, Phase phase);
  void Describe(Collision& info, const Touch& t, Phase phase, const Side& self, const Side& other, bool flip);

  std::vector<Touch> previous_, current_;
  // Kept between steps so that a step allocates little.
  std::vector<Found> found_;
  std::vector<const Touch*> exits_, enters_, stays_;
  Collision info_;
};

}  // namespace rb::physics::detail
