/*
 * Keeps Bullet's world in line with the enabled components. Adding or changing one queues it,
 * colliders as pending and bodies as dirty, and Flush turns the queues into Bullet objects. A
 * solid collider at or below a body becomes part of that body's shape, while static colliders and
 * triggers get a Bullet object of their own. Bullet holds raw pointers to shapes and objects that
 * the component states own, so Flush has to run before Bullet steps or casts a ray.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/scene/game_object.h"

namespace rb::physics::detail {

// PairFilter wants both masks to agree, so a new pairing has to be entered on both sides, as
// kStatic and kBodyTrigger name each other. Solid static and kinematic objects list neither each
// other nor their own kind.
int MaskOf(int group) {
  switch (group) {
    case kStatic: return kDynamic | kBodyTrigger;
    case kKinematic: return kDynamic | kTriggers;
    case kDynamic: return kStatic | kKinematic | kDynamic | kTriggers;
    case kStaticTrigger: return kKinematic | kDynamic | kBodyTrigger;
    case kBodyTrigger: return kStatic | kKinematic | kDynamic | kTriggers;
    default: return 0;
  }
}

namespace {

// The body an object moves with, or null for a collider without one. Bullet can ask while an
// object is being added, so its user pointer, user index and state must be set by then.
const Rigidbody* OwnerBody(const btCollisionObject* o) {
  if (o->getUserIndex() == kOwnerBody) return static_cast<const Rigidbody*>(o->getUserPointer());
  return PhysicsWorld::StateOf(*static_cast<const Collider*>(o->getUserPointer())).body;
}

// Touching surfaces use the averages of their materials.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  // Friction 0.6 against 0.2 gives 0.4, where Bullet's default product would give 0.12.
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

void SetMaterial(btCollisionObject& o, const PhysicMaterial& m) {
  o.setFriction(m.friction);
  o.setRestitution(m.bounciness);
}

template <class T>
void Erase(std::vector<T>& list, const T& item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// Walks from the collider up to the body, leaving the body's own transform out, and applies the
// body's scale last. A centre at x 1 on a child at x 2 with scale 2 lies at 2 * 1 + 2 = 4; under a
// body of scale 3 that becomes 12, with shape scale 6.
Pose ShapeInBody(const Collider& c, const Transform& bodyTransform, const Vec3& bodyScale) {
  Pose p{c.center(), Quat(1, 0, 0, 0), Vec3(1)};
  for (const Transform* t = &c.transform(); t && t != &bodyTransform; t = t->parent()) p = Compose(LocalPose(*t), p);
  p.position *= bodyScale;
  p.scale *= bodyScale;
  return p;
}

// The result carries no scale, because MakeShape has already built it into the shape. A centre at
// y 1 on an unrotated object at y 5 with y scale 2 ends up at y 7.
btTransform ShapeInWorld(const Collider& c, const Pose& objectPose) {
  Vec3 centre = objectPose.position + objectPose.rotation * (objectPose.scale * c.center());
  return ToBt(centre, objectPose.rotation);
}

// Group and mask both ways, and never two parts of the same body.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
      !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
    return false;
  }
  const Rigidbody* b0 = OwnerBody(static_cast<const btCollisionObject*>(p0->m_clientObject));
  const Rigidbody* b1 = OwnerBody(static_cast<const btCollisionObject*>(p1->m_clientObject));
  // Two colliders without a body must not count as parts of the same one, hence the null test.
  return !b0 || b0 != b1;
}

BodyState::BodyState() {
  // Mass 1 and the empty shape only get the body constructed; Rebuild sets the real values. There
  // is no motion state, so poses are written to and read from the body directly.
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &empty);
  body = std::make_unique<btRigidBody>(info);
}

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed: components still alive at process exit unregister into it.
  static PhysicsWorld* world = new PhysicsWorld();
  return *world;
}

PhysicsWorld::PhysicsWorld() {
  // These hooks are global to Bullet, so they apply to every world in the process.
  gCalculateCombinedFrictionCallback = AverageFriction;
  gCalculateCombinedRestitutionCallback = AverageRestitution;
  // Most transforms a step looks up hold no static shape: with buckets to spare such a
  // lookup ends at an empty bucket instead of walking a chain.
  aloneAt_.max_load_factor(0.25f);
  Recreate();
}

void PhysicsWorld::Recreate() {
  // A fresh world (fresh broadphase tree, pair cache and solver) when the last object
  // has left, so that a run from an empty world repeats bit for bit.
  bullet_.reset();
  bullet_ = std::make_unique<Bullet>();
  bullet_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&bullet_->filter);
  // Static objects sleep; their bounds are refreshed only when they are moved.
  bullet_->world.setForceUpdateAllAabbs(false);
  bullet_->world.setGravity(ToBt(gravity_));
  stepped_ = false;
}

void PhysicsWorld::setGravity(const Vec3& g) {
  // Bullet passes gravity on only to bodies in its world; this copy serves a recreated world and
  // bodies rebuilt later.
  gravity_ = g;
  bullet_->world.setGravity(ToBt(g));
}

// ---- registration ---------------------------------------------------------------

void PhysicsWorld::Add(Collider* c) {
  ColliderState& s = StateOf(*c);
  if (s.place != ColliderState::Place::Off) return;
  // Enabling gives a new id, while Refresh keeps the old one. Contact pairs are keyed by id, so a
  // collider whose shape changes while touching goes on as a stay, and one switched off and on
  // gets an exit and an enter.
  s.id = ++nextId_;
  s.place = ColliderState::Place::Pending;
  pending_.push_back(c);
}

void PhysicsWorld::Remove(Collider* c) {
  Detach(c);
  StateOf(*c).place = ColliderState::Place::Off;
}

void PhysicsWorld::Refresh(Collider* c) {
  if (StateOf(*c).place == ColliderState::Place::Off) return;
  // Detaching first also takes a collider that is already pending off the list, so it is never
  // queued twice.
  Detach(c);
  StateOf(*c).place = ColliderState::Place::Pending;
  pending_.push_back(c);
}

void PhysicsWorld::Detach(Collider* c) {
  ColliderState& s = StateOf(*c);
  switch (s.place) {
    case ColliderState::Place::Off: return;
    case ColliderState::Place::Pending: Erase(pending_, c); break;
    case ColliderState::Place::InBody:
      Erase(StateOf(*s.body).solids, c);
      // The body's Bullet shape still refers to the collider shape released below, until Flush
      // rebuilds the body.
      MarkDirty(s.body);
      break;
    case ColliderState::Place::Alone:
      // Has to leave the world before `object` is released, since Bullet keeps only a pointer to
      // it.
      bullet_->world.removeCollisionObject(s.object.get());
      --objectsInBullet_;
      if (auto at = aloneAt_.find(s.at); at != aloneAt_.end()) {
        Erase(at->second, c);
        if (at->second.empty()) aloneAt_.erase(at);
      }
      if (s.body) Erase(StateOf(*s.body).riders, c);
      break;
  }
  s.place = ColliderState::Place::Off;
  s.object.reset();
  s.shape.reset();
  s.body = nullptr;
  s.at = nullptr;
}

void PhysicsWorld::Add(Rigidbody* b) {
  BodyState& s = StateOf(*b);
  if (s.registered) return;
  // FindBody accepts only registered bodies, so this lets the colliders refreshed below find it.
  // One under a nearer body still goes to that body.
  s.registered = true;
  s.transform = &b->transform();
  // PushTransforms compares against this pose to see whether the transform was moved from outside.
  s.synced = WorldPose(*s.transform);
  btTransform pose = ToBt(s.synced.position, s.synced.rotation);
  s.body->setWorldTransform(pose);
  s.body->setInterpolationWorldTransform(pose);
  bodies_.push_back(b);
  MarkDirty(b);
  // Colliders already enabled below it now move with it.
  for (Collider* c : b->gameObject()->GetComponentsInChildren<Collider>(true)) Refresh(c);
}

void PhysicsWorld::Remove(Rigidbody* b) {
  BodyState& s = StateOf(*b);
  if (!s.registered) return;
  // Cleared before the colliders are refreshed: detaching them calls MarkDirty on this body, which
  // must not queue it again.
  s.registered = false;
  s.dirty = false;
  if (s.inWorld) {
    bullet_->world.removeRigidBody(s.body.get());
    --objectsInBullet_;
    s.inWorld = false;
  }
  Erase(bodies_, b);
  Erase(dirtyBodies_, b);
  // Its colliders fall to the next body up, or become static.
  std::vector<Collider*> carried = s.solids;
  // Works on a copy, because each Refresh erases the collider from `solids` or `riders`.
  carried.insert(carried.end(), s.riders.begin(), s.riders.end());
  for (Collider* c : carried) Refresh(c);
}

void PhysicsWorld::Refresh(Rigidbody* b) {
  if (StateOf(*b).registered) MarkDirty(b);
}

void PhysicsWorld::MarkDirty(Rigidbody* b) {
  BodyState& s = StateOf(*b);
  if (s.dirty || !s.registered) return;
  s.dirty = true;
  dirtyBodies_.push_back(b);
}

Rigidbody* PhysicsWorld::FindBody(const Collider& c) {
  // Starts at the collider's own object, so the nearest registered body wins.
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    for (Rigidbody* b : t->gameObject()->GetComponents<Rigidbody>()) {
      if (b->IsAlive() && StateOf(*b).registered) return b;
    }
  }
  return nullptr;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) {
  if (o->getUserIndex() == kOwnerCollider) return static_cast<Collider*>(o->getUserPointer());
  auto& solids = StateOf(*static_cast<const Rigidbody*>(o->getUserPointer())).solids;
  if (solids.empty()) return nullptr;
  // Relies on Rebuild adding children in the order of `solids`. Bullet reports -1 for a shape that
  // is no compound, which clamps to the first solid.
  return solids[std::clamp(childIndex, 0, static_cast<int>(solids.size()) - 1)];
}

void PhysicsWorld::ApplyFactors(Rigidbody& b) {
  int f = b.constraints_;
  using namespace RigidbodyConstraints;
  // Gives the factor of an axis: a set freeze flag yields 0, which cancels motion along it, and a
  // clear one yields 1.
  auto on = [&](int flag) { return (f & flag) ? btScalar(0) : btScalar(1); };
  btRigidBody& body = *StateOf(b).body;
  body.setLinearFactor(btVector3(on(FreezePositionX), on(FreezePositionY), on(FreezePositionZ)));
  body.setAngularFactor(btVector3(on(FreezeRotationX), on(FreezeRotationY), on(FreezeRotationZ)));
}

void PhysicsWorld::ApplyGravity(Rigidbody& b) {
  btRigidBody& body = *StateOf(b).body;
  if (b.useGravity_) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBt(gravity_));
  } else {
    // Without the flag, adding the body to the world or changing the world's gravity would
    // overwrite the zero set here.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
}

// ---- applying the changes ----------------------------------------------------------

void PhysicsWorld::Flush() {
  if (pending_.empty() && dirtyBodies_.empty()) return;
  // Replaced only while nothing is inside, as live objects would be left tied to the old world. A
  // world that was never stepped is still fresh and is kept.
  if (objectsInBullet_ == 0 && stepped_) Recreate();
  auto pending = std::move(pending_);
  pending_.clear();
  // Colliders go first: attaching a solid one marks its body dirty, and the dirty list is taken
  // only afterwards, so the body is rebuilt in this same flush.
  for (Collider* c : pending) Attach(c);
  auto dirty = std::move(dirtyBodies_);
  dirtyBodies_.clear();
  for (Rigidbody* b : dirty) {
    if (StateOf(*b).dirty) Rebuild(b);
  }
}

void PhysicsWorld::Attach(Collider* c) {
  ColliderState& s = StateOf(*c);
  Rigidbody* body = FindBody(*c);
  s.body = body;
  if (body && !c->isTrigger()) {
    s.place = ColliderState::Place::InBody;
    StateOf(*body).solids.push_back(c);
    MarkDirty(body);
    return;
  }
  s.place = ColliderState::Place::Alone;
  const Pose pose = WorldPose(c->transform());
  // The absolute value gives a mirrored object a shape of positive size; the sign still counts in
  // the position of its centre.
  s.shape = c->MakeShape(glm::abs(pose.scale), c->isTrigger());
  s.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *s.object;
  o.setCollisionShape(s.shape.get());
  o.setUserPointer(c);
  o.setUserIndex(kOwnerCollider);
  o.setWorldTransform(ShapeInWorld(*c, pose));
  SetMaterial(o, c->material());
  int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  // With forced bounds updates off, Bullet refreshes only active objects. A body's trigger moves
  // along and must stay active; a static one sleeps until PushTransforms updates it.
  o.forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  int group = c->isTrigger() ? (body ? kBodyTrigger : kStaticTrigger) : kStatic;
  bullet_->world.addCollisionObject(&o, group, MaskOf(group));
  ++objectsInBullet_;
  const Transform* parent = c->transform().parent();
  s.at = &c->transform();
  // The local and parent poses are kept apart so that PushTransforms can spot a change in either
  // without composing them.
  s.local = LocalPose(c->transform());
  s.parent = parent ? WorldPose(*parent) : Pose{};
  s.aloneOrder = ++nextAloneOrder_;
  aloneAt_[s.at].push_back(c);
  if (body) StateOf(*body).riders.push_back(c);
}

void PhysicsWorld::Rebuild(Rigidbody* b) {
  BodyState& s = StateOf(*b);
  btRigidBody& body = *s.body;
  if (s.inWorld) {
    // Shape, mass and collision group may all change, so the body is taken out and added again,
    // which also drops Bullet's cached pairs for it.
    bullet_->world.removeRigidBody(&body);
    --objectsInBullet_;
    s.inWorld = false;
  }
  const bool dynamic = !b->isKinematic_;
  const Vec3 bodyScale = WorldPose(b->transform()).scale;
  std::vector<ShapePart> parts;
  s.childSolids = false;
  for (size_t i = 0; i < s.solids.size(); ++i) {
    Collider* c = s.solids[i];
    // Lets PushTransforms skip the search for moved child colliders when all solids sit on the
    // body's own object.
    s.childSolids |= c->gameObject() != b->gameObject();
    ColliderState& cs = StateOf(*c);
    cs.childIndex = static_cast<int>(i);
    cs.inBody = ShapeInBody(*c, b->transform(), bodyScale);
    // A dynamic body asks for convex shapes only; a kinematic one may carry a concave mesh.
    cs.shape = c->MakeShape(glm::abs(cs.inBody.scale), dynamic);
    parts.push_back({cs.shape.get(), ToBt(cs.inBody.position, cs.inBody.rotation)});
  }
  s.compound.reset();
  btCollisionShape* shape = &s.empty;
  if (parts.size() == 1 && parts[0].local == btTransform::getIdentity()) {
    shape = parts[0].shape;  // the common case (a ball): no compound needed
  } else if (!parts.empty()) {
    s.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
    // Child i is solid i, the order that ColliderOf and `childIndex` depend on.
    for (auto& part : parts) s.compound->addChildShape(part.local, part.shape);
    shape = s.compound.get();
  }
  body.setCollisionShape(shape);

  // Mass 0 marks a Bullet body static; a kinematic one is flagged kinematic instead.
  if (dynamic) {
    float mass = std::max(b->mass_, kMinMass);
    body.setMassProps(mass, parts.empty() ? EmptyBodyInertia(mass) : PartsInertia(parts, mass));
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    body.setMassProps(0, btVector3(0, 0, 0));
    // Setting mass 0 has just raised Bullet's static flag, so it is cleared after that call, not
    // before.
    body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                           btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  // ApplyInputs reads the world inverse inertia before Bullet next steps, so it must already match
  // the new mass and shape.
  body.updateInertiaTensor();
  body.setUserPointer(b);
  body.setUserIndex(kOwnerBody);
  // Bodies never sleep, so no contact or trigger is ever missed.
  body.forceActivationState(DISABLE_DEACTIVATION);
  // A Bullet body has one friction and one restitution, so the first solid's material stands for
  // the whole body.
  if (!s.solids.empty()) SetMaterial(body, s.solids.front()->material());
  ApplyFactors(*b);
  ApplyGravity(*b);
  int group = dynamic ? kDynamic : kKinematic;
  // With no solids the mask is 0: the body meets nothing but still moves and carries its triggers
  // along.
  bullet_->world.addRigidBody(&body, group, parts.empty() ? 0 : MaskOf(group));
  ++objectsInBullet_;
  s.inWorld = true;
  s.dirty = false;
}

}  // namespace rb::physics::detail
