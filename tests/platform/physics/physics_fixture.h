// Small real scenes for the physics tests: objects made with GameObject::Create, frames
// of exactly one fixed step each.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace rb::physics_test {

constexpr float kStep = 0.02f;
constexpr float kG = 9.81f;

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    physics::Install();
    Physics::setGravity({0, -kG, 0});
  }
  void TearDown() override { World::Get().Reset(); }
};

inline void RunSteps(int n) {
  for (int i = 0; i < n; ++i) World::Get().RunFrame(kStep);
}

inline GameObject* Object(const std::string& name, const Vec3& position, const Quat& rotation = Quat(1, 0, 0, 0)) {
  GameObject* go = GameObject::Create(name);
  go->transform().setPosition(position);
  go->transform().setRotation(rotation);
  return go;
}

// A static box (no body).
inline BoxCollider* Box(const std::string& name, const Vec3& position, const Vec3& size,
                        const Quat& rotation = Quat(1, 0, 0, 0)) {
  auto* box = Object(name, position, rotation)->AddComponent<BoxCollider>();
  box->setSize(size);
  return box;
}

// Flat ground whose top is at y = 0.
inline BoxCollider* Ground(const std::string& name = "Ground") { return Box(name, {0, -0.5f, 0}, {200, 1, 200}); }

inline Rigidbody* Ball(const std::string& name, const Vec3& position, float radius = 0.5f, float mass = 1) {
  GameObject* go = Object(name, position);
  go->AddComponent<SphereCollider>()->setRadius(radius);
  auto* body = go->AddComponent<Rigidbody>();
  body->setMass(mass);
  return body;
}

// Every contact and trigger callback an object received. Outlives the object, so a
// test can still read what a destroyed object heard.
struct ContactRecord {
  using Event = World::ContactEvent;
  struct Entry {
    Event event;
    Collision info;
  };
  std::vector<Entry> entries;

  int Count(Event e) const {
    int n = 0;
    for (auto& entry : entries) n += entry.event == e;
    return n;
  }
  const Collision* First(Event e) const {
    for (auto& entry : entries) {
      if (entry.event == e) return &entry.info;
    }
    return nullptr;
  }
};

class ContactLog final : public Behaviour {
  RB_COMPONENT(ContactLog)

 public:
  std::shared_ptr<ContactRecord> record = std::make_shared<ContactRecord>();

 protected:
  using Event = World::ContactEvent;
  void OnCollisionEnter(const Collision& c) override { record->entries.push_back({Event::CollisionEnter, c}); }
  void OnCollisionStay(const Collision& c) override { record->entries.push_back({Event::CollisionStay, c}); }
  void OnCollisionExit(const Collision& c) override { record->entries.push_back({Event::CollisionExit, c}); }
  void OnTriggerEnter(const Collision& c) override { record->entries.push_back({Event::TriggerEnter, c}); }
  void OnTriggerStay(const Collision& c) override { record->entries.push_back({Event::TriggerStay, c}); }
  void OnTriggerExit(const Collision& c) override { record->entries.push_back({Event::TriggerExit, c}); }
};

inline std::shared_ptr<ContactRecord> Listen(GameObject* go) { return go->AddComponent<ContactLog>()->record; }

// Calls a function at every fixed step, before the physics (as FixedUpdate code does).
class EveryStep final : public Behaviour {
  RB_COMPONENT(EveryStep)

 public:
  std::function<void()> action;

 protected:
  void FixedUpdate() override { action(); }
};

inline void AtEveryStep(GameObject* go, std::function<void()> action) {
  go->AddComponent<EveryStep>()->action = std::move(action);
}

}  // namespace rb::physics_test
