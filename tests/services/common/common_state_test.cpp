/*
 * Checks that the three shared state objects are separate instances, each with its own flags,
 * level limit and configuration tables. The fixture points the content root at the repository's
 * content and drops all three singletons around each test, so no values carry over.
 */
#include <gtest/gtest.h>

#include "platform/core/paths.h"
#include "services/common/common.h"
#include "services/common/common_tessel.h"
#include "services/common/common_water.h"
#include "services/config/config_test_support.h"

namespace {

class SharedGameState : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root changes before the instances are dropped, so whatever is created next finds the
    // repository's content.
    rb::paths::SetContentRoot(RepositoryContent());
    Forget();
  }
  void TearDown() override {
    Forget();
    rb::paths::SetContentRoot(previous_);
  }
  static void Forget() {
    Singleton<Common>::ResetForTests();
    Singleton<Common_Water>::ResetForTests();
    Singleton<Common_Tessel>::ResetForTests();
  }

 private:
  // Read when the fixture is constructed, before SetUp changes the root, so TearDown can put the
  // old one back.
  std::string previous_ = rb::paths::ContentRoot();
};

TEST_F(SharedGameState, EachModeKeepsItsOwnValuesAndTables) {
  Common_Water& water = Common_Water::Instance();
  water.isGame = true;
  water.skinTrialNum = 3;
  // Set on the plain Common instance; the tessel object must still read false below.
  Common::Instance().isNewProperty = true;

  Common_Tessel& tessel = Common_Tessel::Instance();
  EXPECT_FALSE(tessel.isGame);
  EXPECT_EQ(tessel.skinTrialNum, 0);
  EXPECT_FALSE(tessel.isNewProperty);
  EXPECT_EQ(&Common_Water::Instance(), &water);
  EXPECT_TRUE(Common_Water::Instance().isGame);

  EXPECT_EQ(Common::Instance().maxLevelNum, 50);
  EXPECT_EQ(water.maxLevelNum, 20);
  EXPECT_EQ(tessel.maxLevelNum, 50);
  EXPECT_EQ(water.bollConfig, GameConfigDataBase_Water::GetConfigDatas<balls_Water>());
  EXPECT_EQ(water.skyConfig, GameConfigDataBase_Water::GetConfigDatas<skys_Water>());
  EXPECT_EQ(tessel.ballConfig, GameConfigDataBase_Tessel::GetConfigDatas<balls_Tessel>());
  EXPECT_EQ(tessel.skyConfig, GameConfigDataBase_Tessel::GetConfigDatas<skys_Tessel>());
  // Two empty tables would also compare equal, so these checks make sure that something was
  // loaded.
  EXPECT_FALSE(water.bollConfig.empty());
  EXPECT_FALSE(tessel.skyConfig.empty());
}

}  // namespace
