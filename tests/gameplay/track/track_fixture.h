// Small real scenes for the track objects: the build's content (prop templates, sound
// pages, the tips layout), a fresh data folder with the mode's record loaded, physics
// and tweens installed, and frames of exactly one physics step each.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "base/my_gamemanager.h"
#include "platform/core/paths.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/store_test_support.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "services/event/event_mgr.h"
#include "services/save/game_local_mgr.h"

namespace track_test {

constexpr float kStep = 0.02f;

inline void Steps(int n, float dt = kStep) {
  for (int i = 0; i < n; ++i) rb::World::Get().RunFrame(dt);
}

class TrackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clear();
    previousContent_ = rb::paths::ContentRoot();
    rb::paths::SetContentRoot(RB_CONTENT_DIR);
    rb::physics::Install();
    rb::tween::Install();
    rb::Physics::setGravity({0, -9.81f, 0});
    MyGamemanager::curGameMode = CurGameMode::DidUdiv;
    for (auto* reset : {&GameLocalMgr::ResetForTests, &GameLocalMgr_Water::ResetForTests}) reset();
    GameLocalMgr::Instance().GetFromLocal();
    GameLocalMgr_Water::Instance().GetFromLocal();
  }
  void TearDown() override {
    Clear();
    MyGamemanager::curGameMode = CurGameMode::DidUdiv;
    rb::paths::SetContentRoot(previousContent_);
  }

  // The player ball: tagged "Player", radius 0.5, mass 100, floating unless `gravity`.
  static rb::Rigidbody* Ball(const rb::Vec3& at, bool gravity = false, const std::string& name = "Ball_Rg") {
    rb::GameObject* go = rb::GameObject::Create(name);
    go->setTag("Player");
    go->transform().setPosition(at);
    go->AddComponent<rb::SphereCollider>()->setRadius(0.5f);
    auto* body = go->AddComponent<rb::Rigidbody>();
    body->setMass(100);
    body->setUseGravity(gravity);
    return body;
  }
  // A live copy of a shipped template, under `parent` as the template places it.
  static rb::GameObject* Place(const std::string& templatePath, rb::Transform* parent = nullptr) {
    const rb::GameObject* original = rb::LoadTemplate(templatePath);
    EXPECT_NE(original, nullptr) << templatePath;
    return original ? rb::Instantiate(original, parent) : nullptr;
  }
  // A static box floor whose top is at `top`.
  static rb::GameObject* Floor(float top = 0, const std::string& name = "Floor") {
    rb::GameObject* go = rb::GameObject::Create(name);
    go->setTag("Collision_path");
    go->transform().setPosition({0, top - 0.5f, 0});
    go->AddComponent<rb::BoxCollider>()->setSize({60, 1, 60});
    return go;
  }

  // Payloads of an event raised while the test runs.
  struct Heard {
    std::vector<std::any> payloads;
  };
  Heard& Listen(const std::string& event) {
    heard_.push_back(std::make_unique<Heard>());
    Heard* into = heard_.back().get();
    EventMgr::Instance()->AddListener(event, event_handler(into, event, [into](const std::string&, const std::any& p) {
                                        into->payloads.push_back(p);
                                      }));
    return *into;
  }

  rb::test::TempDataDir data_;

 private:
  static void Clear() {
    rb::tween::KillAll();
    rb::World::Get().Reset();
    rb::ClearTemplates();
    rb::Time::Reset();
  }
  std::string previousContent_;
  std::vector<std::unique_ptr<Heard>> heard_;
};

}  // namespace track_test
