// The test switch that empties the store before a launch, on a store that can and one
// that cannot be written.
#include <gtest/gtest.h>

#include "base/my_gamemanager.h"
#include "frame/launch/clear_game_data.h"
#include "platform/prefs/failing_disk.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/store_test_support.h"

namespace {

class ClearGameDataTest : public ::testing::Test {
 protected:
  ClearGameDataTest() { rb::prefs::SetString("left_over", "x"); }
  ~ClearGameDataTest() override {
    MyGamemanager::isTest_ClearGameData = false;
    rb::prefs::Close();  // before the disk goes
  }
  rb::test::TempDataDir dir_;
  rb::test::FailingDisk disk_;
};

TEST_F(ClearGameDataTest, TheSwitchEmptiesTheStoreAndLeavesItAloneWhenOff) {
  ClearGameDataIfTestAsks();
  EXPECT_TRUE(rb::prefs::HasKey("left_over"));
  MyGamemanager::isTest_ClearGameData = true;
  ClearGameDataIfTestAsks();
  EXPECT_FALSE(rb::prefs::HasKey("left_over"));
}

TEST_F(ClearGameDataTest, AStoreThatCannotBeWrittenKeepsItsDataAndTheLaunchGoesOn) {
  rb::prefs::Close();
  disk_.readOnly = true;
  MyGamemanager::isTest_ClearGameData = true;
  rb::test::LogCapture log;
  EXPECT_NO_THROW(ClearGameDataIfTestAsks());
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(log.errors()[0].starts_with("isTest_ClearGameData: the store cannot be cleared (")) << log.errors()[0];
  EXPECT_EQ(rb::prefs::GetString("left_over"), "x");
}

}  // namespace
