// The VozedOvud gameplay tests' scene: the built content with the water level
// fixtures as its levels (WaterContent), a fresh data
// folder and save record, VozedOvud's gravity, and its game root built as the preload
// procedure builds it. Screens are not opened: the level root's requests are collected.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/autopilot/autopilot.h"
#include "gameplay/ball/ball_controller.h"
#include "gameplay/level_root/game_root_ctrl_water.h"
#include "gameplay/level_root/mode_services.h"
#include "level_fixture.h"
#include "platform/app/app.h"
#include "platform/app/modules.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/store_test_support.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "services/common/common_water.h"
#include "services/event/event_mgr.h"
#include "services/resources/page_cache.h"
#include "services/save/game_local_mgr.h"

namespace gameplay_test {

class WaterTest : public ::testing::Test {
 protected:
  using Root = GameRootCtrl_Water;
  static constexpr float kFrame = 1.0f / 60.0f;

  WaterTest() : content_(RB_CONTENT_DIR) {}

  void SetUp() override {
    rb::World::Get().Reset();
    rb::ClearTemplates();
    rb::tween::KillAll();
    PageCache::ResetForTests();
    rb::app::InstallModules();
    rb::App::SetOptions({});
    Common_Water::ResetForTests();
    GameLocalMgr_Water::ResetForTests();
    Autopilot::Get().Reset();
    ModeServices<VozedOvudMode>::screenOverride = [this](const std::string& name) { screens.push_back(name); };
    rb::Physics::setGravity({0, VozedOvudMode::kGravityY, 0});
    rb::Input::Reset();
    rb::Input::SetScreenSize({540, 960});
    GameLocalMgr_Water::Instance().GetFromLocal();
  }

  void TearDown() override {
    ModeServices<VozedOvudMode>::screenOverride = nullptr;
    rb::tween::KillAll();
    rb::World::Get().Reset();
    rb::ClearTemplates();
    PageCache::ResetForTests();
    Common_Water::ResetForTests();
  }

  auto& save() { return GameLocalMgr_Water::Instance().saveData(); }
  Common_Water& common() { return Common_Water::Instance(); }

  // The game root on level 1 after its first frame, and a run started on it.
  Root* StartRun() {
    rb::GameObject* object = ModeServices<VozedOvudMode>::InstantiateCached("GameRoot");
    root_ = object->AddComponent<Root>();
    RunFrames(1);
    common().isIdle = true;
    EventMgr::Instance()->Emit("addLevelReset");
    common().isGame = true;
    RunFrames(40);  // past the controller's start-up
    return root_;
  }

  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) rb::World::Get().RunFrame(kFrame);
  }
  template <class Pred>
  bool RunUntil(Pred done, float limit) {
    for (float t = 0; t < limit; t += kFrame) {
      if (done()) return true;
      RunFrames(1);
    }
    return done();
  }

  rb::Rigidbody* Body() { return root_->runBall(); }
  float Radius() { return root_->_playerBall->gameObject()->GetComponent<rb::SphereCollider>()->radius(); }
  BallController_Water* Controller() { return root_->_playerBall->gameObject()->GetComponent<BallController_Water>(); }
  // Puts the ball at rest just above a node of the level.
  void DropOnto(const char* path) {
    const rb::Vec3 at = root_->_curLevel->transform().Find(path)->position() + rb::Vec3(0, 1.2f, 0);
    Body()->setVelocity(rb::Vec3(0));
    root_->_playerBall->setPosition(at);
  }

  std::vector<std::string> screens;
  Root* root_ = nullptr;

 private:
  rb::test::TempDataDir data_;
  WaterContent content_;
};

}  // namespace gameplay_test
