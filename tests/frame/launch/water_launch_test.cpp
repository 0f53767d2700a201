// VozedOvud's launch: its managers and procedures, the reset log of a first run, the
// preload that removes every screen and keeps the level root, and the preload that
// stays when its loading screen is missing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../../gameplay/level_fixture.h"
#include "frame/launch/procedure_pre_load.h"
#include "gameplay/level_root/game_root_ctrl_water.h"
#include "launch_test_support.h"
#include "platform/audio/audio_source.h"
#include "services/common/common_water.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"

namespace launch_test {
namespace {

namespace fs = std::filesystem;

// Adds the Water save record and common state to the base fixture's resets, and captures the log,
// since several steps of this launch can be seen only there.
class WaterLaunchTest : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    GameLocalMgr_Water::ResetForTests();
    Common_Water::ResetForTests();
  }
  // The base empties the world first; the Water state is reset once the scene's objects are gone.
  void TearDown() override {
    LaunchTest::TearDown();
    GameLocalMgr_Water::ResetForTests();
    Common_Water::ResetForTests();
  }
  // Compares the whole text of a line, so a message with anything added before or after it does
  // not count.
  bool Logged(const std::string& text) const {
    return std::any_of(log_.lines.begin(), log_.lines.end(), [&](const auto& line) { return line.second == text; });
  }
  static Procedure_PreLoad_Water* Preload() {
    return ProcedureManager::Instance().GetProcedure<Procedure_PreLoad_Water>();
  }

  rb::test::LogCapture log_;
};

TEST_F(WaterLaunchTest, LaunchesPreloadsThenOpensTheMenuWithTheLevelRootKept) {
  LoadScene("sceneMain_Water");
  const rb::GameObject* lanch = rb::GameObject::Find("GameLanch_VozedOvud");
  ASSERT_NE(lanch, nullptr);
  std::vector<std::string> managers;
  for (const auto& child : lanch->transform().children()) managers.push_back(child->name());
  EXPECT_EQ(managers, (std::vector<std::string>{"ABPageMgr_Water", "ResMgr_Water", "SoundMgr_Water", "EventMgr",
                                                "UIMgr_Water", "LocalizationMgr_Water"}));
  EXPECT_EQ(CurrentProcedure(), "Procedure_Launch_Water");
  // The data folder is fresh and the save record was reset, so this start is a first run and has
  // to log the reset.
  EXPECT_TRUE(Logged("还没本地数据---，重置下本地数据"));

  Frames(1);
  ASSERT_EQ(CurrentProcedure(), "Procedure_PreLoad_Water");
  EXPECT_TRUE(Logged("*******启动预加载************"));
  ASSERT_TRUE(Preload()->_loadingUi);
  EXPECT_TRUE(Preload()->isOpen);
  // 130 frames are about 2.2 simulated seconds, enough to fill the bar and reach the menu.
  Frames(130);
  ASSERT_EQ(CurrentProcedure(), "Procedure_Meun_Water");
  EXPECT_FALSE(UIMgr_Water::Instance()->IsAvtiveUIctrl("UI_Loading"));
  // The cast gives null for a missing root as well as for one of another type, so one check covers
  // both.
  EXPECT_NE(dynamic_cast<GameRootCtrl_Water*>(Preload()->_rootCtrl.get()), nullptr);
  const rb::AudioSource* music = SoundMgr_Water::Instance()->musicChannel();
  ASSERT_TRUE(music->clip());
  EXPECT_THAT(music->clip()->name(), ::testing::HasSubstr("Guerrilla Perc Layer Loop"));
}

TEST_F(WaterLaunchTest, TheSecondStartBuildsNoOwnershipStrings) {
  LoadScene("sceneMain_Water");
  // Drops the scene but not the save record, so the next load meets the data the first one left.
  // The captured lines are cleared as well, or the message of the first start would be found
  // again.
  rb::World::Get().Reset();
  log_.lines.clear();
  LoadScene("sceneMain_Water");
  EXPECT_FALSE(Logged("还没本地数据---，重置下本地数据"));
}

TEST_F(WaterLaunchTest, WithoutItsLoadingScreenThePreloadStaysAndStartsNoPages) {
  // The process id in the name keeps test runs at the same time out of each other's folders.
  const fs::path content = fs::temp_directory_path() / ("rb_noloading_" + std::to_string(::getpid()));
  const fs::path built = RB_CONTENT_DIR;
  const fs::path screens = fs::path("Resources") / "VozedOvud" / "UGUI" / "UI_Prefabs";
  // Rebuilds the content tree level by level out of links. Each call names the one entry that the
  // next call fills in itself, and the last names the loading screen's file, which this test goes
  // without.
  gameplay_test::LinkAll(built, content, {"Resources"});
  gameplay_test::LinkAll(built / "Resources", content / "Resources", {"VozedOvud"});
  gameplay_test::LinkAll(built / "Resources/VozedOvud", content / "Resources/VozedOvud", {"UGUI"});
  gameplay_test::LinkAll(built / "Resources/VozedOvud/UGUI", content / "Resources/VozedOvud/UGUI", {"UI_Prefabs"});
  gameplay_test::LinkAll(built / screens, content / screens, {"UI_Loading.prefab.json"});
  rb::paths::SetContentRoot(content.string());

  LoadScene("sceneMain_Water");
  // Well beyond the 130 frames in which the complete launch reaches the menu, so a preload that
  // still stands here is not just slow.
  Frames(200);
  EXPECT_EQ(CurrentProcedure(), "Procedure_PreLoad_Water");
  EXPECT_TRUE(Logged("_loadingUi == null"));
  EXPECT_FALSE(Preload()->isOpen);
  EXPECT_EQ(rb::GameObject::Find("GameRoot(Clone)"), nullptr);
  // The world is emptied before the content root is switched back and the folder deleted, so no
  // scene object is left that was loaded from it.
  rb::World::Get().Reset();
  rb::paths::SetContentRoot(RB_CONTENT_DIR);
  // remove_all deletes symbolic links without following them, so the built content they point to
  // stays.
  fs::remove_all(content);
}

}  // namespace
}  // namespace launch_test
