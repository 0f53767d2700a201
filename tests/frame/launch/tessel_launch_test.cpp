// Tessel's launch in its scene with its real managers and layouts: the store cleared by
// the test switch, the managers in Tessel's order, the preload whose bar follows the
// pages fetched, the menu and the level root; then the kept HUD and win screen, shown,
// hidden and shown again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/launch/procedure_launch.h"
#include "frame/launch/procedure_main_game.h"
#include "frame/launch/procedure_meun.h"
#include "frame/launch/procedure_pre_load_tessel.h"
#include "base/my_gamemanager.h"
#include "gameplay/hud/ui_game_ctrl.h"
#include "gameplay/level_root/game_root_ctrl.h"
#include "gameplay/results/ui_game_win_ctrl.h"
#include "launch_test_support.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "services/common/common_tessel.h"
#include "services/event/event_mgr.h"
#include "services/screens/ui_mgr.h"

namespace launch_test {
namespace {

// Adds the Tessel save record and common state to what the base fixture resets, and turns adverts
// off unless a test turns them on.
class TesselLaunchTest : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    ResetTessel();
    MyGamemanager::isOpenAd = false;
  }
  // The base goes first, so the procedures are shut down and the world is emptied before the
  // Tessel state is reset. The two switches are static and outlive the test, so they are put back
  // for the tests that follow.
  void TearDown() override {
    LaunchTest::TearDown();
    ResetTessel();
    MyGamemanager::isOpenAd = true;
    MyGamemanager::isTest_ClearGameData = false;
  }
  static void ResetTessel() {
    GameLocalMgr_Tessel::ResetForTests();
    Common_Tessel::ResetForTests();
  }

  // Runs frames until the machine is in procedure `name`, at most `seconds`.
  static bool FramesUntil(const std::string& name, float seconds) {
    // Tests before it runs a frame, so a machine that is already there costs none. The check after
    // the loop covers the last frame. The seconds are simulated: 10 means about 600 frames,
    // however long they really take.
    for (float t = 0; t < seconds; t += kFrame) {
      if (CurrentProcedure() == name) return true;
      Frames(1);
    }
    return CurrentProcedure() == name;
  }
  // Launched, preloaded and in the main game: the HUD shows.
  static UI_Game_Ctrl_Tessel* IntoTheRun() {
    // Gives null when the HUD is missing or of another type, so callers check the result before
    // they use it.
    LoadScene("sceneMain_Tessel");
    EXPECT_TRUE(FramesUntil("Procedure_Meun_Tessel", 10));
    Frames(1);  // the level root's start
    ProcedureManager::Instance().ChangeProcedure<Procedure_MainGame_Tessel>();
    Frames(1);
    return dynamic_cast<UI_Game_Ctrl_Tessel*>(UIMgr_Tessel::Instance()->GetViewByName("UI_Game"));
  }
  static size_t Listeners(const char* event) { return EventMgr::Instance()->HandlerCount(event); }
};

TEST_F(TesselLaunchTest, TheSceneLaunchesPreloadsEveryPageOpensTheMenuAndMakesTheLevelRoot) {
  // Written before the scene loads, because the store is cleared during the load: the check below
  // runs before any frame.
  SettingMgr::Instance()->SetString("left_over", "x");
  MyGamemanager::isTest_ClearGameData = true;
  LoadScene("sceneMain_Tessel");
  EXPECT_FALSE(SettingMgr::Instance()->HasSetting("left_over")) << "the test switch starts from an empty store";
  const rb::GameObject* lanch = rb::GameObject::Find("GameLanch_Tessel");
  ASSERT_NE(lanch, nullptr);
  std::vector<std::string> managers;
  for (const auto& child : lanch->transform().children()) managers.push_back(child->name());
  EXPECT_EQ(managers, (std::vector<std::string>{"ResMgr_Tessel", "SoundMgr_Tessel", "EventMgr", "UIMgr_Tessel",
                                                "LocalizationMgr_Tessel", "ABPageMgr_Tessel"}));
  EXPECT_EQ(CurrentProcedure(), "Procedure_Launch_Tessel");

  Frames(1);
  ASSERT_EQ(CurrentProcedure(), "Procedure_PreLoad_Tessel");
  auto* preload = ProcedureManager::Instance().GetProcedure<Procedure_PreLoad_Tessel>();
  ASSERT_TRUE(preload->_loadingUi) << "UI_Loading was not shown";
  ASSERT_TRUE(FramesUntil("Procedure_Meun_Tessel", 10));
  // Without this check the next one would also pass with 0 pages fetched of 0.
  EXPECT_GT(preload->MaxProload, 0);
  EXPECT_EQ(preload->CurrLoadNum, preload->MaxProload) << "every page of the manifest was fetched";
  EXPECT_GE(preload->loadSchedule, 1);
  // The loading screen may outlast the change of procedure by a frame, so it is checked only after
  // one more.
  Frames(1);
  EXPECT_FALSE(preload->_loadingUi) << "the loading screen outlived the preload";
  const rb::GameObject* root = rb::GameObject::Find("GameRoot(Clone)");
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->GetComponent<GameRootCtrl_Tessel>(), nullptr);
}

TEST(TesselPreloadBar, NeverRunsAheadOfThePagesFetched) {
  struct Case {
    const char* what;
    float schedule, currLoadNum, maxProload, next;
  };
  const Case cases[] = {{"2 of 4 fetched: held at half", 0.5f, 2, 4, 0.5f},
                        {"2 of 4, below half: grows by dt / 2", 0.2f, 2, 4, 0.25f},
                        {"no count yet: time alone", 0.9f, 0, 0, 0.95f},
                        {"none of 7 fetched: held at 0", 0.3f, 0, 7, 0},
                        {"all fetched: time alone", 0.98f, 7, 7, 1}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Procedure_PreLoad_Tessel::NextSchedule(c.schedule, 0.1f, c.currLoadNum, c.maxProload), c.next)
        << c.what;
  }
}

TEST_F(TesselLaunchTest, AHiddenHudAnswersNoEventAndShowingItAgainAddsNoListeners) {
  UI_Game_Ctrl_Tessel* hud = IntoTheRun();
  ASSERT_NE(hud, nullptr);
  // Counted while the HUD shows, so hiding it must leave exactly one fewer.
  const size_t wins = Listeners("gameWin");  // the level root's and the HUD's
  EXPECT_EQ(Listeners("updateGameProgress"), 1u);
  auto* screens = UIMgr_Tessel::Instance();
  // Several rounds, because a listener left behind by one showing would add up with each further
  // one.
  for (int round = 0; round < 3; ++round) {
    hud->SliderBar->setFillAmount(0.25f);
    screens->HideUIView("UI_Game");
    EXPECT_EQ(Listeners("updateGameProgress"), 0u);
    EXPECT_EQ(Listeners("gameWin"), wins - 1);
    // The emitted 0.75 differs from the 0.25 set above, so a HUD that still listened would move
    // the bar.
    EventMgr::Instance()->Emit("updateGameProgress", 0.75f);
    EXPECT_FLOAT_EQ(hud->SliderBar->fillAmount(), 0.25f) << "a hidden HUD answered";
    screens->ShowUIView("UI_Game");
    EXPECT_EQ(Listeners("updateGameProgress"), 1u);
    EXPECT_EQ(Listeners("gameWin"), wins);
  }
  // The opening ran again: the level of this run.
  screens->HideUIView("UI_Game");
  // Set while the HUD is hidden, so the 7 can reach its text only if showing the screen reads the
  // level again.
  GameLocalMgr_Tessel::Instance().setOutLevel(7);
  screens->ShowUIView("UI_Game");
  EXPECT_EQ(hud->Text_Level->text, "7");
  EXPECT_TRUE(Common_Tessel::Instance().isGame);
}

TEST_F(TesselLaunchTest, TheWinScreenOpensAfreshOnEveryShowing) {
  ASSERT_NE(IntoTheRun(), nullptr);
  auto* screens = UIMgr_Tessel::Instance();
  auto* win = dynamic_cast<UI_GameWin_Ctrl_Tessel*>(screens->ShowUIView("UI_GameWin"));
  ASSERT_NE(win, nullptr);
  // The press takes effect at once: the button hides and the level goes from 1 to 2 before any
  // frame runs.
  win->Btn_Close->onClick.Invoke();
  EXPECT_FALSE(win->Btn_Close->gameObject()->activeSelf());
  EXPECT_EQ(GameLocalMgr_Tessel::Instance().OutLevel(), 2);
  // 180 frames are 3 simulated seconds, enough for the coins to land and the main screen to come
  // back.
  Frames(180);  // the coins fly to the counter
  EXPECT_FALSE(screens->IsAvtiveUIctrl("UI_GameWin")) << "back to the main screen";
  EXPECT_TRUE(screens->IsAvtiveUIctrl("UI_Main"));
  // The screen is kept while hidden, so the pointer from the first showing is still the one to
  // check. What the press changed must be back: the buttons visible and the reward at 50.
  screens->ShowUIView("UI_GameWin");
  EXPECT_TRUE(win->Btn_Close->gameObject()->activeSelf());
  EXPECT_TRUE(win->Btn_VideoGet->gameObject()->activeSelf());
  EXPECT_TRUE(win->Root_CoinMultiple->gameObject()->activeSelf());
  EXPECT_EQ(win->getCoinNum, 50);
  EXPECT_EQ(win->Text_getCoin->text, "50");
}

// Back to the main screen from pause or from the lose screen hides every screen and asks
// for no reload: Tessel's main screen reloads the level when it shows.
TEST_F(TesselLaunchTest, LeavingARunHidesTheScreensAndLeavesTheReloadToTheMainScreen) {
  struct Case {
    const char* screen;
    const char* button;
  };
  for (const Case& c : {Case{"UI_Pause", "Bg/Btn_returnMain"}, Case{"UI_GameLose", "Btn_Close"}}) {
    // Each screen gets a launch of its own, because leaving the run hides the HUD that the next
    // case starts from. If a fatal assertion leaves the loop early, the test framework still runs
    // TearDown.
    SetUp();
    ASSERT_NE(IntoTheRun(), nullptr);
    int restarts = 0;
    // Added only once the run is under way, so a restart asked for during the launch is not
    // counted.
    EventMgr::Instance()->AddListener("gameRestarte", event_handler(&restarts, "count", [&](auto&, auto&) { ++restarts; }));
    auto* screens = UIMgr_Tessel::Instance();
    auto* shown = screens->ShowUIView(c.screen);
    ASSERT_NE(shown, nullptr) << c.screen;
    shown->template ViewComponent<rb::Button>(c.button)->onClick.Invoke();
    EXPECT_EQ(restarts, 0) << c.screen;
    EXPECT_FALSE(screens->IsAvtiveUIctrl("UI_Game")) << c.screen;
    EXPECT_FALSE(screens->IsAvtiveUIctrl(c.screen)) << c.screen;
    // Hidden does not mean destroyed: the view must still be found by its name.
    EXPECT_NE(screens->GetViewByName(c.screen), nullptr) << c.screen << " is kept";
    TearDown();
  }
}

// With adverts on every showing of a kept screen reports again: the run's start from
// the HUD, its end from the win and the lose screen.
TEST_F(TesselLaunchTest, EveryShowingOfTheHudAndTheResultScreensReportsTheLevel) {
  // Comes after SetUp, which turned adverts off, and before IntoTheRun, whose showing of the HUD
  // must already report.
  MyGamemanager::isOpenAd = true;
  std::vector<std::string> reports;
  const int listener = rb::log::AddListener([&](rb::LogLevel, std::string_view line) {
    for (const char* report : {"GameStart #level=", "GameWin #level=", "GameFail #level="}) {
      // Keeps the line from the report's name onwards, so whatever the log puts in front does not
      // matter, while extra text after the level would fail the comparison.
      if (line.find(report) != std::string_view::npos) reports.emplace_back(line.substr(line.find(report)));
    }
  });
  // Removes the listener on every way out, including a fatal assertion. It is declared after
  // reports and so destroyed first, which means the listener never writes to a list that is gone.
  struct Unlisten {
    int id;
    ~Unlisten() { rb::log::RemoveListener(id); }
  } unlisten{listener};
  ASSERT_NE(IntoTheRun(), nullptr);
  auto* screens = UIMgr_Tessel::Instance();
  // The HUD already shows, so it is hidden first to make the first pass of the loop a new showing.
  screens->HideUIView("UI_Game");
  for (const char* screen : {"UI_Game", "UI_GameWin", "UI_GameLose"}) {
    for (int showing = 0; showing < 2; ++showing) {
      screens->ShowUIView(screen);
      screens->HideUIView(screen);
    }
  }
  // Three starts are expected: one from entering the run and two from the loop. The level stays 1
  // because no button of the win screen is pressed.
  const std::string start = "GameStart #level=1", win = "GameWin #level=1", fail = "GameFail #level=1";
  EXPECT_EQ(reports, (std::vector<std::string>{start, start, start, win, win, fail, fail}));
}

}  // namespace
}  // namespace launch_test
