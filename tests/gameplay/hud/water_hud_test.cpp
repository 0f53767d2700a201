// VozedOvud's HUD and pause screen on the shipped layouts: no progress bar, the spare
// balls, and a pause of sound switches that continues on its close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/hud/ui_game_ctrl.h"
#include "gameplay/hud/ui_pause_ctrl.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "screens/water_screen_flow.h"

namespace screen_flow {
namespace {

class WaterHudTest : public WaterScreenFlowTest {
 protected:
  UI_Game_Ctrl_Water* OpenHud() {
    auto* hud = ShowWater<UI_Game_Ctrl_Water>("UI_Game");
    Frame();
    return hud;
  }
};

TEST_F(WaterHudTest, OpeningStartsTheRunWithTheSpareBallsAndNoProgressBar) {
  waterSaves().setOutLevel(3);
  // Two spare balls over five slots: the expected list below is two ball sprites, then three empty
  // ones.
  waterSaves().setBallNum(2);
  auto* hud = OpenHud();
  EXPECT_TRUE(Logged("UI_Game_Ctrl_water_start"));
  EXPECT_TRUE(waterCommon().isGame);
  EXPECT_EQ(TextAt("UI_Game/Root_CurLevel/Text_Level"), "3");
  // With no handler for the progress event, nothing in the scene can react to it. That is how the
  // missing bar is shown here.
  EXPECT_EQ(EventMgr::Instance()->HandlerCount("updateGameProgress"), 0u);
  std::vector<std::string> slots;
  for (int i = 0; i < hud->Root_Reset->childCount(); ++i) {
    slots.push_back(hud->Root_Reset->GetChild(i)->gameObject()->GetComponent<rb::Image>()->sprite);
  }
  const std::string ball = "VozedOvud/UGUI/UI_Images/Icon_Ball/Ball_Beach";
  const std::string empty = "VozedOvud/UGUI/UI_Images/Icon_Ball/NoReset";
  // The outer parentheses are needed: the preprocessor would otherwise split the braced list at
  // its commas into extra macro arguments.
  EXPECT_EQ(slots, (std::vector<std::string>{ball, ball, empty, empty, empty}));
}

TEST_F(WaterHudTest, PauseSwitchesAreStoredAndCloseContinuesTheRun) {
  OpenHud();
  Tap("UI_Game/Btn_pause");
  EXPECT_EQ(rb::Time::timeScale(), 0);
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Pause"});
  Tap("UI_Pause/Bg/Btn_sound");
  // One tap turns the sound off. The stored record and the sprite are both checked, so a switch
  // that changed only its picture would fail.
  EXPECT_FALSE(StoredWater().isSound);
  EXPECT_EQ(Widget("UI_Pause/Bg/Btn_sound")->GetComponent<rb::Image>()->sprite,
            "VozedOvud/UGUI/UI_Images/UI_Set/SwitchBg_OFF");
  Tap("UI_Pause/Bg/Btn_close");
  Frame();
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Game"});
  EXPECT_EQ(rb::Time::timeScale(), 1);
  EXPECT_TRUE(waterCommon().isGame);
}

TEST_F(WaterHudTest, BackToMainEndsTheRunAndLeavesTheReloadToTheMainScreen) {
  OpenHud();
  Tap("UI_Game/Btn_pause");
  // Recording starts once the game is paused, so only restarts caused by the way back to the main
  // screen are counted.
  auto& restarts = Record("gameRestarte");
  Tap("UI_Pause/Bg/Btn_returnMain");
  // The order of the checks is the point. Right after the tap no restart has been sent; one frame
  // later UI_Main is open and exactly one has. A Frame() before this line would hide who sends it.
  EXPECT_TRUE(restarts.empty());
  Frame();
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  EXPECT_EQ(restarts.size(), 1u);
  EXPECT_FALSE(waterCommon().isGame);
}

}  // namespace
}  // namespace screen_flow
