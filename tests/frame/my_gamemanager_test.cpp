/*
 * Checks how MyGamemanager::SetSwitch turns a switch name and a text value into a new value of a
 * static member, and whether it reports the text as accepted. One test walks a table, and each row
 * starts from the same restored values, so the number expected after a refusal is simply the
 * restored one. Because the members are static and outlive a test, the fixture also restores them
 * on the way out.
 */
#include <gtest/gtest.h>

#include "base/my_gamemanager.h"

namespace {

// Puts every switch back to its process-start value around each test.
class SetSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override { Restore(); }
  void TearDown() override { Restore(); }
  static void Restore() {
    MyGamemanager::curGame = CurGame::MarshDasher;
    MyGamemanager::isOpenAd = true;
    MyGamemanager::isTest_ClearGameData = false;
    MyGamemanager::language = MyLanguage::Chinese;
    MyGamemanager::testRunPlatform = TestRunPlatform::Android;
    MyGamemanager::curGameMode = CurGameMode::DidUdiv;
  }
};

struct SwitchCase {
  const char* name;
  const char* value;
  bool accepted;
  // A captureless reader returning int lets one table cover bool and enum members alike.
  int (*read)();
  int expected;  // the member afterwards, as a number
};

int CurGameNow() { return static_cast<int>(MyGamemanager::curGame); }
int CurGameModeNow() { return static_cast<int>(MyGamemanager::curGameMode); }
int LanguageNow() { return static_cast<int>(MyGamemanager::language); }
int PlatformNow() { return static_cast<int>(MyGamemanager::testRunPlatform); }
int OpenAdNow() { return MyGamemanager::isOpenAd; }
int ClearDataNow() { return MyGamemanager::isTest_ClearGameData; }

// Bool text ignores case ("False", "TRUE"), but enum names and switch names do not ("fennling" and
// "isopenad" are refused). Enums also take their number, within range and without a leading space.
// A refused row must leave the member alone: curGameMode "-1" still reads 1, the restored DidUdiv.
const SwitchCase kCases[] = {
    {"isOpenAd", "false", true, OpenAdNow, 0},
    {"isOpenAd", "False", true, OpenAdNow, 0},
    {"isOpenAd", "0", true, OpenAdNow, 0},
    {"isTest_ClearGameData", "TRUE", true, ClearDataNow, 1},
    {"isTest_ClearGameData", "1", true, ClearDataNow, 1},
    {"isOpenAd", "no", false, OpenAdNow, 1},
    {"isOpenAd", "", false, OpenAdNow, 1},
    {"isOpenAd", "2", false, OpenAdNow, 1},
    {"curGame", "Fennling", true, CurGameNow, 1},
    {"curGame", "1", true, CurGameNow, 1},
    {"curGame", "fennling", false, CurGameNow, 0},
    {"curGame", "2", false, CurGameNow, 0},
    {"curGame", " 1", false, CurGameNow, 0},
    {"curGameMode", "Tessel", true, CurGameModeNow, 2},
    {"curGameMode", "0", true, CurGameModeNow, 0},
    {"curGameMode", "-1", false, CurGameModeNow, 1},
    {"language", "English", true, LanguageNow, 1},
    {"testRunPlatform", "NUll", true, PlatformNow, 2},
    {"testRunPlatform", "WeChatSmallGame", true, PlatformNow, 1},
    {"isopenad", "false", false, OpenAdNow, 1},
    {"noSuchSwitch", "1", false, OpenAdNow, 1},
};

TEST_F(SetSwitchTest, ParsesByTheMembersType) {
  for (const SwitchCase& c : kCases) {
    // SetUp runs once for the whole table, so each row needs its own reset: without it, isOpenAd
    // would still be 0 from the "0" row when the "no" row expects 1.
    Restore();
    EXPECT_EQ(MyGamemanager::SetSwitch(c.name, c.value), c.accepted) << c.name << "=" << c.value;
    EXPECT_EQ(c.read(), c.expected) << c.name << "=" << c.value;
  }
}

}  // namespace
