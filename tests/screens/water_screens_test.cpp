// VozedOvud's main screen, shop, coin grant and settings on the shipped layouts and
// tables (balls_Water.csv: 10 rows, row 0 free, rows 1-9 for coins from 200): a tap
// starts a level, the wheel and the trial stay out, the shop sells only the rows
// priced in coins, a video pays 500, and a switch reaches the store at once.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "screens/coins/ui_add_coin_ctrl.h"
#include "screens/main/ui_main_ctrl.h"
#include "screens/settings_screen/ui_set_ctrl.h"
#include "screens/shop/ui_shop_ctrl.h"
#include "water_screen_flow.h"

namespace screen_flow {
namespace {

// Longer than any coin flight (at most 2 s).
constexpr float kFlightSeconds = 2.2f;

class WaterMainTest : public WaterScreenFlowTest {
 protected:
  void OpenMain() {
    ShowWater<UI_Main_Ctrl_Water>("UI_Main");
    Frame();
  }
};

TEST_F(WaterMainTest, OpensWithFiveTilesNoWheelAndReloadsTheLevel) {
  waterSaves().setOutLevel(7);
  waterSaves().setCoin(120);
  auto& restarts = Record("gameRestarte");
  auto& balls = Record("updateBall");
  OpenMain();
  EXPECT_TRUE(Logged("UI_Main_Ctrl_Water_Start"));
  EXPECT_EQ(TextAt("UI_Main/Root_Coin/CoinNum"), "120");
  // Tiles run on from the saved level: with 7 stored, tile 0 reads 7 and tile 4 reads 11.
  for (int tile = 0; tile < 5; ++tile) {
    EXPECT_EQ(TextAt("UI_Main/Root_LevelTips/Tile" + std::to_string(tile) + "/num"), std::to_string(7 + tile));
  }
  EXPECT_EQ(Widget("UI_Main/Btn_lottery"), nullptr);
  EXPECT_EQ(restarts.size(), 1u);
  ASSERT_EQ(balls.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(balls[0]), 0);
  EXPECT_TRUE(waterCommon().isIdle);
}

TEST_F(WaterMainTest, OffersNoSkinTrialHoweverManyLevelsEnded) {
  waterSaves().setBallLockArr("True,False,False,False,False,False,False,False,False,False");
  // The count is high and nine coin-priced balls are locked, so a trial would have something to
  // offer; that none opens is down to this main screen.
  waterCommon().skinTrialNum = 9;
  auto& balls = Record("updateBall");
  OpenMain();
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  EXPECT_EQ(balls.size(), 1u);
}

TEST_F(WaterMainTest, APressOrATapOutsideTheWidgetsStartsTheLevelAndOneOnAButtonDoesNot) {
  OpenMain();
  auto& starts = Record("addLevelReset");
  Tap("UI_Main/Btn_Set");
  EXPECT_TRUE(starts.empty());
  // The settings have to be closed first, or the press outside the widgets would fall on an open
  // dialog.
  Tap("UI_Set/Image_Bg/Btn_close");
  // A tap: one frame pressed is enough.
  Frame(MouseAt({540, 1000}, true));
  EXPECT_EQ(starts.size(), 1u);
  EXPECT_TRUE(Logged("开始游戏----Water"));
  // On a phone a touch that only began is the tap.
  Frame(FingerAt({540, 1000}, rb::TouchPhase::Began));
  EXPECT_EQ(starts.size(), 2u);
}

class WaterShopTest : public WaterScreenFlowTest {
 protected:
  void SetUp() override {
    WaterScreenFlowTest::SetUp();
    // Row 0 owned and the other nine locked; set after the base SetUp, which loads the record and
    // would replace it.
    waterSaves().setBallLockArr("True,False,False,False,False,False,False,False,False,False");
  }
  UI_Shop_Ctrl_Water* OpenShop() {
    ShowWater<UI_Main_Ctrl_Water>("UI_Main");
    Frame();
    Tap("UI_Main/Btn_skin");
    Frame();
    return dynamic_cast<UI_Shop_Ctrl_Water*>(waterScreens().GetViewByName("UI_Shop"));
  }
  static bool Shown(const std::string& widget) { return Widget("UI_Shop/" + widget) != nullptr; }
};

TEST_F(WaterShopTest, OnlyRowsPricedInCoinsShowABuyButtonAndTheBallInUseShowsNone) {
  struct Case {
    const char* locks;
    int savedBall;
    int shownRow;  // reached by "Btn_next" from the saved ball
    bool select, buy;
    const char* price;
  };
  // The locks give rows 0 and 1, and a fixed tail locks the other eight. The first case shows the
  // ball in use, so neither button; the third shows an owned ball not in use, so select. In the
  // last, ball 1 is in use and nine steps lead round to row 0.
  for (const Case& c : {Case{"True,False", 0, 0, false, false, ""}, Case{"True,False", 0, 1, false, true, "200"},
                        Case{"True,True", 0, 1, true, false, ""},
                        // Row 0 is unlock_type 0: not for sale, even locked.
                        Case{"False,True", 1, 0, false, false, ""}}) {
    // The cases share one test, so each gets a fresh fixture by hand. The first TearDown closes
    // the framework's own SetUp, and the framework's TearDown closes the last SetUp, which keeps
    // the calls paired.
    TearDown();
    SetUp();
    waterSaves().setBallLockArr(std::string(c.locks) + ",False,False,False,False,False,False,False,False");
    waterSaves().setBallIndex(c.savedBall);
    OpenShop();
    for (int row = c.savedBall; row != c.shownRow; row = (row + 1) % 10) Tap("UI_Shop/Btn_next");
    EXPECT_EQ(Shown("Btn_select"), c.select) << c.locks << " row " << c.shownRow;
    EXPECT_EQ(Shown("Btn_coinGet"), c.buy) << c.locks << " row " << c.shownRow;
    // The price sits inside the buy button, so it is read where that button is shown.
    if (c.buy) {
      EXPECT_EQ(TextAt("UI_Shop/Btn_coinGet/price"), c.price);
    }
  }
}

TEST_F(WaterShopTest, BuyingWithThePriceOwnsTheBallAndPutsItInUse) {
  waterSaves().setCoin(200);
  OpenShop();
  Tap("UI_Shop/Btn_next");
  Tap("UI_Shop/Btn_coinGet");
  // Read from the store with the shop still open, so the purchase has to be saved at once: 200
  // less 200 coins, ball 1 in use, and the flag of row 1 alone changed.
  const auto stored = StoredWater();
  EXPECT_EQ(stored.Coin, 0);
  EXPECT_EQ(stored.ballIndex, 1);
  EXPECT_EQ(stored.ballLockArr, "True,True,False,False,False,False,False,False,False,False");
  EXPECT_EQ(TextAt("UI_Shop/Root_Coin/CoinNum"), "0");
  EXPECT_FALSE(Shown("Btn_coinGet"));
  EXPECT_FALSE(Shown("Btn_select"));
  EXPECT_NE(Widget("UI_Shop/Root_GetTips/BuyYes"), nullptr);
  EXPECT_EQ(Widget("UI_Shop/Root_GetTips/CoinNo"), nullptr);
  // The tip closes by itself; 1.1 seconds is enough for it to be gone.
  Run(1.1f);
  EXPECT_EQ(Widget("UI_Shop/Root_GetTips"), nullptr);
}

TEST_F(WaterShopTest, OneCoinTooFewShowsCoinNoAndChangesNothing) {
  waterSaves().setCoin(199);
  // Stores the 199 coins beforehand. A refused purchase need not save anything, and without this
  // StoredWater would have no such balance to read.
  waterSaves().SaveToLocal();
  OpenShop();
  Tap("UI_Shop/Btn_next");
  Tap("UI_Shop/Btn_coinGet");
  EXPECT_EQ(StoredWater().Coin, 199);
  EXPECT_EQ(StoredWater().ballIndex, 0);
  EXPECT_NE(Widget("UI_Shop/Root_GetTips/CoinNo"), nullptr);
  EXPECT_TRUE(Shown("Btn_coinGet"));
}

TEST_F(WaterShopTest, ReturningPutsTheBallInUseBackAndEndsThePreview) {
  OpenShop();
  auto& balls = Record("updateBall");
  Tap("UI_Shop/Btn_next");
  Tap("UI_Shop/Btn_return");
  // Three events in order: the preview of row 1, then the ball in use as an int, then the end of
  // the preview as a string. any_cast throws on another payload type, so the types are part of
  // what is checked.
  ASSERT_EQ(balls.size(), 3u);
  EXPECT_EQ(std::any_cast<int>(balls[1]), 0);
  EXPECT_EQ(std::any_cast<std::string>(balls[2]), "value_CloseBall");
  Frame();
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
}

TEST_F(WaterMainTest, TheCoinGrantPaysFiveHundredPerVideoAndSendsNoBanner) {
  waterSaves().setCoin(30);
  OpenMain();
  Tap("UI_Main/Root_Coin/Btn_addCoin");
  Frame();
  EXPECT_EQ(TextAt("UI_AddCoin/Bg/GetCoinText"), "x500");
  Tap("UI_AddCoin/Bg/Btn_videoGet");
  Run(kFlightSeconds);
  EXPECT_EQ(StoredWater().Coin, 530);
  EXPECT_EQ(TextAt("UI_AddCoin/Root_Coin/CoinNum"), "530");
  // Recording starts after the payout, so the one event counted is the one sent on closing, after
  // which the main screen reads 30 + 500.
  auto& properties = Record("updateProperty");
  auto& banners = Record("updateBanner");
  Tap("UI_AddCoin/Bg/Btn_close");
  Frame();
  EXPECT_EQ(properties.size(), 1u);
  EXPECT_TRUE(banners.empty());
  EXPECT_EQ(TextAt("UI_Main/Root_Coin/CoinNum"), "530");
}

class WaterSettingsTest : public WaterScreenFlowTest {
 protected:
  void OpenSettings() {
    ShowWater<UI_Main_Ctrl_Water>("UI_Main");
    Frame();
    Tap("UI_Main/Btn_Set");
    Frame();
  }
  // The switch's look: its knob right on the ON background, or left on the OFF one.
  static void ExpectSwitch(const std::string& button, bool on) {
    // An ASSERT in a helper returns from the helper and not from the test, so it prevents the null
    // use below while the calling test runs on.
    rb::GameObject* widget = Widget(button);
    ASSERT_NE(widget, nullptr) << button;
    EXPECT_EQ(widget->GetComponent<rb::Image>()->sprite,
              on ? "VozedOvud/UGUI/UI_Images/UI_Set/SwitchBg_ON" : "VozedOvud/UGUI/UI_Images/UI_Set/SwitchBg_OFF")
        << button;
    // Turned into a Vec2 to leave z out of the comparison.
    EXPECT_EQ(rb::Vec2(widget->transform().Find("state")->localPosition()), rb::Vec2(on ? 70 : -70, 0)) << button;
  }
};

TEST_F(WaterSettingsTest, MusicOffIsStoredAtOnceAndMutesTheMusic) {
  OpenSettings();
  EXPECT_FALSE(Logged("UI_Set_Ctrl_Start_1"));
  Tap("UI_Set/Image_Bg/Btn_music");
  // StoredWater reads through a new save manager, so this holds only if the tap itself wrote the
  // record; the settings are still open.
  EXPECT_FALSE(StoredWater().isMusic);
  EXPECT_TRUE(SoundMgr_Water::Instance()->musicChannel()->mute());
  ExpectSwitch("UI_Set/Image_Bg/Btn_music", false);
  ExpectSwitch("UI_Set/Image_Bg/Btn_sound", true);
  Tap("UI_Set/Image_Bg/Btn_music");
  EXPECT_TRUE(StoredWater().isMusic);
  ExpectSwitch("UI_Set/Image_Bg/Btn_music", true);
}

TEST_F(WaterSettingsTest, OpeningDrawsTheRecordAndClosingSendsNoBanner) {
  // Shake off and music left on give the two switches different looks, so drawing both the same
  // way would fail.
  waterSaves().setIsShake(false);
  OpenSettings();
  ExpectSwitch("UI_Set/Image_Bg/Btn_haptic", false);
  ExpectSwitch("UI_Set/Image_Bg/Btn_music", true);
  auto& banners = Record("updateBanner");
  Tap("UI_Set/Image_Bg/Btn_close");
  Frame();
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  EXPECT_TRUE(banners.empty());
}

// With adverts on, every VozedOvud screen shows its banner at Home and never hides
// it first.
TEST_F(WaterMainTest, EveryScreenShowsItsBannerAtHomeWithoutHidingIt) {
  for (const char* screen : {"UI_Main", "UI_Game", "UI_Pause", "UI_GameWin", "UI_GameLose", "UI_Shop", "UI_AddCoin", "UI_Set"}) {
    TearDown();
    SetUp();
    StartAdverts();
    // Drops what starting up has logged, so the lines found belong to the screen shown next.
    logs.clear();
    waterScreens().ShowUIView(screen);
    Frame();
    EXPECT_TRUE(Logged("[NxCommon]:展示Banner广告 #location=1")) << screen;
    EXPECT_FALSE(Logged("[NxCommon]:隐藏Banner广告")) << screen;
  }
}

// On a screen narrower than 1080 units the dialogs shrink by width / 1080; at 1080
// they keep their layout size.
TEST_F(WaterMainTest, DialogsShrinkToNarrowScreens) {
  struct Case {
    const char* screen;
    const char* panel;
  };
  for (float width : {720.0f, 1080.0f}) {
    for (const Case& c : {Case{"UI_Pause", "Bg"}, Case{"UI_Set", "Image_Bg"}, Case{"UI_AddCoin", "Bg"},
                          Case{"UI_GameWin", "Root_Tips"}, Case{"UI_GameLose", "Root_Tips"}}) {
      TearDown();
      SetUp();
      // The width has to be in place before the dialog opens. Its 864 units give 864 / 1080 = 0.8;
      // at the larger width the factor stops at 1.
      rb::Input::SetScreenSize({width, 1600});  // 864 units wide at 720 pixels
      waterScreens().ShowUIView(c.screen);
      Frame();
      const float a = width < 1080 ? 0.8f : 1.0f;
      const rb::Vec3 scale = Widget(std::string(c.screen) + "/" + c.panel)->transform().localScale();
      EXPECT_NEAR(scale.x, a, 1e-4f) << c.screen << " at " << width;
      EXPECT_NEAR(scale.y, a, 1e-4f) << c.screen << " at " << width;
    }
  }
}

}  // namespace
}  // namespace screen_flow
