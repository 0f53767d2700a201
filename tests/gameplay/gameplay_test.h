// The gameplay tests' scene: the test levels' content, a fresh data folder and save
// record, the DidUdiv gravity, and the game root built as the preload procedure builds
// it. Screens are not opened: the level root's screen requests are collected.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "gameplay/autopilot/autopilot.h"
#include "gameplay/level_root/game_root_ctrl.h"
#include "gameplay/level_root/mode_services.h"
#include "level_fixture.h"
#include "platform/app/app.h"
#include "platform/app/modules.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/store_test_support.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "services/common/common.h"
#include "services/event/event_mgr.h"
#include "services/save/game_local_mgr.h"

namespace gameplay_test {

constexpr float kFrame = 1.0f / 60.0f;

// A mode's gameplay scene on `Content` (a content root made from the built content):
// a fresh world, data folder and save record, the mode's gravity, the screen requests
// collected, and frames run with a fixed step.
template <class M, class Content>
class ModeTest : public ::testing::Test {
 protected:
  ModeTest() : content_(RB_CONTENT_DIR) {}

  void SetUp() override {
    rb::World::Get().Reset();
    rb::ClearTemplates();
    rb::tween::KillAll();
    rb::app::InstallModules();
    rb::App::SetOptions({});
    M::CommonState::ResetForTests();
    M::SaveManager::ResetForTests();
    Autopilot::Get().Reset();
    ModeServices<M>::screenOverride = [this](const std::string& name) { screens.push_back(name); };
    rb::Physics::setGravity({0, M::kGravityY, 0});
    rb::Input::Reset();
    rb::Input::setMultiTouchEnabled(false);
    rb::Input::SetScreenSize({540, 960});
    M::SaveManager::Instance().GetFromLocal();
  }

  void TearDown() override {
    ModeServices<M>::screenOverride = nullptr;
    rb::tween::KillAll();
    rb::World::Get().Reset();
    rb::ClearTemplates();
    rb::App::SetOptions({});
    M::CommonState::ResetForTests();
  }

  auto& save() { return M::SaveManager::Instance().saveData(); }
  auto& common() { return M::CommonState::Instance(); }

  void RunFrames(int n, const rb::InputFrame& input = {}) {
    for (int i = 0; i < n; ++i) {
      rb::Input::Publish(input);
      rb::World::Get().RunFrame(kFrame);
    }
  }

  // Runs frames until `done` holds, at most `limit` seconds of game time.
  template <class Pred>
  bool RunUntil(Pred done, float limit) {
    for (float t = 0; t < limit; t += kFrame) {
      if (done()) return true;
      RunFrames(1);
    }
    return done();
  }

  std::vector<std::string> screens;

 private:
  rb::test::TempDataDir data_;
  Content content_;
};

class GameplayTest : public ModeTest<DidUdivMode, TestContent> {
 protected:
  // The game root for the record's level, after its first frame (chain and ball made).
  GameRootCtrl* MakeRoot(int outLevel, int curLevel = 1) {
    save().OutLevel = outLevel;
    save().CurLevel = curLevel;
    rb::GameObject* root = rb::Instantiate(rb::LoadTemplate("GameRoot"));
    auto* ctrl = root->AddComponent<GameRootCtrl>();
    RunFrames(1);
    return ctrl;
  }

  // The main screen's touch, then the HUD: a run is live.
  void StartRun() {
    common().isIdle = true;
    EventMgr::Instance()->Emit("addLevelReset");
    rb::Time::setTimeScale(1);
    common().isGame = true;
  }

  // Every payload of an event from now on.
  std::vector<std::any>& Record(const std::string& event) {
    auto& list = heard_.emplace_back(std::make_unique<std::vector<std::any>>());
    auto* payloads = list.get();
    EventMgr::Instance()->AddListener(
        event, event_handler(payloads, event, [payloads](const std::string&, const std::any& p) { payloads->push_back(p); }));
    return *payloads;
  }

  rb::Rigidbody* Body(GameRootCtrl* root) { return root->_playerBall->gameObject()->GetComponent<rb::Rigidbody>(); }
  BallController* Controller(GameRootCtrl* root) { return root->_playerBall->gameObject()->GetComponent<BallController>(); }

 private:
  std::vector<std::unique_ptr<std::vector<std::any>>> heard_;
};

}  // namespace gameplay_test
