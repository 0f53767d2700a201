// The shipped tables of all three modes: they load, and their rows fit the rules the
// screens rely on (one wheel ball, one wheel sky, one chest ball, every interface key).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config_test_support.h"
#include "platform/core/paths.h"
#include "services/config/config_records.h"

namespace {

// Points the content root at the repository's content for one test and restores it afterwards. The
// old root is captured when the fixture is constructed, which happens before SetUp replaces it.
class ContentTables : public testing::Test {
 protected:
  void SetUp() override { rb::paths::SetContentRoot(RepositoryContent()); }
  void TearDown() override { rb::paths::SetContentRoot(previous_); }

 private:
  std::string previous_ = rb::paths::ContentRoot();
};

template <class Row>
int CountUnlockType(const std::vector<std::shared_ptr<const Row>>& rows, int type) {
  // The cast turns the signed count of std::count_if into the int that callers add up and compare.
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const auto& r) { return r->unlock_type == type; }));
}

template <class Row>
void ExpectUniqueIdsAndNames(const std::vector<std::shared_ptr<const Row>>& rows) {
  std::set<int> ids;
  std::set<std::string> names;
  for (const auto& row : rows) {
    // insert returns false in second when the value is already present. EXPECT does not stop the
    // loop, so one run reports all the repeated ids and names of a table, each with its value.
    EXPECT_TRUE(ids.insert(row->id).second) << "id " << row->id;
    EXPECT_TRUE(names.insert(row->name).second) << "name " << row->name;
  }
}

// The first row is owned from the first start; coin-priced rows cost something.
template <class Row>
void ExpectShopPrices(const std::vector<std::shared_ptr<const Row>>& rows) {
  // Guards the access to rows[0] below. A failed ASSERT leaves this helper only; the calling test
  // goes on with its next check.
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0]->unlock_type, 0);
  // Starts at 1 because row 0 also has type 0 but is owned without buying, so its price is left
  // unchecked.
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i]->unlock_type == 0) {
      EXPECT_GT(rows[i]->unlock_price, 0) << rows[i]->name;
    }
  }
}

// Eight sectors, one ball, one sky, the rest coins.
template <class Sector>
void ExpectWheel(const std::vector<std::shared_ptr<const Sector>>& sectors) {
  // Stops the helper when the count is off. Eight sectors with one ball and one sky leave six for
  // coins.
  ASSERT_EQ(sectors.size(), 8u);
  std::set<int> ids;
  int ball = 0, sky = 0;
  for (const auto& s : sectors) {
    EXPECT_TRUE(ids.insert(s->id).second);
    // Type 1 is a ball and type 2 a sky. Any other type is treated as coins and must give a
    // positive amount, so a mistyped awardType with a positive awardNum is noticed through the
    // ball and sky totals, if it replaced one of them.
    if (s->awardType == 1) {
      ++ball;
    } else if (s->awardType == 2) {
      ++sky;
    } else {
      EXPECT_GT(s->awardNum, 0) << s->name;
    }
  }
  EXPECT_EQ(ball, 1);
  EXPECT_EQ(sky, 1);
}

// Checks a language table against the keys a mode needs. Keys must be unique, and the three
// language columns must be filled in every row, including rows whose key is not in the list. The
// key check runs one way: a needed key that is absent fails, while an extra key in the table
// passes.
template <class Language>
void ExpectKeys(const std::vector<std::shared_ptr<const Language>>& rows, const std::vector<std::string>& keys) {
  std::set<std::string> present;
  for (const auto& row : rows) {
    EXPECT_TRUE(present.insert(row->key).second) << row->key;
    EXPECT_FALSE(row->ChineseSimplified.empty() || row->ChineseTraditional.empty() || row->English.empty())
        << row->key;
  }
  for (const auto& key : keys) EXPECT_TRUE(present.count(key)) << "missing " << key;
}

// Used for DidUdiv and Tessel alike. Keys are compared as exact text, so the mix of slashes and
// underscores and the letter case must match the table.
const std::vector<std::string> kAllScreenKeys = {
    "AddCoin/Image", "AddCoin/Btn_videoGet/Tips", "GameLose/Root_Tips/Image", "GameLose/Image",
    "GameLose/Btn_VideoGet/Image", "GameLose/Btn_Close/Image", "GameWin/Root_Tips/Image",
    "GameWin/Btn_VideoGet/Image", "GameWin/Btn_Close/Image", "Game/Root_CurLevel", "Loading/Logo",
    "Loading/Slider/Image", "Main_Root_CurLevel", "Main_lottery_Tips", "Main_skin_Tips", "Main_Root_Tips",
    "OpenBox/TipsRoot/tips", "OpenBox/bigAwardTips", "OpenBox/Btn_VideoGet", "OpenBox/Btn_close/Image",
    "Pause/Bg/Image", "Pause/Btn_returnMain/Tips", "Pause/Btn_continueGame/Tips", "Set/Text_Music",
    "Set/Text_Sound", "Set/Text_Haptic", "Set/SettingTips", "Shop/Btn_videoGet/Video", "Shop/Btn_selectOn/Image",
    "Shop/Btn_selectOff/Image", "Shop/Text_turntable_Box", "Shop/Text_turntable", "Shop/Btn_ball/Image",
    "Shop/Btn_skyBox/Image", "Shop/Root_isGet/NoGetTips", "Shop/Root_isGet/YesGetTips", "Shop/Btn_return/tips",
    "Shop/Btn_select/Image", "Shop/Btn_coinGet/tips", "Shop/Root_GetTips/NoGetTips",
    "Shop/Root_GetTips/YesGetTips", "SkinTrial/Title", "SkinTrial/Btn_purchaseSkin", "SkinTrial/Btn_skinTrial",
    "Tips/eatKey", "Tips/eatCoin", "Tips/eatResetBall", "Tips/shop_yesGet", "Tips/shop_noGet", "Turntable/Title",
    "Turntable/Btn_start/Tips", "Turntable/Btn_close/Image"};

// VozedOvud has no wheel, chest or skin-trial screen, and its own main, shop, pause
// and result layouts.
const std::vector<std::string> kVozedOvudScreenKeys = {
    "Main_Root_CurLevel", "Main_skin_Tips", "Main_Root_Tips", "Shop/Btn_return/tips", "Shop/Btn_select/Image",
    "Shop/Btn_coinGet/tips", "Shop/Root_GetTips/NoGetTips", "Shop/Root_GetTips/YesGetTips", "AddCoin/Image",
    "AddCoin/Btn_videoGet/Tips", "Game/Root_CurLevel", "Pause/Bg/Image", "Pause/Btn_returnMain/Tips",
    "Set/Text_Music", "Set/Text_Sound", "Set/Text_Haptic", "Set/SettingTips", "GameWin/Root_Tips/Image",
    "GameWin/Btn_VideoGet/Image", "GameWin/Btn_Close/Image", "GameLose/Root_Tips/Image",
    "GameLose/Btn_VideoGet/Image", "GameLose/Btn_Close/Image", "Tips/eatKey", "Tips/eatCoin", "Tips/eatResetBall",
    "Tips/shop_yesGet", "Tips/shop_noGet", "Loading/Logo", "Loading/Slider/Image"};

TEST_F(ContentTables, DidUdivCatalogueOffersEveryWayToUnlock) {
  const auto ballRows = GameConfigDataBase::GetConfigDatas<balls>();
  const auto skyRows = GameConfigDataBase::GetConfigDatas<skys>();
  // The sizes are lower bounds, so rows can be added without touching the test, while the wheel
  // and chest counts further down are exact.
  EXPECT_GE(ballRows.size(), 12u);
  EXPECT_GE(skyRows.size(), 6u);
  ExpectUniqueIdsAndNames(ballRows);
  ExpectUniqueIdsAndNames(skyRows);
  ExpectShopPrices(ballRows);
  ExpectShopPrices(skyRows);
  // Type 0 is priced in coins by ExpectShopPrices; this asks for at least one ball of type 1 as
  // well.
  EXPECT_GE(CountUnlockType(ballRows, 1), 1);
  // The wheel and the chest hand out only the last row of their type: one each.
  EXPECT_EQ(CountUnlockType(ballRows, 2), 1);
  // A second row of type 3 would fail here even though the table itself loads, since one of the
  // two could not be handed out.
  EXPECT_EQ(CountUnlockType(ballRows, 3), 1);
  EXPECT_EQ(CountUnlockType(skyRows, 2), 1);
  // The 1 stands for the single type 2 sky checked above. Types 0, 1 and 2 must therefore add up
  // to the whole table: with 6 skies, 5 have to be type 0 or 1, and a sky of type 3 would leave
  // the sum one short.
  EXPECT_EQ(CountUnlockType(skyRows, 0) + CountUnlockType(skyRows, 1) + 1, static_cast<int>(skyRows.size()))
      << "chests never give sky boxes";
  ExpectWheel(GameConfigDataBase::GetConfigDatas<Turntable>());
  ExpectKeys(GameConfigDataBase::GetConfigDatas<LanguageConfig>(), kAllScreenKeys);
}

// Applies the DidUdiv rules to the Tessel tables with one difference: the ball types must add up
// without type 3. With 12 balls, one is type 2 and the other 11 are type 0 or 1.
TEST_F(ContentTables, TesselCatalogueHasNoChestBall) {
  const auto ballRows = GameConfigDataBase_Tessel::GetConfigDatas<balls_Tessel>();
  const auto skyRows = GameConfigDataBase_Tessel::GetConfigDatas<skys_Tessel>();
  EXPECT_GE(ballRows.size(), 12u);
  EXPECT_GE(skyRows.size(), 6u);
  ExpectUniqueIdsAndNames(ballRows);
  ExpectUniqueIdsAndNames(skyRows);
  ExpectShopPrices(ballRows);
  EXPECT_GE(CountUnlockType(ballRows, 1), 1);
  EXPECT_EQ(CountUnlockType(ballRows, 2), 1);
  // Tessel chests hold coins only, so a chest ball could never be won.
  EXPECT_EQ(CountUnlockType(ballRows, 0) + CountUnlockType(ballRows, 1) + 1, static_cast<int>(ballRows.size()));
  // One wheel sky is required because the wheel checked below has one sky sector to fill.
  EXPECT_EQ(CountUnlockType(skyRows, 2), 1);
  ExpectWheel(GameConfigDataBase_Tessel::GetConfigDatas<Turntable_Tessel>());
  ExpectKeys(GameConfigDataBase_Tessel::GetConfigDatas<LanguageConfig_Tessel>(), kAllScreenKeys);
}

TEST_F(ContentTables, VozedOvudSellsEveryBallForCoins) {
  const auto ballRows = GameConfigDataBase_Water::GetConfigDatas<balls_Water>();
  const auto skyRows = GameConfigDataBase_Water::GetConfigDatas<skys_Water>();
  // This mode has lower minimums than the other two: 8 balls and a single sky.
  EXPECT_GE(ballRows.size(), 8u);
  EXPECT_GE(skyRows.size(), 1u);
  ExpectUniqueIdsAndNames(ballRows);
  ExpectUniqueIdsAndNames(skyRows);
  // The VozedOvud shop sells type 1 for coins and nothing else; row 0 is owned at start.
  for (size_t i = 1; i < ballRows.size(); ++i) {
    // ExpectShopPrices is not used here because it checks prices on type 0 rows, while this mode
    // puts its coin price on type 1. It would pass over these rows without looking at their price.
    EXPECT_EQ(ballRows[i]->unlock_type, 1) << ballRows[i]->name;
    EXPECT_GT(ballRows[i]->unlock_price, 0) << ballRows[i]->name;
  }
  // Takes the shorter key list, so the table is not required to hold wheel, chest or skin-trial
  // texts.
  ExpectKeys(GameConfigDataBase_Water::GetConfigDatas<LanguageConfig_Water>(), kVozedOvudScreenKeys);
}

}  // namespace
