// The autopilot plays like a player, through the frame's steering, and wins the test
// levels through the real level root, ball controller and physics.
#include "gameplay/autopilot/autopilot.h"

#include <algorithm>
#include <sstream>

#include "gameplay/autopilot/level_check.h"
#include "gameplay/gameplay_test.h"

namespace gameplay_test {
namespace {

class AutopilotTest : public GameplayTest {};

TEST_F(AutopilotTest, LeavesTheInputAloneOutsideARun) {
  MakeRoot(1);
  // Enabled but with no StartRun(): the switch alone must not let the autopilot touch the player's
  // mouse or add steering of its own.
  Autopilot::Get().setEnabled(true);
  rb::InputFrame frame;
  frame.mousePosition = {100, 200};
  frame.mouseHeld[0] = true;
  Autopilot::Get().Steer(frame);
  EXPECT_EQ(frame.mousePosition, rb::Vec2(100, 200));
  EXPECT_TRUE(frame.mouseHeld[0]);
  EXPECT_EQ(frame.pilot, rb::Steering{});
}

TEST_F(AutopilotTest, SteersWithAHandThatGoesDownBeforeItDrags) {
  GameRootCtrl* root = MakeRoot(1);
  Autopilot::Get().setEnabled(true);
  StartRun();
  std::vector<rb::Steering> hand;
  float dragged = 0;
  for (int i = 0; i < 60; ++i) {
    // A new frame each time means that whatever is in pilot came from this Steer call and not from
    // the frame before.
    rb::InputFrame frame;
    Autopilot::Get().Steer(frame);
    hand.push_back(frame.pilot);
    // Publish has to come after Steer and before RunFrame: it turns the frame into the intent that
    // is summed below and that the game reads during the frame.
    rb::Input::Publish(frame);
    // Absolute values are summed so that drags in opposite directions do not cancel out.
    dragged += std::abs(rb::Input::intent().steer.drag.x) + std::abs(rb::Input::intent().steer.drag.y);
    rb::World::Get().RunFrame(kFrame);
  }
  // Up, then down without moving, then dragging.
  EXPECT_EQ(hand[0], rb::Steering{});
  // Holding with a zero drag for one frame gives the press a starting point, so going down does
  // not itself steer the ball.
  EXPECT_EQ(hand[1], (rb::Steering{rb::Vec2(0), true, false}));
  EXPECT_TRUE(hand.back().held);
  EXPECT_GT(dragged, 0.5f);
  EXPECT_GT(glm::length(Body(root)->velocity()), 2) << "the ball rolls";
}

TEST_F(AutopilotTest, WinsTheTestLevelsOneAfterAnother) {
  // One check serves all four levels, so each level also has to start properly after the one
  // before it was won.
  LevelCheck check(LevelCheck::Options{});
  for (int level = 1; level <= 4; ++level) {
    const LevelResult result = check.Play(level);
    // Only the fixed start is compared, as the time after it varies: "level 1: won " is 13
    // characters. The length fits one-digit levels only; level 10 would need 14.
    EXPECT_EQ(DescribeLevelResult(result).substr(0, 13), "level " + std::to_string(level) + ": won ")
        << DescribeLevelResult(result);
    EXPECT_EQ(result.falls, 0) << "level " << level;
    EXPECT_LT(result.seconds, 20) << "level " << level;
  }
}

TEST(LevelResultText, SaysHowEachLevelEnded) {
  using O = LevelResult::Outcome;
  struct Case {
    LevelResult result;
    const char* text;
  };
  // The values are level, outcome, seconds, falls and hazard waits, the last being zero when left
  // out. Level 20 has 2 falls and 4 waits, so swapping the two would show. Seconds are rounded to
  // one decimal (9.96 gives 10.0) and appear only for a win.
  for (const Case& c : {Case{{12, O::Won, 23.44f, 0}, "level 12: won in 23.4 s"},
                        Case{{3, O::Won, 9.96f, 1}, "level 3: won in 10.0 s (fell 1 time)"},
                        Case{{9, O::Won, 31.02f, 0, 1}, "level 9: won in 31.0 s, waited for hazards 1 time"},
                        Case{{20, O::Won, 40, 2, 4}, "level 20: won in 40.0 s, waited for hazards 4 times (fell 2 times)"},
                        Case{{12, O::Lost, 0, 3}, "level 12: lost (fell 3 times)"},
                        Case{{7, O::TimedOut, 0, 0}, "level 7: timed out"},
                        Case{{51, O::Missing, 0, 0}, "level 51: not found"}}) {
    EXPECT_EQ(DescribeLevelResult(c.result), c.text);
  }
}

// Only modes whose level root exists can be checked; another name is a usage error
// that plays nothing.
TEST(LevelCheckModes, AreTheModesWithALevelRoot) {
  const std::vector<std::string> modes = LevelCheckModeNames();
  for (std::string_view mode : {DidUdivMode::kName, TesselMode::kName, VozedOvudMode::kName}) {
    // Looks for each name separately, so the order of the list and further modes in it do not
    // matter.
    EXPECT_NE(std::find(modes.begin(), modes.end(), std::string(mode)), modes.end()) << mode;
  }
  std::ostringstream out;
  // The 2 is the usage error's return value; comparing the whole output below shows that no level
  // result was printed either.
  EXPECT_EQ(RunLevelCheck("NoSuchMode", out), 2);
  EXPECT_EQ(out.str(), "--check-levels: no level check for the mode NoSuchMode\n");
}

}  // namespace
}  // namespace gameplay_test
