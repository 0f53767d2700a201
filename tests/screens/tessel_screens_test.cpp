// Tessel's meta screens on its shipped layouts and tables (balls_Tessel: row 1 a ball
// for 300 coins; skys_Tessel: 6 rows). Tessel keeps closed screens hidden and runs
// their opening work at every show: shown, hidden and shown again they hold one
// attention sequence and one set of listeners, and each show starts afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "frame/fsm/fsm_manager.h"
#include "frame/fsm/procedure_manager.h"
#include "frame/launch/procedure_main_game.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screen_flow.h"
#include "screens/coins/ui_add_coin_ctrl.h"
#include "screens/main/ui_main_ctrl.h"
#include "screens/open_box/ui_open_box_ctrl.h"
#include "screens/settings_screen/ui_set_ctrl.h"
#include "screens/shop/ui_shop_ctrl.h"
#include "screens/skin_trial/ui_skin_trial_ctrl.h"
#include "services/common/date_time.h"
#include "services/event/event_handler.h"
#include "services/screens/screen_close.h"

namespace screen_flow {
namespace {

class TesselScreensTest : public ScreenFlowTestOf<TesselMode> {
 protected:
  void SetUp() override {
    ScreenFlowTestOf::SetUp();
    // One flag, for row 0. The tests below find row 1 of the balls on sale all the same, so a row
    // past the end of the list counts as locked.
    saves().setBallLockArr("True");
    saves().setSkyBoxLockArr("True");
  }
  void TearDown() override {
    // Checked after each test of this fixture: an error logged during it makes it fail. Warnings
    // do not, which the chest test relies on when it closes towards a win screen that is not
    // built.
    EXPECT_EQ(errors, std::vector<std::string>{});
    ProcedureManager::Instance().Shutdown();
    ScreenFlowTestOf::TearDown();
  }
  // The main screen as the menu shows it, its opening work done.
  UI_Main_Ctrl_Tessel* ShowMain() {
    auto* main = Show<UI_Main_Ctrl_Tessel>("UI_Main");
    Frame();
    return main;
  }
  // Back from a run, as the win screen does it: every screen hidden, then the main
  // screen, which fades the rebuilt level in.
  UI_Main_Ctrl_Tessel* BackFromARun() {
    CloseAllScreens<TesselMode>();
    auto* main = ShowMain();
    // Outlasts the fade, so the level is rebuilt and the mask gone before the caller goes on.
    Run(1.2f);
    return main;
  }
  // Hidden screens too.
  static size_t ClickListeners(const std::string& screen, const std::string& widget) {
    // Asks the screen manager, since Widget is what the tests use to see whether something is
    // visible. The screen must have been shown once, as the result is used without a null check.
    return screens().GetViewByName(screen)->View(widget)->GetComponent<rb::Button>()->onClick.listenerCount();
  }
  static size_t Handlers(const char* event) { return EventMgr::Instance()->HandlerCount(event); }
};

TEST_F(TesselScreensTest, ScreensShownHiddenAndShownAgainKeepOneSequenceAndOneSetOfListeners) {
  auto* main = ShowMain();
  // A copy of the handle, so it still refers to the first show's sequence after a later show has
  // replaced the one in main. The first must then be dead and the new one running.
  rb::Sequence first = main->_sequence;
  // The counts after the first show are the baseline. Each round shows the main screen twice more,
  // once from the shop and once after a run, so a tween or listener added per show would already
  // be two too many in round 0.
  const int tweens = rb::tween::ActiveCount();
  const size_t shopClicks = ClickListeners("UI_Main", "Btn_shop");
  for (int round = 0; round < 3; ++round) {
    Tap("UI_Main/Btn_shop");
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Shop"});
    Tap("UI_Shop/Btn_return");
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
    BackFromARun();
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
    EXPECT_FALSE(first.IsActive()) << "round " << round;
    EXPECT_TRUE(main->_sequence.IsActive()) << "round " << round;
    EXPECT_EQ(rb::tween::ActiveCount(), tweens) << "round " << round;
    EXPECT_EQ(ClickListeners("UI_Main", "Btn_shop"), shopClicks) << "round " << round;
    EXPECT_EQ(ClickListeners("UI_Shop", "Btn_return"), 1u) << "round " << round;
    // The main screen's and the shop's.
    EXPECT_EQ(Handlers("updateProperty"), 2u) << "round " << round;
    EXPECT_EQ(Handlers("updateBanner"), 2u) << "round " << round;
  }
}

// The menu before a level, whatever opened the main screen.
class Menu final : public ProcedureBase {};

TEST_F(TesselScreensTest, ASwipeStartsTheLevelAndHidesTheMainScreenForTheRun) {
  ProcedureManager::Instance().Initialize(std::make_shared<FsmManager>(),
                                          {std::make_shared<Menu>(), std::make_shared<Procedure_MainGame_Tessel>()});
  ProcedureManager::Instance().StartProcedure<Menu>();
  auto& resets = Record("addLevelReset");
  auto* main = ShowMain();
  Frame(MouseAt({540, 700}, true));
  EXPECT_EQ(resets.size(), 1u);
  EXPECT_NE(dynamic_cast<Procedure_MainGame_Tessel*>(ProcedureManager::Instance().CurrentProcedure()), nullptr);
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{});
  EXPECT_FALSE(main->_sequence.IsActive()) << "nothing of a hidden screen runs on";
  EXPECT_EQ(screens().GetViewByName("UI_Main"), main);
}

TEST_F(TesselScreensTest, TheLevelFadesAndIsRebuiltOnlyAfterARun) {
  auto& restarts = Record("gameRestarte");
  auto* main = ShowMain();
  EXPECT_TRUE(common().isOneMain);
  EXPECT_TRUE(restarts.empty()) << "the first show after entering the mode";
  Tap("UI_Main/Btn_shop");
  Tap("UI_Shop/Btn_return");
  // Long enough for a fade to have rebuilt the level, so the empty list shows that coming from the
  // shop skips it. The flag read below is used up by that show, and the next one fades again.
  Run(1.2f);
  EXPECT_TRUE(restarts.empty()) << "back from the shop";
  EXPECT_FALSE(main->isComeFromShop);
  CloseAllScreens<TesselMode>();
  ShowMain();
  EXPECT_TRUE(Widget("UI_Main/Mask"));
  // Together these steps place the rebuild between 0.4 and 0.6 seconds, while the mask covers the
  // level, and the end of the fade no later than 1.2.
  Run(0.4f);
  EXPECT_TRUE(restarts.empty()) << "behind the rising mask";
  Run(0.2f);
  EXPECT_EQ(restarts.size(), 1u);
  Run(0.6f);
  EXPECT_FALSE(Widget("UI_Main/Mask"));
  EXPECT_TRUE(main->_sequence.IsActive());
}

TEST_F(TesselScreensTest, TheSkinTrialReplacesTheMainScreenAfterItsShowAndGivesItBack) {
  common().skinTrialNum = 4;
  // Show is called directly because ShowMain also runs a frame, and that frame is when the trial
  // takes the main screen's place.
  Show<UI_Main_Ctrl_Tessel>("UI_Main");
  // Not in the middle of the main screen's own show.
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  Frame();
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_SkinTrial"});
  EXPECT_EQ(common().skinTrialNum, 0);
  auto* trial = dynamic_cast<UI_SkinTrial_Ctrl_Tessel*>(screens().GetViewByName("UI_SkinTrial"));
  // The row is drawn at random, so the test checks that the ball is priced in coins and not which
  // one it is.
  EXPECT_EQ(trial->ballConfig.at(trial->ballIndex)->unlock_type, 0);
  auto& restarts = Record("gameRestarte");
  Tap("UI_SkinTrial/Btn_close");
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  Run(1.2f);
  EXPECT_EQ(restarts.size(), 1u) << "the main screen's level fade";
  // A second offer draws again, on the same kept screen.
  common().skinTrialNum = 4;
  BackFromARun();
  Frame();
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_SkinTrial"});
  EXPECT_EQ(screens().GetViewByName("UI_SkinTrial"), trial);
}

TEST_F(TesselScreensTest, TheSkySwitchWrapsOverLockedSkiesAndSavesTheSky) {
  auto& skies = Record("updateSkyBox");
  ShowMain();
  const int rows = static_cast<int>(common().skyConfig.size());
  ASSERT_EQ(rows, 6);
  // Seven taps over six rows: from 0 up to 5, round to 0 and on to 1. Row 0 is the one sky
  // unlocked, so the switch pays no heed to locks.
  for (int expected : {1, 2, 3, 4, 5, 0, 1}) {
    Tap("UI_Main/Btn_switchSky");
    EXPECT_EQ(Stored().skyboxIndex, expected);
  }
  ASSERT_EQ(skies.size(), 7u);
  EXPECT_FALSE(skies.back().has_value());
}

TEST_F(TesselScreensTest, TheShopOpensAfreshAtEveryShowWithBallsOnly) {
  auto& balls = Record("updateBall");
  ShowMain();
  Tap("UI_Main/Btn_shop");
  EXPECT_TRUE(Widget("UI_Shop/Btn_select"));
  EXPECT_FALSE(Widget("UI_Shop/Btn_coinGet"));
  Tap("UI_Shop/Btn_next");
  EXPECT_EQ(TextAt("UI_Shop/Btn_coinGet/price"), "300");
  saves().setCoin(300);
  Tap("UI_Shop/Btn_coinGet");
  EXPECT_EQ(Stored().ballIndex, 1);
  EXPECT_EQ(Stored().Coin, 0);
  // Moves the preview on to row 2, so that returning has something to undo; the list is then
  // cleared to make the first event of the return balls[0].
  Tap("UI_Shop/Btn_next");
  balls.clear();
  Tap("UI_Shop/Btn_return");
  // The saved ball back on the level, the preview ended (then the main screen shows
  // the ball in use).
  ASSERT_GE(balls.size(), 2u);
  EXPECT_EQ(std::any_cast<int>(balls[0]), 1);
  EXPECT_TRUE(PayloadIs(balls[1], "value_CloseBall"));
  // Ownership granted elsewhere (the wheel) shows at the next opening.
  saves().setBallLockArr("True,True,True");
  saves().setCoin(40);
  Tap("UI_Main/Btn_shop");
  EXPECT_EQ(TextAt("UI_Shop/Root_Coin/CoinNum"), "40");
  // The shop reopens on the saved ball 1, so one step leads to row 2, whose flag was set while the
  // shop was hidden. A kept list of locks would still show the buy button.
  Tap("UI_Shop/Btn_next");
  EXPECT_TRUE(Widget("UI_Shop/Btn_select"));
  EXPECT_FALSE(std::ranges::any_of(balls, [](const std::any& b) { return PayloadIs(b, "value_OpenBall"); }));
}

TEST_F(TesselScreensTest, ASecondChestVisitStartsClosedAndNoChestHoldsABall) {
  for (int visit = 0; visit < 2; ++visit) {
    // Three keys pay for the three chests tapped below, and the count must end at 0. The second
    // visit reuses the kept screen, so closed chests and awards scaled to 0 show that opening
    // resets them.
    saves().setKey(3);
    auto* box = Show<UI_OpenBox_Ctrl_Tessel>("UI_OpenBox");
    Frame();
    EXPECT_EQ(box->awardballIndex, kNoPrizeChest);
    for (int chest = 0; chest < kChests; ++chest) {
      EXPECT_FALSE(box->boxArr[chest]) << "visit " << visit << " chest " << chest;
      EXPECT_GE(box->awardArr[chest], 10);
      EXPECT_EQ(box->Root_award->GetChild(chest)->localScale(), rb::Vec3(0)) << "visit " << visit;
    }
    for (int chest : {0, 4, 8}) Tap("UI_OpenBox/BoxBg/Root_box/Box" + std::to_string(chest));
    Run(3);
    EXPECT_EQ(saves().Key(), 0);
    EXPECT_TRUE(Widget("UI_OpenBox/Btn_close"));
    Tap("UI_OpenBox/Btn_close");
    // On to the win screen (not built here: the manager only warns).
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{});
  }
}

TEST_F(TesselScreensTest, OverlaysHideOnCloseAndRedoTheirOpeningAtTheNextShow) {
  ShowMain();
  auto& banners = Record("updateBanner");
  auto& properties = Record("updateProperty");
  saves().setIsMusic(false);
  Tap("UI_Main/Btn_Set");
  EXPECT_EQ(rb::Vec2(Widget("UI_Set/Image_Bg/Btn_music/state")->transform().localPosition()), rb::Vec2(-70, 0));
  Tap("UI_Set/Image_Bg/Btn_music");
  EXPECT_TRUE(Stored().isMusic);
  Tap("UI_Set/Image_Bg/Btn_close");
  // Changed behind the closed screen. The tap left the knob on the other side, so -70 at the next
  // opening shows that the record was read again.
  saves().setIsMusic(false);
  Tap("UI_Main/Btn_Set");
  EXPECT_EQ(rb::Vec2(Widget("UI_Set/Image_Bg/Btn_music/state")->transform().localPosition()), rb::Vec2(-70, 0));
  Tap("UI_Set/Image_Bg/Btn_close");
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});

  Tap("UI_Main/Btn_addCoin");
  EXPECT_LT(Widget("UI_AddCoin/Bg")->transform().localScale().x, 0.5f) << "growing in";
  Run(0.3f);
  EXPECT_EQ(Widget("UI_AddCoin/Bg")->transform().localScale(), rb::Vec3(1));
  for (int video = 0; video < 2; ++video) {
    Tap("UI_AddCoin/Bg/Btn_videoGet");
    Run(2.5f);
    EXPECT_FALSE(Widget("UI_CoinTween")) << "the flight hides when it lands";
  }
  EXPECT_EQ(Stored().Coin, 1000);
  Tap("UI_AddCoin/Bg/Btn_close");
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  EXPECT_EQ(TextAt("UI_Main/Root_Coin/CoinNum"), "1000");
  EXPECT_EQ(properties.size(), 1u);
  EXPECT_TRUE(banners.empty()) << "kept screens are not destroyed";
}

TEST_F(TesselScreensTest, CoinsOfAVideoWatchedBeforeTheGrantClosedStillReachTheMainScreen) {
  ShowMain();
  Tap("UI_Main/Btn_addCoin");
  Run(0.3f);
  Tap("UI_AddCoin/Bg/Btn_videoGet");
  // The panel closes while the coins are still in flight, with the balance at 0. The 500 arrive
  // when the flight ends, so the payment does not depend on the grant still being open.
  Tap("UI_AddCoin/Bg/Btn_close");
  EXPECT_EQ(TextAt("UI_Main/Root_Coin/CoinNum"), "0");
  Run(2.5f);
  EXPECT_EQ(TextAt("UI_Main/Root_Coin/CoinNum"), "500");
  EXPECT_EQ(Stored().Coin, 500);
}

TEST_F(TesselScreensTest, TheWheelReadsTheDayAgainAtEveryShow) {
  ShowMain();
  Tap("UI_Main/Btn_lottery");
  EXPECT_FALSE(Widget("UI_Turntable/Btn_start/Video")) << "the free spin of the day";
  EXPECT_EQ(TextAt("UI_Turntable/Root_Turntable/Segment4/num"), "+250");
  Tap("UI_Turntable/Btn_start");
  Run(8);
  Tap("UI_Turntable/Btn_close");
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  EXPECT_EQ(Stored().OutTurntableNum, 1);
  EXPECT_FALSE(Widget("UI_Main/Btn_lottery/HD"));
  // Yesterday's spin: free again.
  saves().setTurntableDay("01/02/2020 10:00:00");
  Tap("UI_Main/Btn_lottery");
  EXPECT_FALSE(Widget("UI_Turntable/Btn_start/Video"));
  Tap("UI_Turntable/Btn_close");
  // The current day in the stored format takes the free spin away again. Both days are written
  // while the wheel is hidden, so what the button shows must be worked out at each opening.
  saves().setTurntableDay(FormatDateTime(LocalNow()));
  Tap("UI_Main/Btn_lottery");
  EXPECT_TRUE(Widget("UI_Turntable/Btn_start/Video"));
}

TEST_F(TesselScreensTest, TheMainScreenShowsItsAdvertsAtEveryShowAndHidesThemWhenHidden) {
  // Matches whole log lines, so the number at the end of a line has to agree exactly; the last
  // check below looks for a part of the line instead.
  auto count = [this](const std::string& line) { return std::ranges::count(logs, "[NxCommon]:" + line); };
  StartAdverts();
  ShowMain();
  Tap("UI_Main/Btn_shop");
  Tap("UI_Shop/Btn_return");
  // Two shows, one hide.
  EXPECT_EQ(count("显示原生模版广告"), 4) << "custom adverts 1 and 2";
  // A show or a hide handles two custom adverts, so two shows log 4 lines and one hide logs 2.
  EXPECT_EQ(count("隐藏原生模版广告"), 2);
  EXPECT_EQ(count("展示原生悬浮ICON广告"), 2);
  EXPECT_EQ(count("隐藏原生悬浮ICON广告"), 1);
  EXPECT_EQ(count("展示Banner广告 #location=1"), 2);
  EXPECT_EQ(count("展示Banner广告 #location=3"), 1) << "the shop's";
  EXPECT_EQ(std::ranges::count_if(logs, [](const std::string& l) { return l.find("showMoreGamesWidget") != std::string::npos; }), 2);
}

}  // namespace
}  // namespace screen_flow
