// DidUdiv's skin trial: which ball it offers, and the offer opened by the main screen
// on the shipped layout and ball table, with only row 4 (Ball_Tennis, 700 coins) left
// to buy with coins: the bar, buying, the one-run trial and the coin video.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "screen_flow.h"
#include "screens/main/ui_main_ctrl.h"
#include "screens/skin_trial/trial_ball_draw.h"
#include "screens/skin_trial/ui_skin_trial_ctrl.h"
#include "services/config/config_records.h"
#include "services/screen_kit/ui_tips_ctrl.h"

namespace screen_flow {
namespace {

BallTable<DidUdivMode> TableOfUnlockTypes(const std::vector<int>& unlockTypes) {
  BallTable<DidUdivMode> table;
  for (int type : unlockTypes) {
    auto row = std::make_shared<balls>();
    row->unlock_type = type;
    table.push_back(row);
  }
  return table;
}

// Draws 600 times per case and compares the rows that came up with the expected ones. The map
// keeps its keys sorted, so offers has to be written in ascending order too.
TEST(TrialBallDraw, DrawsEveryLockedCoinPricedBallAndNothingElse) {
  struct Case {
    std::vector<int> unlockTypes;
    std::vector<bool> owned;
    std::vector<int> offers;
  };
  // unlock_type 0 marks a ball sold for coins. In the first case rows 0, 1, 3 and 6 have it; 0 and
  // 3 are owned, which leaves 1 and 6. In the third the one such row is owned, and in the last
  // both are, so nothing may be drawn.
  const Case cases[] = {
      {{0, 0, 1, 0, 2, 3, 0}, {true, false, false, true, false, false, false}, {1, 6}},
      {{0, 1, 2, 3, 0}, {false, false, false, false, true}, {0}},
      {{0, 1, 2, 3, 7}, {true, false, false, false, false}, {}},
      {{0, 0}, {true, true}, {}},
  };
  // With two offers a row is expected about 300 times and must pass 180; a single offer comes up
  // 600 times against a floor of 480.
  constexpr int kDraws = 600;
  for (const Case& c : cases) {
    const auto table = TableOfUnlockTypes(c.unlockTypes);
    std::map<int, int> drawn;
    for (int i = 0; i < kDraws; ++i) {
      if (auto row = DrawTrialBall<DidUdivMode>(table, c.owned)) ++drawn[*row];
    }
    std::vector<int> rows;
    for (auto [row, times] : drawn) {
      rows.push_back(row);
      // Uniform: each of n offers about kDraws / n times (a 10-sigma margin).
      EXPECT_GT(times, kDraws / static_cast<int>(c.offers.size()) - 120) << "row " << row;
    }
    EXPECT_EQ(rows, c.offers);
  }
}

class SkinTrialTest : public ScreenFlowTest {
 protected:
  static constexpr int kOffered = 4;
  static constexpr int kPrice = 700;
  // One flag per row, from row 0. Rows 3, 4, 6, 8, 10 and 11 are locked, but row 4 is the one of
  // them priced in coins, so the random draw has a single possible result and the tests can name
  // it.
  static inline const std::string kLocks =
      "True,True,True,False,False,True,False,True,False,True,False,False,True,True";

  // The main screen offers the trial on its start; the trial starts a frame later.
  UI_SkinTrial_Ctrl* Offer(int coins) {
    saves().setCoin(coins);
    saves().setBallLockArr(kLocks);
    // Puts the starting state in the store, so that Stored() has these values to return even when
    // the screen goes on to save nothing, as after a refused purchase.
    saves().SaveToLocal();
    // The count at its limit is what makes the main screen offer the trial, so it has to be set
    // before the show; making the offer puts it back to 0.
    common().skinTrialNum = common().skinTrialParameter;
    Show<UI_Main_Ctrl>("UI_Main");
    Frame();
    Frame();
    return dynamic_cast<UI_SkinTrial_Ctrl*>(screens().GetViewByName("UI_SkinTrial"));
  }
  static std::string Bar() { return TextAt("UI_SkinTrial/Slider_progress/TextBar"); }
};

TEST_F(SkinTrialTest, TheBarShowsCoinsAgainstThePriceAndACoinVideoAddsAThousand) {
  auto& properties = Record("updateProperty");
  auto* trial = Offer(0);
  ASSERT_NE(trial, nullptr);
  EXPECT_EQ(common().skinTrialNum, 0);
  EXPECT_EQ(trial->ballIndex, kOffered);
  EXPECT_EQ(trial->BallIcon->sprite, "UGUI/UI_Images/Icon_Ball/Ball_Tennis");
  Run(0.6f);
  EXPECT_EQ(Bar(), "0/700");
  EXPECT_EQ(trial->Slider_progress->value(), 0);

  Tap("UI_SkinTrial/Btn_addCoin");
  // A text is kept when it differs from the last one kept. The count-up moves in steps of 200, so
  // 0 to 1000 gives six entries, and the final balance adds no seventh.
  std::vector<std::string> shown;
  for (float t = 0; t < 3; t += kFrame) {
    Frame();
    if (shown.empty() || shown.back() != Bar()) shown.push_back(Bar());
  }
  // The count-up, then the credited balance (the same figure).
  EXPECT_EQ(shown, (std::vector<std::string>{"0/700", "200/700", "400/700", "600/700", "800/700", "1000/700"}));
  EXPECT_EQ(trial->Slider_progress->value(), 1);
  EXPECT_EQ(Stored().Coin, 1000);
  EXPECT_EQ(properties.size(), 1u);
  EXPECT_EQ(OpenScreens(), (std::vector<std::string>{"UI_Main", "UI_SkinTrial"}));
}

TEST_F(SkinTrialTest, TheBallTurnsOneDegreeAFrame) {
  auto* trial = Offer(0);
  rb::Transform& icon = trial->BallIcon->transform();
  const float before = icon.localEulerAngles().z;
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_NEAR(icon.localEulerAngles().z - before, 10, 0.01);
}

TEST_F(SkinTrialTest, BuyingWithEnoughCoinsOwnsAndUsesTheBallElseNothingChanges) {
  struct Case {
    int coins;
    bool bought;
  };
  // find returns the first pair of locked neighbours, rows 3 and 4, and 11 is the length of that
  // text. Rewriting it as False,True flips row 4 alone.
  std::string boughtLocks = kLocks;
  boughtLocks.replace(boughtLocks.find("False,False"), 11, "False,True");
  for (const Case& c : {Case{kPrice - 1, false}, Case{kPrice, true}}) {
    auto& ballsShown = Record("updateBall");
    auto* trial = Offer(c.coins);
    Tap("UI_SkinTrial/Btn_purchaseSkin");
    const SaveData stored = Stored();
    EXPECT_EQ(stored.Coin, c.bought ? 0 : c.coins);
    EXPECT_EQ(stored.ballIndex, c.bought ? kOffered : 0);
    EXPECT_EQ(stored.ballLockArr, c.bought ? boughtLocks : kLocks);
    EXPECT_EQ(ballsShown.empty(), !c.bought);
    if (c.bought) {
      EXPECT_EQ(std::any_cast<int>(ballsShown.back()), kOffered);
      EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
    } else {
      rb::Transform* tips = trial->transform().Find("UI_Tips");
      ASSERT_NE(tips, nullptr);
      EXPECT_EQ(tips->gameObject()->GetComponent<UI_Tips_Ctrl>()->curType, UI_Tips_Ctrl::TipsEnum::noCoin);
    }
    EXPECT_FALSE(common().isSkinTrial);
    screens().RemoveAllViews();
    Frame();
  }
}

TEST_F(SkinTrialTest, TryingUsesTheBallForTheNextRunAndSavesNothing) {
  auto& ballsShown = Record("updateBall");
  Offer(0);
  Tap("UI_SkinTrial/Btn_skinTrial");
  EXPECT_TRUE(common().isSkinTrial);
  // The trial ball is held in the shared state, apart from the saved index and locks, which is why
  // the record below still has ball 0 in use and row 4 locked.
  EXPECT_EQ(common().curSkinTrialIndex, kOffered);
  ASSERT_EQ(ballsShown.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(ballsShown[0]), kOffered);
  EXPECT_EQ(Stored().ballLockArr, kLocks);
  EXPECT_EQ(Stored().ballIndex, 0);
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
}

TEST_F(SkinTrialTest, AFailedVideoShowsTheMessageAndChangesNothing) {
  for (const char* button : {"UI_SkinTrial/Btn_skinTrial", "UI_SkinTrial/Btn_addCoin"}) {
    auto& ballsShown = Record("updateBall");
    Offer(0);
    // Adverts on, but no advert service started: every video fails.
    MyGamemanager::isOpenAd = true;
    Tap(button);
    Run(2.5f);
    EXPECT_EQ(ShownMessage(), "激励视频加载失败！") << button;
    EXPECT_FALSE(common().isSkinTrial) << button;
    EXPECT_TRUE(ballsShown.empty()) << button;
    EXPECT_EQ(Stored().Coin, 0) << button;
    EXPECT_EQ(Bar(), "0/700") << button;
    EXPECT_EQ(OpenScreens(), (std::vector<std::string>{"UI_Main", "UI_SkinTrial"})) << button;
    // The switch is static and would carry into later tests. The checks above are EXPECTs, which
    // do not return on failure, so this line is reached either way.
    MyGamemanager::isOpenAd = false;
    screens().RemoveAllViews();
    Frame();
  }
}

TEST_F(SkinTrialTest, WithNothingToOfferTheScreenClosesItself) {
  // kLocks with row 4 owned as well. Five rows are still locked, but none of them is sold for
  // coins, so the draw comes back empty.
  saves().setBallLockArr("True,True,True,False,True,True,False,True,False,True,False,False,True,True");
  Show<UI_Main_Ctrl>("UI_Main");
  Frame();
  Show<UI_SkinTrial_Ctrl>("UI_SkinTrial");
  Frame();
  Frame();
  EXPECT_TRUE(Logged("UI_SkinTrial: every coin-priced ball is owned; closing"));
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
}

}  // namespace
}  // namespace screen_flow
