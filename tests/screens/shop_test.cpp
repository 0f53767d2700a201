// DidUdiv's shop on the shipped layout and tables (balls.csv: 14 rows, row 1 a ball for
// 300 coins, row 3 by video, row 8 on the wheel, row 11 in a chest; skys.csv: 7 rows):
// browsing with its previews on the level, buying, video grants, selecting, returning.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screen_flow.h"
#include "screens/main/ui_main_ctrl.h"
#include "screens/shop/shop_browsing.h"
#include "screens/shop/ui_shop_ctrl.h"
#include "services/event/event_handler.h"
#include "services/screen_kit/ui_tips_ctrl.h"

namespace screen_flow {
namespace {

// Row counts of the shipped tables. The lock lists and the log lines expected below spell out the
// same sizes, so a table that gains a row needs those changed as well.
constexpr int kBallRows = 14;
constexpr int kSkyRows = 7;

TEST(ShopBrowsing, WrapsAroundAtBothEnds) {
  struct Case {
    int shown, rows, previous, next;
  };
  // A one-row table wraps onto itself. A row past the end, 9 of 7, steps back to 8, which is still
  // outside the table, while the next row is 0.
  for (const Case& c :
       {Case{0, 14, 13, 1}, Case{13, 14, 12, 0}, Case{5, 14, 4, 6}, Case{0, 1, 0, 0}, Case{9, 7, 8, 0}}) {
    EXPECT_EQ(PreviousRow(c.shown, c.rows), c.previous) << c.shown << " of " << c.rows;
    EXPECT_EQ(NextRow(c.shown, c.rows), c.next) << c.shown << " of " << c.rows;
  }
}

class ShopTest : public ScreenFlowTest {
 protected:
  // The first-run ownership the launch writes: row 0 of each table.
  void SetUp() override {
    // The base set-up resets the save manager, so ownership written before this call would be
    // lost.
    ScreenFlowTest::SetUp();
    // One entry is enough for a table of 14 rows: rows beyond the end of the list count as locked.
    // The setter changes the record in memory and does not write it to the store.
    saves().setBallLockArr("True");
    saves().setSkyBoxLockArr("True");
  }
  // The shop as the main screen opens it, started.
  UI_Shop_Ctrl* OpenShop() {
    // Opens a new main screen on every call, so a test that opens the shop twice first removes all
    // views.
    Show<UI_Main_Ctrl>("UI_Main");
    Frame();
    Tap("UI_Main/Btn_skin");
    Frame();
    return dynamic_cast<UI_Shop_Ctrl*>(screens().GetViewByName("UI_Shop"));
  }
  // A path that matches nothing also reads as not shown, so a mistyped name would pass an
  // EXPECT_FALSE.
  static bool Shown(const std::string& widget) { return Widget("UI_Shop/" + widget) != nullptr; }
  // Reads the interactable flag without checking that the widget is active, unlike Shown; a path
  // that matches nothing gives false.
  static bool Interactable(const std::string& widget) {
    auto info = rb::ui::FindWidget("UI_Shop/" + widget);
    return info && info->interactable;
  }
  // The widget must exist and carry an image, as neither is checked here.
  static std::string SpriteAt(const std::string& widget) {
    return rb::ui::FindWidget("UI_Shop/" + widget)->object->GetComponent<rb::Image>()->sprite;
  }
  // The tips sub-view the shop opened, or nullptr.
  static UI_Tips_Ctrl* Tips(UI_Shop_Ctrl* shop) {
    // The tips are a child of the shop, not a screen of their own, so they are looked up under its
    // transform.
    rb::Transform* tips = shop->transform().Find("UI_Tips");
    return tips ? tips->gameObject()->GetComponent<UI_Tips_Ctrl>() : nullptr;
  }
  static void TapTimes(const std::string& widget, int times) {
    for (int i = 0; i < times; ++i) Tap("UI_Shop/" + widget);
  }
  // For these keys the localization table holds sprite paths, not text, in the language the set-up
  // chose. value() throws for a key the table lacks.
  static std::string Label(const char* key) {
    return "UGUI/UI_Images/" + LocalizationMgr::Instance()->GetValueByKey(key).value();
  }
};

TEST_F(ShopTest, OpeningShowsTheBallTabWithTheBallInUseAndClearsTheBadge) {
  // Set beforehand so that the check below sees the shop clear it.
  common().isNewProperty = true;
  auto& balls = Record("updateBall");
  auto* shop = OpenShop();
  EXPECT_TRUE(Logged("UI_Shop_Ctrl_start"));
  EXPECT_FALSE(common().isNewProperty);
  EXPECT_TRUE(shop->isBall);
  ASSERT_FALSE(balls.empty());
  // The last event is the shop's; the main screen, opened first, can send ball updates of its own.
  EXPECT_TRUE(PayloadIs(balls.back(), "value_OpenBall"));
  EXPECT_EQ(SpriteAt("Btn_ball"), "UGUI/UI_Images/UI_Shop/SelectOn");
  EXPECT_EQ(SpriteAt("Btn_skyBox"), "UGUI/UI_Images/UI_Shop/SelectOff");
  EXPECT_TRUE(Shown("Btn_select"));
  // The ball in use is owned, so its select button is visible but cannot be pressed.
  EXPECT_FALSE(Interactable("Btn_select"));
  EXPECT_EQ(SpriteAt("Btn_select/Image"), Label("Shop/Btn_selectOn/Image"));
  EXPECT_TRUE(Shown("Root_isGet/YesGetTips"));
  EXPECT_FALSE(Shown("Root_isGet/NoGetTips"));
}

TEST_F(ShopTest, ASavedRowPastItsTableShowsRowZeroWithAWarningAndKeepsTheRecord) {
  // One index is above its table (14 + 5 = 19) and the other is below zero, so both ends of the
  // range are covered.
  saves().setBallIndex(kBallRows + 5);
  saves().setSkyboxIndex(-2);
  saves().SaveToLocal();
  auto* shop = OpenShop();
  EXPECT_EQ(shop->ballIndex, 0);
  EXPECT_EQ(shop->skyBoxIndex, 0);
  EXPECT_TRUE(Shown("Btn_select"));
  Tap("UI_Shop/Btn_skyBox");
  EXPECT_TRUE(Shown("Btn_select"));
  EXPECT_TRUE(Logged("UI_Shop: the saved ballIndex 19 is no row of its 14-row table; showing row 0"));
  EXPECT_TRUE(Logged("UI_Shop: the saved skyboxIndex -2 is no row of its 7-row table; showing row 0"));
  // Parses the stored text directly instead of loading it through a save manager as Stored() does,
  // to see exactly what was left in the store.
  const SaveData stored = SaveData::BeJson(rb::prefs::GetString("_SaveKey"));
  EXPECT_EQ(stored.ballIndex, kBallRows + 5);
  EXPECT_EQ(stored.skyboxIndex, -2);
}

TEST_F(ShopTest, TheCoinCountFollowsAGrantOpenedFromTheShop) {
  OpenShop();
  Tap("UI_Shop/Btn_addCoin");
  Frame();
  Tap("UI_AddCoin/Bg/Btn_videoGet");
  Run(2.5f);  // the flight lands, the coins are credited
  Tap("UI_AddCoin/Bg/Btn_close");
  Frame();
  // The label has to match the record, and the fixed 500 below makes sure the grant really
  // arrived, since two unchanged values would match as well.
  EXPECT_EQ(TextAt("UI_Shop/Root_Coin/CoinNum"), std::to_string(saves().Coin()));
  EXPECT_EQ(saves().Coin(), 500);
}

TEST_F(ShopTest, BrowsingWrapsAroundAndPreviewsEachRowInBothTabs) {
  struct Case {
    const char* tab;
    const char* event;
    int rows;
  };
  OpenShop();
  for (const Case& c : {Case{"Btn_ball", "updateBall", kBallRows}, Case{"Btn_skyBox", "updateSkyBox", kSkyRows}}) {
    Tap(std::string("UI_Shop/") + c.tab);
    // Recording starts after the tab is tapped, so the event that switching tabs sends is not
    // counted among the three previews.
    auto& previews = Record(c.event);
    Tap("UI_Shop/Btn_last");
    TapTimes("Btn_next", 2);
    ASSERT_EQ(previews.size(), 3u) << c.tab;
    // Starting from row 0, one step back gives the last row (13 for balls, 6 for skies), and two
    // steps forward give 0 and then 1.
    EXPECT_EQ(std::any_cast<int>(previews[0]), c.rows - 1) << c.tab;
    EXPECT_EQ(std::any_cast<int>(previews[1]), 0) << c.tab;
    EXPECT_EQ(std::any_cast<int>(previews[2]), 1) << c.tab;
  }
}

TEST_F(ShopTest, ATabButtonActsOnlyWhenItSwitchesTheTab) {
  auto& skies = Record("updateSkyBox");
  auto* shop = OpenShop();
  Tap("UI_Shop/Btn_ball");
  Tap("UI_Shop/Btn_skyBox");
  Tap("UI_Shop/Btn_skyBox");
  EXPECT_FALSE(shop->isBall);
  // Of the three taps just the middle one switches: the ball tab is already open at the first, and
  // the sky tab at the third. Recording began before the shop opened, so opening sends no sky
  // event either.
  ASSERT_EQ(skies.size(), 1u);
  EXPECT_TRUE(PayloadIs(skies[0], "value_OpenSky"));
  EXPECT_EQ(SpriteAt("Btn_ball"), "UGUI/UI_Images/UI_Shop/SelectOff");
  EXPECT_EQ(SpriteAt("Btn_skyBox"), "UGUI/UI_Images/UI_Shop/SelectOn");
}

TEST_F(ShopTest, ALockedRowShowsHowItIsObtained) {
  struct Case {
    int row;
    const char* shown;  // the one widget of the four
    std::string label;  // Text_turntable's sprite, when it is the one
  };
  OpenShop();
  const Case cases[] = {{1, "Btn_coinGet", ""},
                        {3, "Btn_videoGet", ""},
                        {8, "Text_turntable", Label("Shop/Text_turntable")},
                        {11, "Text_turntable", Label("Shop/Text_turntable_Box")}};
  int shown = 0;
  for (const Case& c : cases) {
    // Steps on from the row of the case before: 1, 2, 5 and 3 taps. The rows must be listed in
    // ascending order, as a negative count taps nothing.
    TapTimes("Btn_next", c.row - shown);
    shown = c.row;
    for (const char* widget : {"Btn_select", "Btn_coinGet", "Btn_videoGet", "Text_turntable"}) {
      EXPECT_EQ(Shown(widget), std::string(widget) == c.shown) << "row " << c.row << ": " << widget;
    }
    EXPECT_TRUE(Shown("Root_isGet/NoGetTips")) << c.row;
    EXPECT_FALSE(Shown("Root_isGet/YesGetTips")) << c.row;
    // The wheel row and the chest row share one widget and differ in its sprite alone, so the
    // sprite is what tells them apart.
    if (!c.label.empty()) {
      EXPECT_EQ(SpriteAt("Text_turntable"), c.label) << c.row;
    }
    if (c.row == 1) {
      EXPECT_EQ(TextAt("UI_Shop/Btn_coinGet/price"), "300");
    }
  }
}

TEST_F(ShopTest, BuyingWithEnoughCoinsOwnsAndUsesTheRowElseNothingChanges) {
  struct Case {
    int coins;
    bool bought;
  };
  // Row 1 costs 300: 299 is one coin short, and 300 is just enough and leaves 0.
  for (const Case& c : {Case{299, false}, Case{300, true}}) {
    saves().setCoin(c.coins);
    saves().setBallLockArr("True,False");
    saves().setBallIndex(0);
    // Stored() reads from the store, so the starting record has to be written there for the
    // refused purchase to be compared with it.
    saves().SaveToLocal();
    auto* shop = OpenShop();
    Tap("UI_Shop/Btn_next");
    Tap("UI_Shop/Btn_coinGet");
    ASSERT_NE(Tips(shop), nullptr) << c.coins;
    EXPECT_EQ(Tips(shop)->curType, c.bought ? UI_Tips_Ctrl::TipsEnum::yesGet : UI_Tips_Ctrl::TipsEnum::noCoin);
    const SaveData stored = Stored();
    EXPECT_EQ(stored.Coin, c.bought ? 0 : c.coins);
    EXPECT_EQ(stored.ballIndex, c.bought ? 1 : 0);
    // Buying fills the two-entry list up with False to all 14 rows before it is saved; a refused
    // purchase leaves the short list as it was.
    EXPECT_EQ(
        stored.ballLockArr,
        c.bought ? "True,True,False,False,False,False,False,False,False,False,False,False,False,False" : "True,False");
    EXPECT_EQ(TextAt("UI_Shop/Root_Coin/CoinNum"), std::to_string(c.bought ? 0 : c.coins));
    EXPECT_EQ(Shown("Btn_select"), c.bought);
    // False in both cases: a bought ball is already in use, and a ball that was not bought cannot
    // be selected.
    EXPECT_FALSE(Interactable("Btn_select"));
    screens().RemoveAllViews();
    Frame();
  }
}

TEST_F(ShopTest, AVideoGrantsASkyWithoutCoinsOrTips) {
  saves().setCoin(50);
  auto* shop = OpenShop();
  Tap("UI_Shop/Btn_skyBox");
  TapTimes("Btn_next", 2);  // Sky_Night, by video
  Tap("UI_Shop/Btn_videoGet");
  const SaveData stored = Stored();
  EXPECT_EQ(stored.skyboxIndex, 2);
  // Row 2 is granted while row 1, passed on the way, stays locked; the one-entry list grows to the
  // 7 sky rows.
  EXPECT_EQ(stored.skyBoxLockArr, "True,False,True,False,False,False,False");
  EXPECT_EQ(stored.Coin, 50);
  EXPECT_EQ(Tips(shop), nullptr);
  EXPECT_TRUE(Shown("Btn_select"));
  EXPECT_FALSE(Shown("Btn_videoGet"));
}

TEST_F(ShopTest, AFailedVideoShowsTheMessageAndChangesNothing) {
  auto* shop = OpenShop();
  TapTimes("Btn_next", 3);  // Ball_Watermelon, by video
  // Adverts on, but no advert service started: every video fails.
  MyGamemanager::isOpenAd = true;
  Tap("UI_Shop/Btn_videoGet");
  EXPECT_EQ(ShownMessage(), "激励视频加载失败！");
  EXPECT_FALSE(shop->ballLockList[3]);
  EXPECT_EQ(Stored().ballIndex, 0);
  // The set-up put "True" into the record in memory alone. That the store still has no list shows
  // that the failed video saved nothing.
  EXPECT_EQ(Stored().ballLockArr, std::nullopt);
  EXPECT_TRUE(Shown("Btn_videoGet"));
}

TEST_F(ShopTest, SelectingAnOwnedBallSavesItAndEndsASkinTrial) {
  // Three balls are owned and row 2 is in use, so one step back lands on row 1, which is owned but
  // not in use: the state in which the select button can be pressed.
  saves().setBallLockArr("True,True,True");
  saves().setBallIndex(2);
  common().isSkinTrial = true;
  OpenShop();
  Tap("UI_Shop/Btn_last");
  ASSERT_TRUE(Interactable("Btn_select"));
  EXPECT_EQ(SpriteAt("Btn_select/Image"), Label("Shop/Btn_selectOff/Image"));
  Tap("UI_Shop/Btn_select");
  EXPECT_FALSE(common().isSkinTrial);
  EXPECT_EQ(Stored().ballIndex, 1);
  EXPECT_FALSE(Interactable("Btn_select"));
  EXPECT_EQ(SpriteAt("Btn_select/Image"), Label("Shop/Btn_selectOn/Image"));
}

TEST_F(ShopTest, ReturningPutsTheSavedBallAndSkyBackAndShowsTheMainScreen) {
  // Saved sky 1 and saved ball 0 differ, so the payloads sent on return show that each kind gets
  // its own saved row back.
  saves().setSkyboxIndex(1);
  auto& balls = Record("updateBall");
  auto& skies = Record("updateSkyBox");
  OpenShop();
  TapTimes("Btn_next", 2);
  Tap("UI_Shop/Btn_skyBox");
  Tap("UI_Shop/Btn_next");
  // Drops the previews sent while browsing, which leaves just what the return button sends.
  balls.clear();
  skies.clear();
  Tap("UI_Shop/Btn_return");
  // Order matters here: the saved row is put back first, and the event that ends the preview
  // follows.
  ASSERT_EQ(balls.size(), 2u);
  EXPECT_EQ(std::any_cast<int>(balls[0]), 0);
  EXPECT_TRUE(PayloadIs(balls[1], "value_CloseBall"));
  ASSERT_EQ(skies.size(), 2u);
  EXPECT_EQ(std::any_cast<int>(skies[0]), 1);
  EXPECT_TRUE(PayloadIs(skies[1], "value_CloseSky"));
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
}

TEST_F(ShopTest, ReturningWithoutBrowsingOnlyEndsThePreviews) {
  auto& balls = Record("updateBall");
  auto& skies = Record("updateSkyBox");
  OpenShop();
  balls.clear();
  Tap("UI_Shop/Btn_return");
  // Nothing was browsed, so no row number is sent, just the end of the preview. The sky list is
  // not cleared before the return, so its single event also shows that opening the shop sent none.
  ASSERT_EQ(balls.size(), 1u);
  EXPECT_TRUE(PayloadIs(balls[0], "value_CloseBall"));
  ASSERT_EQ(skies.size(), 1u);
  EXPECT_TRUE(PayloadIs(skies[0], "value_CloseSky"));
}

}  // namespace
}  // namespace screen_flow
