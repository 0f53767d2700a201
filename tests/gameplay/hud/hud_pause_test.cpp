// The HUD and the pause screen of DidUdiv on the shipped layouts: opening the HUD
// starts the run, spare-ball slots and progress follow the level root's events, the
// pause button (or Escape, the pad's Start, a lost focus) freezes the game and
// continue / back to main undo it.
#include <gtest/gtest.h>

#include "gameplay/hud/ui_game_ctrl.h"
#include "gameplay/hud/ui_pause_ctrl.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/screen_flow.h"

namespace screen_flow {
namespace {

// The tests share the opening step. UI_Game is shown and one frame is run, so the start hook has
// done its work before a test looks at the run state or the widgets.
class HudTest : public ScreenFlowTest {
 protected:
  UI_Game_Ctrl* OpenHud() {
    auto* hud = Show<UI_Game_Ctrl>("UI_Game");
    Frame();  // start hook
    return hud;
  }
  // Index i of the result is child i of Root_Reset, so a list compares the slots in layout order.
  // Each child must carry an Image, as the component is used without a null check.
  static std::vector<std::string> SlotSprites(UI_Game_Ctrl* hud) {
    std::vector<std::string> sprites;
    for (int i = 0; i < hud->Root_Reset->childCount(); ++i) {
      sprites.push_back(hud->Root_Reset->GetChild(i)->gameObject()->GetComponent<rb::Image>()->sprite);
    }
    return sprites;
  }
};

TEST_F(HudTest, OpeningStartsTheRunAndShowsTheLevel) {
  // The three values are set against what the test expects: a skin trial under way and time
  // stopped. The checks below can then pass only if opening the HUD changes them.
  saves().setOutLevel(57);
  common().isSkinTrial = true;
  rb::Time::setTimeScale(0);
  OpenHud();
  EXPECT_TRUE(common().isGame);
  EXPECT_FALSE(common().isSkinTrial);
  EXPECT_EQ(rb::Time::timeScale(), 1);
  EXPECT_TRUE(Logged("UI_Game_Ctrl_start"));
  EXPECT_EQ(TextAt("UI_Game/Root_CurLevel/Text_Level"), "57");
  EXPECT_EQ(Widget("UI_Game/Root_CurLevel")->GetComponent<rb::Image>()->sprite, "UGUI/UI_Images/Lang/Level");
  // The skip button is a developer switch.
  EXPECT_EQ(Widget("UI_Game/btnSkipLevel"), nullptr);
}

TEST_F(HudTest, SpareBallSlotsShowTheSelectedBallUpToBallNum) {
  saves().setBallIndex(2);  // Ball_Football
  auto* hud = OpenHud();
  const std::string ball = "UGUI/UI_Images/Icon_Ball/Ball_Football", empty = "UGUI/UI_Images/Icon_Ball/NoReset";
  struct Case {
    int ballNum;
    std::vector<std::string> slots;
  };
  // The layout has five slots. A BallNum of 3 fills the first three and leaves two empty, while 7
  // fills the same five as 5 does, so a surplus adds no slot.
  const Case cases[] = {{0, {empty, empty, empty, empty, empty}},
                        {3, {ball, ball, ball, empty, empty}},
                        {5, {ball, ball, ball, ball, ball}},
                        {7, {ball, ball, ball, ball, ball}}};
  // One HUD serves all cases. The slots are read right after the event, with no frame between.
  for (const Case& c : cases) {
    saves().setBallNum(c.ballNum);
    EventMgr::Instance()->Emit("updateResetBall");
    EXPECT_EQ(SlotSprites(hud), c.slots) << "BallNum " << c.ballNum;
  }
}

TEST_F(HudTest, ProgressFillsTheBarAndAWinRemovesTheHud) {
  auto* hud = OpenHud();
  // The payload travels as std::any, which keeps the exact type, so the f suffix matters: without
  // it a double would be sent.
  EventMgr::Instance()->Emit("updateGameProgress", 0.375f);
  EXPECT_FLOAT_EQ(hud->SliderBar->fillAmount(), 0.375f);
  EventMgr::Instance()->Emit("gameWin");
  Frame();
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{});
  // Its subscriptions went with it.
  for (const char* event : {"updateGameProgress", "gameWin", "updateResetBall"}) {
    EXPECT_EQ(EventMgr::Instance()->HandlerCount(event), 0u) << event;
  }
}

TEST_F(HudTest, TheSkipButtonShowsWithTheDeveloperSwitch) {
  // Set before the HUD opens, since the button is looked up straight after opening.
  MyGamemanager::isShowFastLevelBtn = true;
  OpenHud();
  rb::GameObject* skip = Widget("UI_Game/btnSkipLevel");
  // An assertion, not an expectation, so that a missing button ends the test before the next line
  // dereferences it.
  ASSERT_NE(skip, nullptr);
  EXPECT_EQ(skip->GetComponent<rb::Button>()->onClick.listenerCount(), 1u);
}

TEST_F(HudTest, PauseFreezesTheGameAndContinueResumesItWithAFreshHud) {
  OpenHud();
  Tap("UI_Game/Btn_pause");
  Frame();
  // The list holds UI_Pause alone: the HUD is closed by the pause, not covered, which is why
  // continuing has to open a new one.
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Pause"});
  EXPECT_EQ(rb::Time::timeScale(), 0);
  EXPECT_FALSE(common().isGame);
  EXPECT_TRUE(Logged("UI_Pause_Ctrl_Start"));
  EXPECT_EQ(Widget("UI_Pause/Bg/Icon")->GetComponent<rb::Image>()->sprite, "UGUI/UI_Images/Icon_Ball/Ball_Classic");

  Tap("UI_Pause/Bg/Btn_continueGame");
  Frame();
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Game"});
  EXPECT_EQ(rb::Time::timeScale(), 1);
  EXPECT_TRUE(common().isGame);
}

TEST_F(HudTest, EscapeThePadsStartAndALostFocusPauseAsTheButtonDoes) {
  rb::InputFrame escape, start, focusLost;
  escape.keysHeld = {"escape"};
  start.keysHeld = {rb::kPadStartKey};
  focusLost.focusLost = true;
  OpenHud();
  // Each pass ends with the HUD open and the run live, which is the state the next input needs.
  for (const rb::InputFrame& pause : {escape, start, focusLost}) {
    // The input is given for one frame only. The second frame is run without it, so a held key
    // does not reach into the steps that follow.
    Frame(pause);
    Frame();
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Pause"});
    EXPECT_EQ(rb::Time::timeScale(), 0);
    EXPECT_FALSE(common().isGame);
    Tap("UI_Pause/Bg/Btn_continueGame");
    Frame();
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Game"});
    EXPECT_TRUE(common().isGame);
  }
}

TEST_F(HudTest, BackToMainEndsTheRunReloadsTheLevelAndCountsTowardTheTrial) {
  // Recording begins before the HUD opens, so a restart sent too early, by the opening or the
  // pause, would also break the count of one.
  auto& restarts = Record("gameRestarte");
  common().skinTrialNum = 1;
  OpenHud();
  Tap("UI_Game/Btn_pause");
  Tap("UI_Pause/Bg/Btn_returnMain");
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  // Checked with no Frame() after the tap: here the restart is already out when the tap returns.
  EXPECT_EQ(restarts.size(), 1u);
  EXPECT_EQ(common().skinTrialNum, 2);
  EXPECT_EQ(rb::Time::timeScale(), 1);
  EXPECT_FALSE(common().isGame);
}

}  // namespace
}  // namespace screen_flow
