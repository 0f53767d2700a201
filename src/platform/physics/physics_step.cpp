// One fixed step: transforms in, forces in, Bullet, poses out, callbacks.
#include <algorithm>
#include <cmath>

#include "platform/physics/physics_world.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace rb::physics::detail {

namespace {

Vec3 Limited(const Vec3& w, float maxSpeed) {
  float speed = glm::length(w);
  return speed > maxSpeed && speed > 0 ? w * (maxSpeed / speed) : w;
}

const Pose kRootParent{};

// The transform's local values are still `pose`.
bool Unchanged(const Transform& t, const Pose& pose) {
  return SameBits(t.localPosition(), pose.position) && SameBits(t.localRotation(), pose.rotation) &&
         SameBits(t.localScale(), pose.scale);
}

// Placement as the transform sees it: teleports, keeping the velocity.
void Place(btRigidBody& body, const btTransform& pose) {
  body.setWorldTransform(pose);
  body.setInterpolationWorldTransform(pose);
}

}  // namespace

void PhysicsWorld::Step(float seconds) {
  Flush();
  PushTransforms();
  Flush();  // shapes whose scale changed
  ApplyInputs(seconds);
  // One internal step of exactly `seconds`: no substep accumulator, no interpolation.
  bullet_->world.stepSimulation(seconds, 0);
  stepped_ = true;
  PullBodies();
  contacts_.Update(bullet_->dispatcher);
}

void PhysicsWorld::PushTransforms() {
  for (Rigidbody* b : bodies_) {
    BodyState& s = StateOf(*b);
    if (!s.inWorld) continue;
    Pose now = WorldPose(*s.transform);
    if (now.scale != s.synced.scale) MarkDirty(b);
    if (!now.SamePlacement(s.synced)) Place(*s.body, ToBt(now.position, now.rotation));
    s.synced = now;
    if (!s.childSolids) continue;
    // Child colliders that moved inside the body.
    for (Collider* c : s.solids) {
      if (c->gameObject() == b->gameObject()) continue;
      ColliderState& cs = StateOf(*c);
      Pose inBody = ShapeInBody(*c, *s.transform, now.scale);
      if (inBody == cs.inBody) continue;
      if (inBody.scale != cs.inBody.scale || !s.compound) {
        MarkDirty(b);
      } else {
        s.compound->updateChildTransform(cs.childIndex, ToBt(inBody.position, inBody.rotation));
        cs.inBody = inBody;
      }
    }
  }
  // Only shapes at or below a transform set since the last step can have moved. They
  // are updated in joining order, as if every shape were checked: the result does
  // not depend on the order the game set its transforms in.
  Transform::TakeChanged(changed_);
  due_.clear();
  if (!aloneAt_.empty()) {
    for (const Transform* t : changed_) CollectDue(*t);
  }
  std::sort(due_.begin(), due_.end(),
            [](const Collider* a, const Collider* b) { return StateOf(*a).aloneOrder < StateOf(*b).aloneOrder; });
  std::vector<Collider*> rescaled;
  // Level pieces come in runs of siblings: their parent's pose is worked out once.
  const Transform* parent = nullptr;
  Pose parentPose;
  for (Collider* c : due_) {
    ColliderState& cs = StateOf(*c);
    cs.due = false;
    const Transform& t = c->transform();
    const Transform* p = t.parent();
    if (p && p != parent) {
      parent = p;
      parentPose = WorldPose(*p);
    }
    const Pose& around = p ? parentPose : kRootParent;
    if (Unchanged(t, cs.local) && around == cs.parent) continue;
    Pose local = LocalPose(t);
    if (local.scale != cs.local.scale || around.scale != cs.parent.scale) {
      rescaled.push_back(c);
      continue;
    }
    cs.object->setWorldTransform(ShapeInWorld(*c, p ? Compose(around, local) : local));
    // Sleeping static objects get no automatic bounds update.
    bullet_->world.updateSingleAabb(cs.object.get());
    cs.local = local;
    cs.parent = around;
  }
  for (Collider* c : rescaled) Refresh(c);
}

void PhysicsWorld::CollectDue(const Transform& t) {
  if (auto at = aloneAt_.find(&t); at != aloneAt_.end()) {
    for (Collider* c : at->second) {
      ColliderState& cs = StateOf(*c);
      if (cs.due) continue;
      cs.due = true;
      due_.push_back(c);
    }
  }
  for (const auto& child : t.children()) CollectDue(child->transform());
}

void PhysicsWorld::ApplyInputs(float dt) {
  for (Rigidbody* b : bodies_) {
    BodyState& s = StateOf(*b);
    if (!s.inWorld) continue;
    btRigidBody& body = *s.body;
    if (s.movePosition || s.moveRotation) {
      btTransform pose = body.getWorldTransform();
      if (s.movePosition) pose.setOrigin(ToBt(*s.movePosition));
      if (s.moveRotation) pose.setRotation(ToBt(*s.moveRotation));
      if (b->isKinematic_) {
        // Bullet derives the kinematic velocity from the previous pose to this one. The
        // targets stay until the pose is written back after the step.
        body.setWorldTransform(pose);
      } else {
        Place(body, pose);
        s.movePosition.reset();
        s.moveRotation.reset();
      }
    }
    if (b->isKinematic_) {
      s.ClearPushes();
      continue;
    }
    Vec3 v = FromBt(body.getLinearVelocity());
    Vec3 w = FromBt(body.getAngularVelocity());
    if (s.pushed) {
      v += s.impulse * body.getInvMass() + s.velocityChange + s.acceleration * dt;
      w += FromBt(body.getInvInertiaTensorWorld() * ToBt(s.angularImpulse)) + s.angularVelocityChange +
           s.angularAcceleration * dt;
      body.applyCentralForce(ToBt(s.force));
      body.applyTorque(ToBt(s.torque));
      s.ClearPushes();
    }
    v *= 1 / (1 + b->drag_ * dt);
    w *= 1 / (1 + b->angularDrag_ * dt);
    v *= FromBt(body.getLinearFactor());
    w = Limited(w * FromBt(body.getAngularFactor()), b->maxAngularVelocity_);
    body.setLinearVelocity(ToBt(v));
    body.setAngularVelocity(ToBt(w));
    s.impactVelocity = v;
  }
}

void PhysicsWorld::PullBodies() {
  for (Rigidbody* b : bodies_) {
    BodyState& s = StateOf(*b);
    if (!s.inWorld) continue;
    btRigidBody& body = *s.body;
    Transform& t = *s.transform;
    if (b->isKinematic_) {
      s.impactVelocity = FromBt(body.getLinearVelocity());
      if (!s.movePosition && !s.moveRotation) continue;
      // The move reached its target exactly.
      if (s.movePosition) t.setPosition(*s.movePosition);
      if (s.moveRotation) t.setRotation(*s.moveRotation);
      s.movePosition.reset();
      s.moveRotation.reset();
    } else {
      body.setAngularVelocity(ToBt(Limited(FromBt(body.getAngularVelocity()), b->maxAngularVelocity_)));
      const btTransform& pose = body.getWorldTransform();
      t.setPosition(FromBt(pose.getOrigin()));
      t.setRotation(FromBt(pose.getRotation()));
    }
    s.synced = WorldPose(t);
  }
}

}  // namespace rb::physics::detail
