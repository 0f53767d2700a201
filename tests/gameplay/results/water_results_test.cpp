// VozedOvud's win and lose screens on the shipped layouts: 50 coins, doubled by a
// video, flown to the counter; a revive refills six spare balls; giving up returns to
// the main screen, which reloads the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/results/ui_game_lose_ctrl.h"
#include "gameplay/results/ui_game_win_ctrl.h"
#include "platform/ui/button.h"
#include "screens/main/ui_main_ctrl.h"
#include "screens/water_screen_flow.h"

namespace screen_flow {
namespace {

// Longer than any coin flight (at most 2 s).
constexpr float kFlightSeconds = 2.2f;

class WaterWinTest : public WaterScreenFlowTest {
 protected:
  void SetUp() override {
    WaterScreenFlowTest::SetUp();
    waterSaves().setOutLevel(4);
    waterSaves().setCoin(30);  // picked up on the track
    waterSaves().SaveToLocal();
  }
};

TEST_F(WaterWinTest, PaysFiftyOrAHundredWithAVideo) {
  struct Case {
    const char* button;
    bool adverts;
    int award;
  };
  for (const Case& c : {Case{"Btn_Close", false, 50}, Case{"Btn_VideoGet", false, 100}, Case{"Btn_VideoGet", true, 100}}) {
    TearDown();
    SetUp();
    if (c.adverts) StartAdverts();
    ShowWater<UI_GameWin_Ctrl_Water>("UI_GameWin");
    Frame();
    EXPECT_TRUE(Logged("UI_GameWin_Ctrl_Water_start"));
    EXPECT_EQ(TextAt("UI_GameWin/Root_Tips/Text_getCoin"), "x50");
    EXPECT_EQ(TextAt("UI_GameWin/Root_Coin/CoinNum"), "30");
    if (c.adverts) {
      // The native advert the win screen shows lies over it until the player closes it.
      Widget(std::string("UI_GameWin/") + c.button)->GetComponent<rb::Button>()->onClick.Invoke();
    } else {
      Tap(std::string("UI_GameWin/") + c.button);
    }
    EXPECT_EQ(TextAt("UI_GameWin/Root_Tips/Text_getCoin"), "x" + std::to_string(c.award)) << c.button;
    EXPECT_EQ(StoredWater().OutLevel, 5) << c.button;
    EXPECT_EQ(StoredWater().Coin, 30) << "credited when the coins land";
    Run(kFlightSeconds);
    EXPECT_EQ(StoredWater().Coin, 30 + c.award) << c.button << (c.adverts ? " with adverts" : "");
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  }
}

class WaterLoseTest : public WaterScreenFlowTest {
 protected:
  void SetUp() override {
    WaterScreenFlowTest::SetUp();
    waterSaves().setBallNum(1);
    ShowWater<UI_ctrl_Water>("UI_Game");
    ShowWater<UI_GameLose_Ctrl_Water>("UI_GameLose");
    Frame();
  }
};

TEST_F(WaterLoseTest, OpensWithTheLevelsCoins) {
  EXPECT_TRUE(Logged("UI_GameLose_Ctrl_Water_Start"));
  EXPECT_EQ(TextAt("UI_GameLose/Root_Tips/Text_getCoin"), "x50");
}

TEST_F(WaterLoseTest, ReviveRefillsSixSpareBallsAndRespawnsTheBall) {
  auto& deaths = Record("ballDie");
  Tap("UI_GameLose/Btn_VideoGet");
  EXPECT_EQ(StoredWater().BallNum, 6);
  EXPECT_EQ(deaths.size(), 1u);
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Game"});
}

TEST_F(WaterLoseTest, GiveUpOpensTheMainScreenWhichReloadsTheLevelOnce) {
  auto& restarts = Record("gameRestarte");
  Tap("UI_GameLose/Btn_Close");
  EXPECT_TRUE(restarts.empty());
  Frame();
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  EXPECT_EQ(restarts.size(), 1u);
  EXPECT_EQ(waterCommon().skinTrialNum, 1);
}

}  // namespace
}  // namespace screen_flow
