/*
 * Runs the launch procedure's entry step directly, without the scene or the procedure manager, and
 * checks the language it picks and the lock strings it stores. Each test prepares the device
 * settings or the save record, reads the record into GameLocalMgr, enters the procedure, and then
 * compares the managers or the stored text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "frame/launch/procedure_launch.h"
#include "launch_test_support.h"
#include "services/config/config_records.h"
#include "services/localization/language_type.h"
#include "services/localization/localization_mgr.h"

namespace launch_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The procedure runs outside a state machine, hence the null argument.
void EnterLaunch() {
  Procedure_Launch launch;
  launch.OnEnter(nullptr);
}

// `owned` followed by "False" entries up to one per table row.
std::string PaddedTo(size_t rows, std::string owned) {
  // Entries are commas plus one: "True" counts as 1, so three rows give "True,False,False". A
  // string that already has enough entries comes back unchanged.
  for (size_t entries = std::count(owned.begin(), owned.end(), ',') + 1; entries < rows; ++entries) {
    owned += ",False";
  }
  return owned;
}

class LaunchLanguageTest : public LaunchTest,
                           public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(LaunchLanguageTest, FollowsTheDeviceLanguage) {
  rb::settings::Set("language", GetParam().first);
  GameLocalMgr::Instance().GetFromLocal();
  EnterLaunch();
  EXPECT_EQ(static_cast<int>(LocalizationMgr::Instance()->Language()), GetParam().second);
}

// Both plain and simplified Chinese give 7 and traditional gives 8; the other devices listed, the
// unknown one included, give 13.
INSTANTIATE_TEST_SUITE_P(DeviceLanguages, LaunchLanguageTest,
                         ::testing::Values(std::pair{"ChineseSimplified", 7}, std::pair{"Chinese", 7},
                                           std::pair{"ChineseTraditional", 8}, std::pair{"English", 13},
                                           std::pair{"Japanese", 13}, std::pair{"French", 13},
                                           std::pair{"Unknown", 13}));

class LaunchLockStringsTest : public LaunchTest {
 protected:
  size_t ballRows = GameConfigDataBase::GetConfigDatas<balls>().size();
  size_t skyRows = GameConfigDataBase::GetConfigDatas<skys>().size();
};

TEST_F(LaunchLockStringsTest, AFirstRunOwnsTheFirstBallAndSkyBoxAndTheNextRunRewritesNothing) {
  // The next test stores three ball entries, so padding them shows only if the table has more than
  // three rows.
  ASSERT_GT(ballRows, 3u);
  GameLocalMgr::Instance().GetFromLocal();
  EnterLaunch();
  // The quotes on both sides make the match exact; without the closing one, a longer list would
  // pass too.
  EXPECT_THAT(StoredRecord(), HasSubstr("\"ballLockArr\":\"" + PaddedTo(ballRows, "True") + "\""));
  EXPECT_THAT(StoredRecord(), HasSubstr("\"skyBoxLockArr\":\"" + PaddedTo(skyRows, "True") + "\""));

  // Reads the completed record back, so this second entry finds both strings present.
  GameLocalMgr::Instance().GetFromLocal();
  GameLocalMgr::Instance().setCoin(99);  // in memory only: a save would store it
  EnterLaunch();
  EXPECT_THAT(StoredRecord(), Not(HasSubstr("\"Coin\":99")));
}

TEST_F(LaunchLockStringsTest, ARecordMissingOnlyTheSkyBoxStringKeepsTheBoughtBalls) {
  // Three ball entries and no sky box entry: the first must be kept and padded, the second built
  // from nothing.
  SettingMgr::Instance()->SetString(GameLocalMgr::saveKey(),
                                    R"({"DateVersions":1,"OutLevel":3,"ballLockArr":"True,False,True"})");
  GameLocalMgr::Instance().GetFromLocal();
  EnterLaunch();
  EXPECT_EQ(GameLocalMgr::Instance().ballLockArr(), PaddedTo(ballRows, "True,False,True"));
  EXPECT_EQ(GameLocalMgr::Instance().skyBoxLockArr(), PaddedTo(skyRows, "True"));
  EXPECT_THAT(StoredRecord(), HasSubstr("\"ballLockArr\":\"" + PaddedTo(ballRows, "True,False,True") + "\""));
}

}  // namespace
}  // namespace launch_test
