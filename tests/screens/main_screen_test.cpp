// DidUdiv's main screen on the shipped layout, opened by the menu procedure: a swipe
// outside its widgets starts the level through the main-game procedure; what it shows
// (keys, wheel badge) and the skin-trial decision.
#include <gtest/gtest.h>

#include <memory>

#include "frame/fsm/fsm_manager.h"
#include "frame/fsm/procedure_manager.h"
#include "frame/launch/procedure_main_game.h"
#include "frame/launch/procedure_meun.h"
#include "platform/ui/image.h"
#include "screen_flow.h"
#include "screens/main/ui_main_ctrl.h"
#include "services/common/date_time.h"

namespace screen_flow {
namespace {

// Starts without a procedure machine, because the base set-up shuts down the one before it. A test
// calls EnterMenu to build one that holds just the menu and the main game, which is all a start
// gesture needs to change over.
class MainScreenTest : public ScreenFlowTest {
 protected:
  // The procedures end first, while the scene and the log listener are still in place; the base
  // class then removes the listener and resets the world.
  void TearDown() override {
    ProcedureManager::Instance().Shutdown();
    ScreenFlowTest::TearDown();
  }
  // The menu procedure opens the main screen; its start runs in the first frame.
  UI_Main_Ctrl* EnterMenu() {
    // Fresh procedure objects on each call, so a test can enter the menu again after a Shutdown,
    // as the skin-trial test does for each of its cases.
    ProcedureManager::Instance().Initialize(std::make_shared<FsmManager>(), {std::make_shared<Procedure_Meun>(),
                                                                            std::make_shared<Procedure_MainGame>()});
    ProcedureManager::Instance().StartProcedure<Procedure_Meun>();
    Frame();
    return dynamic_cast<UI_Main_Ctrl*>(screens().GetViewByName("UI_Main"));
  }
  // --touch: the screen reads touches, as on a phone.
  static void UseTouch() {
    // Copies the current options so that the headless flag and the 1080 x 1920 size from the
    // set-up are kept; the base TearDown puts the defaults back.
    rb::AppOptions options = rb::App::options();
    options.touch = true;
    rb::App::SetOptions(options);
  }
  static bool InMainGame() {
    // The cast gives null for any other procedure and also when there is no current one, so both
    // count as not in the main game.
    return dynamic_cast<Procedure_MainGame*>(ProcedureManager::Instance().CurrentProcedure()) != nullptr;
  }
  static std::vector<std::string> KeySprites(UI_Main_Ctrl* main) {
    std::vector<std::string> sprites;
    for (int i = 0; i < 3; ++i) sprites.push_back(main->Root_Key->GetChild(i)->gameObject()->GetComponent<rb::Image>()->sprite);
    return sprites;
  }
};

TEST_F(MainScreenTest, ASwipeOutsideTheWidgetsStartsTheLevel) {
  // Recording begins before the menu opens, so the empty list after the first touch also shows
  // that opening the screen resets no level.
  auto& resets = Record("addLevelReset");
  UseTouch();
  EnterMenu();
  EXPECT_TRUE(Logged("UI_Main_Ctrl_Start"));
  EXPECT_TRUE(common().isIdle);
  Frame(FingerAt({540, 700}, rb::TouchPhase::Began));
  EXPECT_TRUE(resets.empty());
  // FingerAt does not work out the movement from the frame before: the {0, 60} has to be passed
  // along with the new position, 760 - 700 = 60.
  Frame(FingerAt({540, 760}, rb::TouchPhase::Moved, {0, 60}));
  EXPECT_EQ(resets.size(), 1u);
  EXPECT_TRUE(InMainGame());
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Game"});
}

// All cases share one opened screen. That works because none of them may start the level: a reset
// recorded by an earlier case would stay in the list and fail the later ones too.
TEST_F(MainScreenTest, TouchesThatAreNoSwipeOutsideTheWidgetsDoNotStart) {
  struct Case {
    const char* what;
    std::vector<rb::InputFrame> frames;
  };
  // Dereferences the lookup without a check, so the case table has to be built after EnterMenu,
  // when the settings button exists.
  auto onWidget = [](const char* path) { return rb::ui::FindWidget(path)->center; };
  UseTouch();
  EnterMenu();
  const Case cases[] = {
      {"a tap", {FingerAt({540, 700}, rb::TouchPhase::Began), FingerAt({540, 700}, rb::TouchPhase::Stationary),
                 FingerAt({540, 700}, rb::TouchPhase::Ended)}},
      {"a swipe on the settings button",
       {FingerAt(onWidget("UI_Main/Btn_Set"), rb::TouchPhase::Began),
        FingerAt(onWidget("UI_Main/Btn_Set") + rb::Vec2(4, 0), rb::TouchPhase::Moved, {4, 0})}},
      {"a mouse click outside the widgets", {MouseAt({540, 700}, true), MouseAt({540, 700}, false)}},
  };
  auto& resets = Record("addLevelReset");
  for (const Case& c : cases) {
    for (const rb::InputFrame& f : c.frames) Frame(f);
    // An input frame with no touch and no button held releases whatever the case left down (the
    // settings swipe never ends its touch) and gives a late start one more frame to show up.
    Frame();
    EXPECT_TRUE(resets.empty()) << c.what;
    EXPECT_FALSE(InMainGame()) << c.what;
  }
}

// Without --touch the mouse is read, windowed or headless (scripted drags start levels).
class MainScreenMouseTest : public MainScreenTest, public ::testing::WithParamInterface<bool> {};

// The press alone is enough: no drag and no release are sent before the check. The parameter is
// the headless flag, so false is the windowed run.
TEST_P(MainScreenMouseTest, AClickOutsideTheWidgetsStarts) {
  rb::AppOptions options = rb::App::options();
  options.headless = GetParam();
  rb::App::SetOptions(options);
  EnterMenu();
  Frame(MouseAt({540, 700}, true));
  EXPECT_TRUE(InMainGame());
}
INSTANTIATE_TEST_SUITE_P(WindowedAndHeadless, MainScreenMouseTest, ::testing::Bool());

TEST_F(MainScreenTest, KeysLightUpToThree) {
  const std::string on = "UGUI/UI_Images/Public/KeyOn", off = "UGUI/UI_Images/Public/KeyOff";
  struct Case {
    int keys;
    std::vector<std::string> icons;
  };
  auto* main = EnterMenu();
  // The cases run in order on one open screen, so each begins with the icons the case before it
  // left. For 0 keys the expected icons are the same two lit ones as for 2 keys.
  for (const Case& c : {Case{7, {on, on, on}}, Case{2, {on, on, off}}, Case{0, {on, on, off}}}) {
    saves().setKey(c.keys);
    // The icons are read right after this event with no frame in between, so the refresh has to
    // happen inside the event's handler.
    EventMgr::Instance()->Emit("updateProperty");
    EXPECT_EQ(KeySprites(main), c.icons) << "keys " << c.keys;
  }
}

TEST_F(MainScreenTest, TheWheelBadgeShowsUntilTheWheelWasSpunToday) {
  struct Case {
    std::optional<std::string> day;
    bool badge;
  };
  EnterMenu();
  // No day, an unreadable day and a past day all count as not spun; just the current day, written
  // by the game's own formatter, hides the badge. Widget returns null for an inactive object, so a
  // hidden badge compares as null.
  for (const Case& c : {Case{std::nullopt, true}, Case{"not a date", true}, Case{"01/02/2020 10:00:00", true},
                        Case{FormatDateTime(LocalNow()), false}}) {
    saves().setTurntableDay(c.day);
    EventMgr::Instance()->Emit("updateProperty");
    EXPECT_EQ(Widget("UI_Main/Btn_lottery/HD") != nullptr, c.badge) << c.day.value_or("none");
  }
}

TEST_F(MainScreenTest, TheSkinTrialIsOfferedAfterFourLevelsWhileACoinBallIsLocked) {
  auto& balls = Record("updateBall");
  // Row 1 instead of the default 0, so that the payload checked below can only come from the saved
  // index.
  saves().setBallIndex(1);
  struct Case {
    int skinTrialNum;
    std::string owned;  // ballLockArr
    int counterAfter;
    bool offered;
    bool ballShown;
  };
  // The shipped table's coin-priced balls all owned; the video, wheel and chest balls
  // (rows 3, 6, 8, 10, 11) are passed over whatever they hold.
  const std::string allCoinBallsOwned = "True,True,True,False,True,True,False,True,False,True,False,False,True,True";
  // With the counter at 3 the trial is not due and the saved ball is shown. At 4 with a locked
  // coin ball the trial is offered and the counter returns to 0. At 4 with nothing left to offer,
  // the counter stays at 4 and no ball event is sent.
  const Case cases[] = {{3, "True", 3, false, true},
                        {4, "True,False", 0, true, false},
                        {4, allCoinBallsOwned, 4, false, false}};
  for (const Case& c : cases) {
    common().skinTrialNum = c.skinTrialNum;
    saves().setBallLockArr(c.owned);
    logs.clear();
    balls.clear();
    EnterMenu();
    EXPECT_EQ(common().skinTrialNum, c.counterAfter) << c.owned;
    EXPECT_EQ(Logged("有未解锁的，打开皮肤试用界面"), c.offered) << c.owned;
    EXPECT_EQ(Logged("全部解锁了+++++++++"), !c.offered && !c.ballShown) << c.owned;
    // Has to be an ASSERT, since back() on an empty list below would be undefined.
    ASSERT_EQ(balls.empty(), !c.ballShown) << c.owned;
    if (c.ballShown) {
      EXPECT_EQ(std::any_cast<int>(balls.back()), 1);
    }
    // The decision is made while the menu opens, so each case needs a new opening: the procedures
    // end, the views are removed and one frame runs before the next EnterMenu.
    ProcedureManager::Instance().Shutdown();
    screens().RemoveAllViews();
    Frame();
  }
}

}  // namespace
}  // namespace screen_flow
