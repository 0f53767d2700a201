/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks. After a step, Collect
 * gathers the manifolds into one sorted entry per collider pair, Update merges that list with the
 * one from the step before, and Deliver tells both sides of each pair. Entries copy names, tags
 * and velocities, so an exit can be reported from the old list alone. The lists must stay
 * untouched until the callbacks have run, because the phases are held as pointers into them.
 */
#include "platform/physics/contacts.h"

#include <algorithm>

#include "platform/physics/physics_world.h"
#include "platform/scene/world.h"

namespace rb::physics::detail {

namespace {

// Strict order by `lo`, then `hi`: (1,5) comes before (2,3), and equal pairs are before each other
// in neither direction, which the merge takes as a match.
bool Before(std::uint64_t lo1, std::uint64_t hi1, std::uint64_t lo2, std::uint64_t hi2) {
  return lo1 != lo2 ? lo1 < lo2 : hi1 < hi2;
}

}  // namespace

void ContactTracker::Update(btCollisionDispatcher& dispatcher) {
  Collect(dispatcher);
  // Both lists are sorted by pair: one merge finds what ended, began and went on.
  exits_.clear();
  enters_.clear();
  stays_.clear();
  size_t i = 0, j = 0;
  // With (1,2) and (1,3) before and (1,3) and (2,4) now, (1,2) exits, (1,3) stays and (2,4)
  // enters.
  while (i < previous_.size() || j < current_.size()) {
    if (j == current_.size() ||
        (i < previous_.size() &&
         Before(previous_[i].lo, previous_[i].hi, current_[j].lo, current_[j].hi))) {
      exits_.push_back(&previous_[i++]);
    } else if (i == previous_.size() ||
               Before(current_[j].lo, current_[j].hi, previous_[i].lo, previous_[i].hi)) {
      enters_.push_back(&current_[j++]);
    } else {
      // A stay is reported from the new entry, with this step's points and velocities; the old one
      // is just passed over.
      stays_.push_back(&current_[j++]);
      ++i;
    }
  }
  // Every pair is sorted into its phase before the first callback runs.
  for (const Touch* t : exits_) Deliver(*t, Phase::Exit);
  for (const Touch* t : enters_) Deliver(*t, Phase::Enter);
  for (const Touch* t : stays_) Deliver(*t, Phase::Stay);
  std::swap(previous_, current_);
  // Collect starts a new entry by looking at the last one in `current_`, so it has to find the
  // list empty.
  current_.clear();
}

void ContactTracker::Collect(btCollisionDispatcher& dispatcher) {
  found_.clear();
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    // Bullet also keeps manifolds for pairs that are near each other but have no contact point.
    if (manifold->getNumContacts() == 0) continue;
    // A manifold belongs to one child of a compound; the points carry its index.
    const btManifoldPoint& first = manifold->getContactPoint(0);
    Collider* c0 = PhysicsWorld::ColliderOf(manifold->getBody0(), first.m_index0);
    Collider* c1 = PhysicsWorld::ColliderOf(manifold->getBody1(), first.m_index1);
    if (!c0 || !c1) continue;
    std::uint64_t id0 = PhysicsWorld::StateOf(*c0).id, id1 = PhysicsWorld::StateOf(*c1).id;
    // Bullet may name the two bodies in either order. Sorting by id gives a pair one key across
    // steps: ids 7 and 3 become lo 3, hi 7, with `a` the manifold's second body.
    bool flipped = id1 < id0;
    found_.push_back({std::min(id0, id1), std::max(id0, id1), flipped ? c1 : c0, flipped ? c0 : c1,
                     manifold, flipped});
  }
  // Brings manifolds of one pair next to each other; being stable, it keeps Bullet's order among
  // them.
  std::stable_sort(found_.begin(), found_.end(),
                   [](const Found& x, const Found& y) { return Before(x.lo, x.hi, y.lo, y.hi); });
  for (const Found& f : found_) {
    // Only the first manifold of a pair opens an entry; later ones add their points to it.
    if (current_.empty() || current_.back().lo != f.lo || current_.back().hi != f.hi) {
      Touch t;
      t.lo = f.lo;
      t.hi = f.hi;
      t.trigger = f.a->isTrigger() || f.b->isTrigger();
      t.a = Describe(*f.a);
      t.b = Describe(*f.b);
      current_.push_back(std::move(t));
    }
    Touch& t = current_.back();
    if (t.trigger) continue;
    for (int k = 0; k < f.manifold->getNumContacts(); ++k) {
      const btManifoldPoint& p = f.manifold->getContactPoint(k);
      // Bullet's normal points from the manifold's second body toward its first.
      Vec3 normal = FromBt(p.m_normalWorldOnB);
      t.points.push_back({FromBt((p.m_positionWorldOnA + p.m_positionWorldOnB) * btScalar(0.5)),
                          f.flipped ? -normal : normal, p.getDistance()});
    }
  }
}

ContactTracker::Side ContactTracker::Describe(Collider& c) {
  Side s;
  GameObject* object = c.gameObject();
  s.object = object;
  s.collider = &c;
  s.name = object->name();
  s.tag = object->tag();
  if (Rigidbody* body = PhysicsWorld::StateOf(c).body) {
    s.rigidbody = body;
    // Set only when the body sits on another object, so that Deliver does not address the same
    // object twice.
    if (body->gameObject() != object) s.bodyObject = body->gameObject();
    // For a dynamic body this was recorded before the solver ran, so it is the speed of the
    // approach and not what the impact left.
    s.velocity = PhysicsWorld::StateOf(*body).impactVelocity;
  }
  return s;
}

void ContactTracker::Describe(Collision& info, const Touch& t, Phase phase, const Side& self, const Side& other,
                              bool flip) {
  // `info` is reused for every delivery, so each field is written before the early returns below.
  info.gameObject = other.object;
  info.name = other.name;
  info.tag = other.tag;
  info.collider = other.collider;
  info.rigidbody = other.rigidbody;
  info.contacts.clear();
  info.relativeVelocity = Vec3(0);
  if (t.trigger) return;
  info.relativeVelocity = self.velocity - other.velocity;
  if (phase == Phase::Exit) return;
  info.contacts.assign(t.points.begin(), t.points.end());
  // Stored normals point from `b` toward `a`; flipped for `b`, they point toward the receiver on
  // both sides.
  if (flip) {
    for (ContactPoint& p : info.contacts) p.normal = -p.normal;
  }
}

void ContactTracker::Deliver(const Touch& t, Phase phase) {
  using Event = World::ContactEvent;
  // Both tables are indexed by Phase and must keep its order: Enter, Stay, Exit.
  static constexpr Event kCollision[] = {Event::CollisionEnter, Event::CollisionStay, Event::CollisionExit};
  static constexpr Event kTrigger[] = {Event::TriggerEnter, Event::TriggerStay, Event::TriggerExit};
  const Event event = (t.trigger ? kTrigger : kCollision)[static_cast<int>(phase)];
  World& world = World::Get();
  auto deliver = [&](const Side& to, const Side& other, bool flip) {
    Describe(info_, t, phase, to, other, flip);
    world.DispatchContact(to.object.get(), event, info_);
    world.DispatchContact(to.bodyObject.get(), event, info_);
  };
  deliver(t.a, t.b, false);
  deliver(t.b, t.a, true);
}

}  // namespace rb::physics::detail
