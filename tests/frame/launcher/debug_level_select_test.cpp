/*
 * Covers the debug panel that sets a mode's level by hand. A test turns the switch on, opens the
 * launcher, types into the field and presses the real button, then checks the record, the level
 * label and the logged problems.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "launcher_test_support.h"

namespace launcher_test {
namespace {

using ::testing::HasSubstr;

// Input that is not an int logs an error; a negative number is dropped without one. Both leave the
// level at 5.
struct TypedCase {
  const char* typed;
  int outLevel;  // after the press; the record starts at 5
  bool error;
};

class DebugLevelSelectTest : public LauncherTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(DebugLevelSelectTest, SetsTheTypedLevelOrLeavesTheRecord) {
  MyGamemanager::isShowSelectLevelBtn = true;
  // Stored before the screen opens, so every case starts from a known record.
  StoreOutLevel<GameLocalMgr>(5);
  My_UI_Main* screen = Open("UI_Launcher_Dasher");
  ASSERT_NE(screen, nullptr);
  screen->selectLevel_DidUdiv_text->setText(GetParam().typed);
  Press(screen, "SelectLevel/Row_DidUdiv/Btn_Sure");

  // Reads the record again, so the check sees what the press saved and not just a value in memory.
  GameLocalMgr::Instance().GetFromLocal();
  EXPECT_EQ(GameLocalMgr::Instance().OutLevel(), GetParam().outLevel);
  EXPECT_EQ(screen->didUdivLevelTex->text, std::to_string(GetParam().outLevel) + "/100");
  if (GetParam().error) {
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], HasSubstr("Btn_Sure_SelectDidUdivLevel"));
  } else {
    EXPECT_TRUE(problems.empty());
  }
}

// Spaces around a number are accepted, trailing letters are not, and 99999999999 does not fit a
// 32-bit int.
INSTANTIATE_TEST_SUITE_P(Typed, DebugLevelSelectTest,
                         ::testing::Values(TypedCase{"42", 42, false}, TypedCase{" 7 ", 7, false},
                                           TypedCase{"-1", 5, false}, TypedCase{"abc", 5, true},
                                           TypedCase{"12x", 5, true}, TypedCase{"", 5, true},
                                           TypedCase{"99999999999", 5, true}));

TEST_F(LauncherTest, TheToggleShowsAndHidesTheDebugPanel) {
  MyGamemanager::isShowSelectLevelBtn = true;
  My_UI_Main* screen = Open("UI_Launcher_Dasher");
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->selectLevelUI->activeSelf());
  // The label names what the next press does: "收起" (collapse) while the panel is shown, "展开"
  // (expand) while it is hidden.
  EXPECT_EQ(screen->btn_ControlSelectLevel_Text->text, "收起");
  Press(screen, "Btn_ControlSelectLevelUI");
  EXPECT_FALSE(screen->selectLevelUI->activeSelf());
  EXPECT_EQ(screen->btn_ControlSelectLevel_Text->text, "展开");
  Press(screen, "Btn_ControlSelectLevelUI");
  EXPECT_TRUE(screen->selectLevelUI->activeSelf());
}

// Relies on the switch being off at process start; the fixture's SwitchesBackup puts it back after
// tests that turn it on.
TEST_F(LauncherTest, TheDebugPanelIsHiddenUnlessSwitchedOn) {
  My_UI_Main* screen = Open("UI_Launcher_Dasher");
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->selectLevelUI->activeSelf());
  EXPECT_FALSE(ActiveAt(screen, "Btn_ControlSelectLevelUI"));
}

}  // namespace
}  // namespace launcher_test
