/*
 * Plays the launch from the scene file to the main game and checks the state at each step. Loading
 * the scene makes the managers and enters the launch procedure; from there simulated frames carry
 * the machine through the preload to the menu. The last step is a direct change of procedure. Each
 * stage builds on the one before, so the checks that later lines depend on are fatal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/launch/procedure_launch.h"
#include "frame/launch/procedure_main_game.h"
#include "frame/launch/procedure_meun.h"
#include "frame/launch/procedure_pre_load.h"
#include "gameplay/level_root/game_root_ctrl.h"
#include "launch_test_support.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/screen_kit/ui_loading_ctrl.h"

namespace launch_test {
namespace {

// Keeps the order of the children, so comparing the list checks the order of the managers and not
// just their presence.
std::vector<std::string> ChildNames(const rb::GameObject* object) {
  std::vector<std::string> names;
  for (const auto& child : object->transform().children()) names.push_back(child->name());
  return names;
}

TEST_F(LaunchTest, TheModeSceneLaunchesThenPreloadsThenOpensTheMenu) {
  LoadScene("sceneMain_Sky");
  EXPECT_FALSE(rb::Input::multiTouchEnabled());
  EXPECT_EQ(rb::Time::targetFrameRate(), 60);
  const rb::GameObject* lanch = rb::GameObject::Find("GameLanch");
  ASSERT_NE(lanch, nullptr);
  EXPECT_EQ(ChildNames(lanch), (std::vector<std::string>{"ResMgr", "SoundMgr", "EventMgr", "UIMgr",
                                                         "LocalizationMgr", "ABPageMgr"}));
  EXPECT_EQ(CurrentProcedure(), "Procedure_Launch");

  Frames(1);
  ASSERT_EQ(CurrentProcedure(), "Procedure_PreLoad");
  auto* preload = ProcedureManager::Instance().GetProcedure<Procedure_PreLoad>();
  ASSERT_TRUE(preload->_loadingUi) << "UI_Loading was not shown";
  EXPECT_TRUE(preload->isOpen);

  // The bar fills by half the frame time per frame: about 2 seconds.
  Frames(100);
  // 100 frames bring the bar to 100 / 60 / 2, about 0.83, so the preload is still on. With 30 more
  // it would reach 1.08, past the full bar, and the menu follows.
  EXPECT_EQ(CurrentProcedure(), "Procedure_PreLoad");
  // The machine's procedure time still reads 0 after these 100 frames; the bar is filled from the
  // frame time instead.
  EXPECT_EQ(ProcedureManager::Instance().CurrentProcedureTime(), 0);
  Frames(30);
  ASSERT_EQ(CurrentProcedure(), "Procedure_Meun");
  EXPECT_FALSE(preload->_loadingUi) << "the loading screen outlived the preload";
  const rb::GameObject* root = rb::GameObject::Find("GameRoot(Clone)");
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->GetComponent<GameRootCtrl>(), nullptr);
  const rb::AudioSource* music = SoundMgr::Instance()->musicChannel();
  // Fatal, because the next lines read the clip's name.
  ASSERT_TRUE(music->clip());
  EXPECT_THAT(music->clip()->name(), ::testing::HasSubstr("music iron ball ride"));
  EXPECT_TRUE(music->loop());

  ProcedureManager::Instance().ChangeProcedure<Procedure_MainGame>();
  EXPECT_EQ(CurrentProcedure(), "Procedure_MainGame");
  // No frame runs after the change, so the main screen must be hidden by the change itself.
  EXPECT_FALSE(UIMgr::Instance()->IsAvtiveUIctrl("UI_Main"));
}

}  // namespace
}  // namespace launch_test
