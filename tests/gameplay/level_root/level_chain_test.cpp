// The chain's bookkeeping: which content level a record plays and what a win does.
#include "gameplay/level_root/level_chain.h"

#include <gtest/gtest.h>

namespace {

// Two tables feed ContentLevel and NextChainStep, both with 50 as the last layout, and each failed
// check prints the row it came from.
struct ContentCase {
  int outLevel, curLevel, expected;
};

TEST(ContentLevel, IsTheShownNumberUntilItPassesTheLastLayout) {
  for (const ContentCase& c : {ContentCase{1, 1, 1}, ContentCase{50, 3, 50}, ContentCase{51, 7, 7},
                               ContentCase{120, 9, 9}}) {
    EXPECT_EQ(ContentLevel(c.outLevel, c.curLevel, 50), c.expected) << c.outLevel << "/" << c.curLevel;
  }
}

struct WinCase {
  const char* what;
  int outLevel, curLevel;
  ChainStep expected;
};

TEST(NextChainStep, ShiftsByOneOrRestartsTheLoop) {
  // At 57/7 the content level 7 is the chain index and moves on to 8, while at 49/1 the shown
  // number is the index and curLevel stays 1.
  const WinCase cases[] = {
      {"first level", 1, 1, {false, 1, 1}},
      {"level 49 loads 51 next", 49, 1, {false, 49, 1}},
      {"the last layout", 50, 1, {true, 0, 1}},
      {"looping: the content level moves on", 57, 7, {false, 7, 8}},
      {"looping reaches the last layout", 90, 50, {true, 0, 50}},
  };
  for (const WinCase& c : cases) {
    const ChainStep step = NextChainStep(c.outLevel, c.curLevel, 50);
    EXPECT_EQ(step.loopRestart, c.expected.loopRestart) << c.what;
    // After a restart the index and level are not compared, so rows 50/1 and 90/50 test the flag
    // alone.
    if (!c.expected.loopRestart) {
      EXPECT_EQ(step.chainIndex, c.expected.chainIndex) << c.what;
      EXPECT_EQ(step.curLevel, c.expected.curLevel) << c.what;
    }
  }
}

}  // namespace
