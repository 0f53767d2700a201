// Tessel's gameplay tests' scene: the built content with the Tessel levels replaced by
// the fixture level fixtures/TesselLevels/LevelT ("Level1", "Level2", ..., each standing
// alone at the origin), a fresh data folder and Tessel save record, Tessel's gravity,
// and the game root built as the preload procedure builds it. Screens are not opened:
// the level root's screen requests are collected.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gameplay/autopilot/autopilot.h"
#include "gameplay/level_root/game_root_ctrl.h"
#include "gameplay/level_root/mode_services.h"
#include "level_fixture.h"
#include "platform/app/app.h"
#include "platform/app/modules.h"
#include "platform/core/paths.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/store_test_support.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "services/common/common_tessel.h"
#include "services/event/event_mgr.h"
#include "services/save/game_local_mgr.h"

namespace tessel_test {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

class TesselContent : public gameplay_test::ContentOverlay {
 public:
  explicit TesselContent(const fs::path& built, int levels = 60) : ContentOverlay("rb_tessel_") {
    using gameplay_test::LinkAll;
    const fs::path tessel = root() / "Resources" / "Tessel";
    LinkAll(built, root(), {"Resources"});
    LinkAll(built / "Resources", root() / "Resources", {"Tessel"});
    LinkAll(built / "Resources" / "Tessel", tessel, {"Level_Tessel"});
    fs::create_directories(tessel / "Level_Tessel");
    fs::create_directory_symlink(gameplay_test::FixtureDir() / "TesselLevels", tessel / "TestLevels");
    for (int n = 1; n <= levels; ++n) {
      std::ofstream(tessel / "Level_Tessel" / ("Level" + std::to_string(n) + ".prefab.json"))
          << R"({"name": "Level)" << n << R"(", "template": "Tessel/TestLevels/LevelT"})" << '\n';
    }
    Use();
  }
};

class TesselGameplayTest : public ::testing::Test {
 protected:
  using Services = ModeServices<TesselMode>;

  TesselGameplayTest() : content_(RB_CONTENT_DIR) {}

  void SetUp() override {
    screens.clear();
    rb::World::Get().Reset();
    rb::ClearTemplates();
    rb::tween::KillAll();
    rb::app::InstallModules();
    rb::App::SetOptions({});
    Common_Tessel::ResetForTests();
    GameLocalMgr_Tessel::ResetForTests();
    Autopilot::Get().Reset();
    Services::screenOverride = [this](const std::string& name) { screens.push_back(name); };
    rb::Physics::setGravity({0, TesselMode::kGravityY, 0});
    rb::Input::Reset();
    rb::Input::SetScreenSize({540, 960});
    GameLocalMgr_Tessel::Instance().GetFromLocal();
  }

  void TearDown() override {
    Services::screenOverride = nullptr;
    rb::tween::KillAll();
    rb::World::Get().Reset();
    rb::ClearTemplates();
    Common_Tessel::ResetForTests();
  }

  static auto& save() { return GameLocalMgr_Tessel::Instance().saveData(); }
  static Common_Tessel& common() { return Common_Tessel::Instance(); }

  // The game root for the record's level, after its first frame (level and ball made).
  GameRootCtrl_Tessel* MakeRoot(int outLevel, int curLevel = 1) {
    save().OutLevel = outLevel;
    save().CurLevel = curLevel;
    rb::GameObject* root = Services::InstantiateCached(std::string(TesselMode::kLevelRootResource));
    auto* ctrl = root->AddComponent<GameRootCtrl_Tessel>();
    RunFrames(1);
    return ctrl;
  }
  // The main screen's touch, then the HUD: a run is live.
  static void StartRun() {
    EventMgr::Instance()->Emit("addLevelReset");
    rb::Time::setTimeScale(1);
    common().isGame = true;
  }
  static void RunFrames(int n) {
    for (int i = 0; i < n; ++i) {
      rb::Input::Publish({});
      rb::World::Get().RunFrame(kFrame);
    }
  }
  template <class Pred>
  static bool RunUntil(Pred done, float limit) {
    for (float t = 0; t < limit; t += kFrame) {
      if (done()) return true;
      RunFrames(1);
    }
    return done();
  }
  static rb::Rigidbody* Body(GameRootCtrl_Tessel* root) {
    return root->_playerBall->gameObject()->GetComponent<rb::Rigidbody>();
  }
  // Counts an event from now on.
  int& Count(const std::string& event) {
    int* count = &counts_.emplace_back(0);
    EventMgr::Instance()->AddListener(event, event_handler(count, event, [count](auto&, auto&) { ++*count; }));
    return *count;
  }

  std::vector<std::string> screens;

 private:
  rb::test::TempDataDir data_;
  TesselContent content_;
  std::deque<int> counts_;
};

}  // namespace tessel_test
