// The key chests and the big chest of DidUdiv on the shipped layouts, driven by taps:
// the chest prize draw, batches of three chests with their coin count-up, the key
// video, the chest-prize ball and the big chest's show.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <set>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screen_flow.h"
#include "screens/open_box/chest_rewards.h"
#include "screens/open_box/ui_big_box_ctrl.h"
#include "screens/open_box/ui_open_box_ctrl.h"
#include "services/save/lock_flags.h"

namespace screen_flow {
namespace {

// A chest shakes for 0.5 s, then its reward grows for 0.5 s.
constexpr float kRevealSeconds = 1.1f;
// Five count-up steps of 0.2 s.
constexpr float kCountUpSeconds = 1.1f;
// Also the index of this ball's flag in the saved lock list, so it must stay below the 14 entries
// that OwnPrizeBall writes.
constexpr int kPrizeRow = 11;  // Ball_Dragon, the shipped table's chest ball

// Where several rows have type 3 the later one wins: {0, 3, 1, 3, 2} has them at 1 and 3 and gives
// 3. Row 0 is a valid answer, so a table without such a row gives nullopt, not 0.
TEST(ChestPrizeDraw, TheChestBallIsTheLastRowOfUnlockTypeThree) {
  struct Row {
    int unlock_type;
  };
  auto table = [](std::initializer_list<int> types) {
    std::vector<std::shared_ptr<Row>> rows;
    for (int type : types) rows.push_back(std::make_shared<Row>(Row{type}));
    return rows;
  };
  EXPECT_EQ(ChestPrizeRow(table({0, 3, 1, 3, 2})), 3u);
  EXPECT_EQ(ChestPrizeRow(table({3, 0})), 0u);
  EXPECT_EQ(ChestPrizeRow(table({0, 1, 2})), std::nullopt);
}

// With 3000 rolls there are 27000 coin amounts without the ball and 24000 with it, so an amount or
// chest that never turns up points to the draw and not to bad luck.
TEST(ChestPrizeDraw, CoinsRunFromTenToTwoHundredNinetyAndOneChestMayHoldTheBall) {
  for (bool withBall : {false, true}) {
    std::set<int> amounts, prizeChests;
    for (int roll = 0; roll < 3000; ++roll) {
      const ChestRewards rewards = RollChests(withBall);
      for (int chest = 0; chest < kChests; ++chest) {
        // The ball's chest must hold 0 coins. It is kept out of the amounts, or the smallest would
        // be 0 and not 10.
        if (chest == rewards.prizeChest) {
          EXPECT_EQ(rewards.coins[chest], 0);
          continue;
        }
        ASSERT_EQ(rewards.coins[chest] % 10, 0) << rewards.coins[chest];
        amounts.insert(rewards.coins[chest]);
      }
      prizeChests.insert(rewards.prizeChest);
    }
    // Together with the divisibility check and the bounds 10 and 290, 29 distinct values mean that
    // every multiple of ten in between was drawn.
    EXPECT_EQ(amounts.size(), 29u) << "with ball " << withBall;
    EXPECT_EQ(*amounts.begin(), 10);
    EXPECT_EQ(*amounts.rbegin(), 290);
    // Comparing whole sets proves two things: each of the nine chests can hold the ball, and no
    // roll that should hide it leaves it out.
    const std::set<int> expected = withBall ? std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} : std::set<int>{kNoPrizeChest};
    EXPECT_EQ(prizeChests, expected);
  }
}

class OpenBoxTest : public ScreenFlowTest {
 protected:
  // The ball starts owned, so all nine chests hold coins and a batch can be summed without meeting
  // the prize. Saving comes last, because Stored() reads the store and not the live record.
  void SetUp() override {
    ScreenFlowTest::SetUp();
    saves().setCoin(100);
    saves().setKey(3);
    OwnPrizeBall(true);
    saves().SaveToLocal();
  }
  // Replaces the whole ownership list with row 0 and, if asked, the chest ball. It changes the
  // live record only; a caller that needs it in the store must save.
  static void OwnPrizeBall(bool owned) {
    std::vector<bool> flags(14, false);
    flags[0] = true;
    flags[kPrizeRow] = owned;
    saves().setBallLockArr(WriteLockFlags(flags));
  }
  // The frame after Show lets the screen start before a test reads its awards or taps a chest.
  UI_OpenBox_Ctrl* Open() {
    box_ = Show<UI_OpenBox_Ctrl>("UI_OpenBox");
    Frame();
    return box_;
  }
  // Each tap takes two frames, so chests tapped in a row start their reveals 0.04 s apart.
  static void TapChest(int chest) { Tap("UI_OpenBox/BoxBg/Root_box/Box" + std::to_string(chest)); }
  // Opens the chests, waits for the reveals and the count-up; returns their coins.
  int OpenBatch(std::initializer_list<int> chests) {
    // Meant for a batch that uses up the keys: the wait starts after the last tap and covers its
    // reveal and then the five count-up steps.
    for (int chest : chests) TapChest(chest);
    Run(kRevealSeconds + kCountUpSeconds);
    return std::accumulate(chests.begin(), chests.end(), 0, [this](int sum, int c) { return sum + box_->awardArr[c]; });
  }
  // Widget gives null for an inactive object too, so this is what the player sees: the video
  // button first, then the close button.
  static std::vector<bool> Buttons() {
    return {Widget("UI_OpenBox/Btn_VideoGet") != nullptr, Widget("UI_OpenBox/Btn_close") != nullptr};
  }
  static std::string AmountText(int chest) {
    return TextAt("UI_OpenBox/BoxBg/Root_award/Award" + std::to_string(chest) + "/Coin/num");
  }

  // Owned by the scene: it is valid from Open until the screen is removed, so awards must be read
  // before closing.
  UI_OpenBox_Ctrl* box_ = nullptr;
};

TEST_F(OpenBoxTest, ThreeKeysOpenThreeChestsAndTheCountUpCreditsTheirSum) {
  Open();
  EXPECT_EQ(TextAt("UI_OpenBox/Root_Coin/CoinNum"), "100");
  EXPECT_EQ(Buttons(), (std::vector<bool>{false, false}));
  // The amounts are already written under the closed chests, so what a chest will pay is fixed
  // before it is tapped.
  for (int chest = 0; chest < kChests; ++chest) EXPECT_EQ(AmountText(chest), std::to_string(box_->awardArr[chest]));

  for (int chest : {0, 4, 8}) TapChest(chest);
  // Keys are spent at the press, not when the reveal ends.
  EXPECT_EQ(saves().Key(), 0);
  // A fourth press while the batch is being revealed changes nothing.
  TapChest(1);
  EXPECT_EQ(saves().Key(), 0);
  EXPECT_FALSE(box_->boxArr[1]);
  const int sum = box_->awardArr[0] + box_->awardArr[4] + box_->awardArr[8];
  // The batch total is known as soon as the third chest is pressed, but the stored balance stays
  // at 100 until the count-up.
  EXPECT_EQ(box_->outCoin, sum);
  EXPECT_EQ(Stored().Coin, 100);

  Run(kRevealSeconds);
  // The count-up shows the old balance plus a fifth of the batch more at each step.
  std::vector<std::string> shown;
  // Samples every frame but keeps only changes, so the list holds each balance once, in order. The
  // expected list has no "100", so the first step must show by the first sampled frame.
  for (float t = 0; t < kCountUpSeconds; t += kFrame) {
    Frame();
    const std::string now = TextAt("UI_OpenBox/Root_Coin/CoinNum");
    if (shown.empty() || shown.back() != now) shown.push_back(now);
  }
  std::vector<std::string> expected;
  // For a batch of 370 the steps are 174, 248, 322, 396 and 470. Sums are multiples of ten, so
  // dividing by five loses nothing and the last step is the full credit.
  for (int step = 1; step <= 5; ++step) expected.push_back(std::to_string(100 + sum * step / 5));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(Stored().Coin, 100 + sum);
  EXPECT_EQ(Stored().Key, 0);
  EXPECT_EQ(Buttons(), (std::vector<bool>{true, true}));
  // The closed chests rest until the video brings keys.
  EXPECT_FALSE(box_->Root_box->GetChild(1)->gameObject()->GetComponent<rb::Button>()->interactable);
}

TEST_F(OpenBoxTest, TheVideoGivesThreeKeysForOneMoreBatchThenOnlyCloseIsOffered) {
  Open();
  const int first = OpenBatch({0, 1, 2});
  Tap("UI_OpenBox/Btn_VideoGet");
  // The fixture has adverts off, so the press grants the keys at once and stores them.
  EXPECT_EQ(Stored().Key, 3);
  EXPECT_EQ(Buttons(), (std::vector<bool>{false, false}));
  for (int chest : {3, 4, 5}) TapChest(chest);
  // Waits for the reveals only, which leaves the count-up unfinished when the close button is
  // pressed.
  Run(kRevealSeconds);
  EXPECT_EQ(Buttons(), (std::vector<bool>{false, true}));
  // Read before closing, since the screen and its awards go away with the tap.
  const int second = box_->awardArr[3] + box_->awardArr[4] + box_->awardArr[5];
  // Closing while the last batch still counts up keeps its coins.
  Tap("UI_OpenBox/Btn_close");
  EXPECT_EQ(Stored().Coin, 100 + first + second);
  EXPECT_EQ(Stored().Key, 0);
  Frame();
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_GameWin"});
}

TEST_F(OpenBoxTest, AFailedVideoLeavesKeysAndChoiceAsTheyWere) {
  Open();
  OpenBatch({0, 1, 2});
  // Adverts are on but StartAdverts was not called, so no advert service runs and the video fails.
  MyGamemanager::isOpenAd = true;
  Tap("UI_OpenBox/Btn_VideoGet");
  EXPECT_EQ(ShownMessage(), "激励视频加载失败！");
  EXPECT_EQ(Stored().Key, 0);
  // Both buttons stay, so the player can try the video again or leave.
  EXPECT_EQ(Buttons(), (std::vector<bool>{true, true}));
}

TEST_F(OpenBoxTest, WhileTheChestBallIsLockedOneChestHoldsItAndOpeningItGrantsItAtOnce) {
  for (bool owned : {true, false}) {
    OwnPrizeBall(owned);
    // Cleared on each pass so that a true value at the end can only come from opening the prize
    // chest.
    common().isNewProperty = false;
    auto* box = Open();
    const int coinChests = static_cast<int>(std::ranges::count_if(box->awardArr, [](int coins) { return coins > 0; }));
    if (owned) {
      EXPECT_EQ(box->awardballIndex, kNoPrizeChest);
      EXPECT_EQ(coinChests, 9);
      // The draw is made when the screen opens, so the locked case needs a new screen.
      screens().RemoveAllViews();
      Frame();
      continue;
    }
    // Must stop here on failure, as the index is used below to build paths and to tap.
    ASSERT_GE(box->awardballIndex, 0);
    EXPECT_EQ(coinChests, 8);
    EXPECT_TRUE(Logged("当前还没获得，宝箱下标--" + std::to_string(box->awardballIndex)));
    EXPECT_EQ(Widget("UI_OpenBox/BoxBg/Root_award/Award" + std::to_string(box->awardballIndex) + "/Coin"), nullptr);
    TapChest(box->awardballIndex);
    // Checked right after the tap, without running the reveal: the ball is already stored and one
    // key of three is spent.
    EXPECT_TRUE(ReadLockFlags(Stored().ballLockArr, 14)[kPrizeRow]);
    EXPECT_EQ(Stored().Key, 2);
    EXPECT_TRUE(common().isNewProperty);
    // Winning the ball does not put it in use; the player still has ball 0.
    EXPECT_EQ(saves().ballIndex(), 0);
  }
}

TEST_F(OpenBoxTest, AmountsOfTwoHundredOrMoreTurnRedOnceTheirChestIsOpen) {
  Open();
  // Overwrites the drawn amounts around the limit: 200 is the first red one, 190 the highest plain
  // one. Chest 2 holds 290 but stays closed, so a high amount alone must not turn it red.
  box_->awardArr[0] = 200;
  box_->awardArr[1] = 190;
  box_->awardArr[2] = 290;
  auto color = [this](int chest) {
    return box_->Root_award->GetChild(chest)->Find("Coin/num")->gameObject()->GetComponent<rb::Text>()->color;
  };
  const rb::Color red(1, 0, 0, 1), plain = color(0);
  // If the layout's own colour were red, the checks below would prove nothing.
  ASSERT_NE(plain, red);
  TapChest(0);
  TapChest(1);
  // Only two chests are opened, so the colour must not wait for a full batch.
  Run(kRevealSeconds);
  EXPECT_EQ(color(0), red);
  EXPECT_EQ(color(1), plain);
  EXPECT_EQ(color(2), plain);  // still closed
}

class BigBoxTest : public ScreenFlowTest {
 protected:
  UI_BigBox_Ctrl* Open() {
    auto* box = Show<UI_BigBox_Ctrl>("UI_BigBox");
    Frame();
    return box;
  }
};

TEST_F(BigBoxTest, FillsByTwentyThenFiftyPerPressAndOpensFullWithAFlightThatCreditsNothing) {
  saves().setCoin(40);
  saves().setKey(2);
  saves().SaveToLocal();
  auto* box = Open();
  EXPECT_EQ(TextAt("UI_BigBox/Root_Coin/CoinNum"), "40");
  // Two keys light the first two icons, so child 1 is on and child 2 is off.
  EXPECT_EQ(box->Root_Key->GetChild(1)->gameObject()->GetComponent<rb::Image>()->sprite,
            "UGUI/UI_Images/Public/icon_key_on");
  EXPECT_EQ(box->Root_Key->GetChild(2)->gameObject()->GetComponent<rb::Image>()->sprite,
            "UGUI/UI_Images/Public/icon_key_off");
  // Opening the screen already adds 20, without a press, and 0.6 s is enough for the fill to
  // settle.
  Run(0.6f);
  EXPECT_EQ(TextAt("UI_BigBox/BoxRoot/Text_Value"), "20%");
  EXPECT_FLOAT_EQ(box->MaskRoot->fillAmount(), 0.2f);

  Tap("UI_BigBox/Btn_VideoGet");
  Run(0.6f);
  EXPECT_EQ(TextAt("UI_BigBox/BoxRoot/Text_Value"), "70%");
  Tap("UI_BigBox/Btn_VideoGet");
  // The second press adds 50 to 70 and passes 100, so the box is full: both buttons and the
  // percentage go away before the shake.
  Run(0.6f);
  EXPECT_EQ(Widget("UI_BigBox/Btn_VideoGet"), nullptr);
  EXPECT_EQ(Widget("UI_BigBox/Btn_Close"), nullptr);
  EXPECT_EQ(Widget("UI_BigBox/BoxRoot/Text_Value"), nullptr);

  Run(2.0f);  // the shake
  EXPECT_EQ(Widget("UI_BigBox/BoxRoot"), nullptr);
  EXPECT_NE(Widget("UI_BigBox/Root_GetAward"), nullptr);
  // The coin flight is a screen of its own that lies above the big chest while the award shows.
  EXPECT_EQ(OpenScreens(), (std::vector<std::string>{"UI_BigBox", "UI_CoinTween"}));
  Run(2.2f);  // the flight
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  // The flight is only for show: the balance stays at 40. The stored fill is back at 0, so the
  // next visit starts an empty box.
  EXPECT_EQ(Stored().Coin, 40);
  EXPECT_EQ(Stored().BigBoxValue, 0);
}

TEST_F(BigBoxTest, CloseGoesBackToTheMainScreen) {
  Open();
  Tap("UI_BigBox/Btn_Close");
  Frame();
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
}

}  // namespace
}  // namespace screen_flow
