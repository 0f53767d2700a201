// The win and lose screens of DidUdiv on the shipped layouts, driven by taps: the
// level award and its video multiplier, the level number saved at the choice and the
// coins when the flight lands, revive and give up, and a failed video changing nothing.
#include <gtest/gtest.h>

#include <limits>

#include "gameplay/results/ui_game_lose_ctrl.h"
#include "gameplay/results/ui_game_win_ctrl.h"
#include "platform/prefs/failing_disk.h"
#include "platform/ui/image.h"
#include "screens/screen_flow.h"
#include "services/save/save_notice.h"

namespace screen_flow {
namespace {

// Longer than any coin flight (at most 2 s).
constexpr float kFlightSeconds = 2.2f;

// Fixture for the win screen with level 12 and 37 coins already written to disk. Stored()
// therefore shows the old values until the screen itself saves, which lets the tests tell the save
// at the choice from the one when the coins land. Tests open the screen through OpenWin, tap a
// button, and run past the coin flight before they check the final balance.
class WinScreenTest : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    saves().setOutLevel(12);
    saves().setCoin(37);  // picked up on the track during the level
    saves().SaveToLocal();
  }
  // Runs one frame after showing the screen, before a test reads its texts or taps its buttons.
  // Save fields that affect the display must be set before this call.
  UI_GameWin_Ctrl* OpenWin() {
    auto* win = Show<UI_GameWin_Ctrl>("UI_GameWin");
    Frame();
    return win;
  }
};

TEST_F(WinScreenTest, OpensWithTheBalanceTheNextLevelsAndTheBaseAward) {
  saves().setBallIndex(3);
  auto* win = OpenWin();
  EXPECT_EQ(TextAt("UI_GameWin/Root_Coin/CoinNum"), "37");
  EXPECT_EQ(TextAt("UI_GameWin/Root_GetTips/Text_getCoin"), "50");
  for (int badge = 0; badge < 4; ++badge) {
    // The four badges count up from the current level: 12, 13, 14, 15.
    EXPECT_EQ(TextAt("UI_GameWin/Root_LevelTips/Level" + std::to_string(badge) + "/num"), std::to_string(12 + badge));
  }
  EXPECT_EQ(win->curballIcon->sprite, "UGUI/UI_Images/Icon_Ball/Ball_Watermelon");
  // The pointer starts on the middle cell: it alone is lit.
  for (int cell = 0; cell < 5; ++cell) {
    const float shade = cell == 2 ? 1.0f : 0.5f;
    EXPECT_EQ(win->Root_CoinMultiple->GetChild(cell)->gameObject()->GetComponent<rb::Image>()->color,
              rb::Color(shade, shade, shade))
        << "cell " << cell;
  }
}

TEST_F(WinScreenTest, CloseSavesTheNextLevelAtOnceAndTheCoinsWhenTheyLand) {
  common().skinTrialNum = 2;
  OpenWin();
  Tap("UI_GameWin/Btn_Close");
  EXPECT_EQ(Stored().OutLevel, 13);
  EXPECT_EQ(Stored().Coin, 37);
  // With both buttons and the multiplier gone, the player cannot choose a second time while the
  // coins fly.
  for (const char* hidden : {"UI_GameWin/Btn_Close", "UI_GameWin/Btn_VideoGet", "UI_GameWin/Root_CoinMultiple"}) {
    EXPECT_EQ(Widget(hidden), nullptr) << hidden;
  }
  EXPECT_EQ(OpenScreens(), (std::vector<std::string>{"UI_GameWin", "UI_CoinTween"}));

  Run(kFlightSeconds);
  // 37 + 50 = 87, checked in memory and on disk, since the landing must both credit the coins and
  // save them.
  EXPECT_EQ(saves().Coin(), 87);
  EXPECT_EQ(Stored().Coin, 87);
  EXPECT_EQ(common().skinTrialNum, 3);
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
}

TEST_F(WinScreenTest, AWinAtTheIntegerLimitsKeepsCoinsAndLevelAtTheLimit) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  saves().setOutLevel(kMax);
  // The award of 50 would pass the limit by 40, and the fourth badge would pass it by 3. Both must
  // stop at the limit instead of wrapping to a negative number.
  saves().setCoin(kMax - 10);
  OpenWin();
  EXPECT_EQ(TextAt("UI_GameWin/Root_LevelTips/Level3/num"), std::to_string(kMax));
  Tap("UI_GameWin/Btn_Close");
  Run(kFlightSeconds);
  EXPECT_EQ(Stored().OutLevel, kMax);
  EXPECT_EQ(Stored().Coin, kMax);
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  EXPECT_EQ(TextAt("UI_Main/Root_CurLevel/Text_Level"), std::to_string(kMax));
}

class WinOnAFullDiskTest : public WinScreenTest {
 protected:
  void TearDown() override {
    WinScreenTest::TearDown();
    rb::prefs::Close();  // before the disk goes
  }
  // As a member of the derived fixture it exists before SetUp runs and is destroyed only after
  // TearDown returns, so the store must be closed in TearDown.
  rb::test::FailingDisk disk;
};

TEST_F(WinOnAFullDiskTest, TheMainScreenReturnsWithTheProgressInMemoryAndTheNoticeUntilASaveSucceeds) {
  OpenWin();
  // Filled only after the screen is open, so the failures come from the choice and the landing.
  disk.full = true;
  Tap("UI_GameWin/Btn_Close");
  Run(kFlightSeconds);
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  EXPECT_EQ(saves().OutLevel(), 13);
  EXPECT_EQ(saves().Coin(), 87);
  EXPECT_NE(SaveNotice(), nullptr);
  const auto errors = std::ranges::count_if(logs, [](const std::string& l) { return l.starts_with("save record"); });
  // Both the level save and the coin save fail, yet the error is logged once.
  EXPECT_EQ(errors, 1);

  disk.full = false;
  // One successful save writes the whole record, so the level and the coins that failed separately
  // both reach the disk.
  saves().SaveToLocal();  // the next save point
  EXPECT_EQ(SaveNotice(), nullptr);
  EXPECT_EQ(Stored().OutLevel, 13);
  EXPECT_EQ(Stored().Coin, 87);
}

TEST_F(WinScreenTest, AVideoMultipliesTheAwardByTheCellUnderThePointer) {
  struct Case {
    float waitSeconds;  // the pointer moves one cell every 0.5 s: 2, 3, 4, 3, ...
    int award;
  };
  // The pointer starts on the middle cell, worth 5: 50 x 5 = 250. After 0.6 s it has moved once
  // (x3, 150), after 1.1 s twice (x2, 100), and after 1.6 s it is on its way back (x3, 150).
  for (const Case& c : {Case{0, 250}, Case{0.6f, 150}, Case{1.1f, 100}, Case{1.6f, 150}}) {
    // The previous case has already paid its award, so the balance is reset before the screen
    // opens again.
    saves().setCoin(37);
    OpenWin();
    Run(c.waitSeconds);
    Tap("UI_GameWin/Btn_VideoGet");
    EXPECT_EQ(TextAt("UI_GameWin/Root_GetTips/Text_getCoin"), std::to_string(c.award)) << c.waitSeconds;
    Run(kFlightSeconds);
    EXPECT_EQ(Stored().Coin, 37 + c.award) << c.waitSeconds;
  }
}

TEST_F(WinScreenTest, AFailedVideoShowsTheMessageAndChangesNothing) {
  // Adverts on, but no advert service started: every video fails.
  MyGamemanager::isOpenAd = true;
  OpenWin();
  Tap("UI_GameWin/Btn_VideoGet");
  EXPECT_EQ(ShownMessage(), "激励视频加载失败！");
  EXPECT_EQ(Stored().OutLevel, 12);
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_GameWin"});
  // The close button must survive a failed video, or the player would have no way to take the base
  // award.
  EXPECT_NE(Widget("UI_GameWin/Btn_Close"), nullptr);
}

// Fixture with no spare balls left and the lose screen open over the game HUD, as after a lost
// run. A revive should leave only the HUD open.
class LoseScreenTest : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    saves().setBallNum(0);
    Show<UI_ctrl>("UI_Game");
    Show<UI_GameLose_Ctrl>("UI_GameLose");
    Frame();
  }
};

TEST_F(LoseScreenTest, ReviveRefillsTheSpareBallsAndRespawnsTheBall) {
  // Recording starts before the tap, and the returned reference keeps filling, so it is read after
  // the tap. Exactly one event is expected, because each one asks for a respawn.
  auto& deaths = Record("ballDie");
  EXPECT_TRUE(Logged("UI_GameLose_Ctrl_Start"));
  Tap("UI_GameLose/Btn_VideoGet");
  EXPECT_EQ(Stored().BallNum, 5);
  EXPECT_EQ(deaths.size(), 1u);
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Game"});
}

TEST_F(LoseScreenTest, WithAdvertsTheWatchedVideoRevives) {
  auto& deaths = Record("ballDie");
  StartAdverts();
  Tap("UI_GameLose/Btn_VideoGet");
  EXPECT_EQ(Stored().BallNum, 5);
  EXPECT_EQ(deaths.size(), 1u);
  // An empty message shows that the revive came from a watched video and not past a failure
  // notice.
  EXPECT_EQ(ShownMessage(), "");
}

TEST_F(LoseScreenTest, GiveUpReturnsToTheMainScreenAndReloadsTheLevel) {
  auto& restarts = Record("gameRestarte");
  common().skinTrialNum = 0;
  Tap("UI_GameLose/Btn_Close");
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  // Exactly one restart, so the level is not loaded twice.
  EXPECT_EQ(restarts.size(), 1u);
  EXPECT_EQ(common().skinTrialNum, 1);
}

TEST_F(LoseScreenTest, AFailedReviveShowsTheMessageAndChangesNothing) {
  auto& deaths = Record("ballDie");
  // Adverts are on but StartAdverts was not called, so the video fails.
  MyGamemanager::isOpenAd = true;
  Tap("UI_GameLose/Btn_VideoGet");
  EXPECT_EQ(ShownMessage(), "激励视频加载失败！");
  EXPECT_EQ(Stored().BallNum, 0);
  EXPECT_TRUE(deaths.empty());
  // The lose screen stays open over the HUD, so the player can try again or give up.
  EXPECT_EQ(OpenScreens(), (std::vector<std::string>{"UI_Game", "UI_GameLose"}));
}

}  // namespace
}  // namespace screen_flow
