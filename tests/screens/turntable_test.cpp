// DidUdiv's lucky wheel: where a spin lands (the fixed prize spins, the uniform coin
// draw) and the angle rule; then the screen on the shipped layout and table: the free
// spin of the day, video spins, a coin spin's count-up and the wheel ball.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/core/random.h"
#include "screen_flow.h"
#include "screens/main/ui_main_ctrl.h"
#include "screens/turntable/ui_turntable_ctrl.h"
#include "screens/turntable/wheel_rules.h"
#include "services/common/common_utilities.h"
#include "services/common/date_time.h"

namespace screen_flow {
namespace {

// Eight segments with the ball at 1 and the sky at 5, as shipped.
constexpr WheelPrizes kBothLocked{8, 1, 5, true, true};
// The last two flags tell whether the ball and the sky are still locked, in that order.
constexpr WheelPrizes kBallOwned{8, 1, 5, false, true};
constexpr WheelPrizes kBothOwned{8, 1, 5, false, false};
// The eight segments without the ball's 1 and the sky's 5. An owned item's segment does not join
// the coin draw.
const std::set<int> kCoinSegments = {0, 2, 3, 4, 6, 7};

// How often each segment comes up in 600 spins with the same counters.
std::map<int, int> Landings(const WheelPrizes& prizes, int noVideoNum, int outTurntableNum) {
  // The fixed seed gives the same 600 draws on each run, so the counts below cannot vary between
  // runs.
  rb::Random::Seed(20261223);
  std::map<int, int> counts;
  // The counters are not advanced between spins, so a fixed prize spin yields one segment 600
  // times and a coin spin spreads over the coin segments.
  for (int spin = 0; spin < 600; ++spin) ++counts[ChooseSegment(prizes, noVideoNum, outTurntableNum)];
  return counts;
}

// Drops the counts for cases where only the reachable segments matter.
std::set<int> Segments(const std::map<int, int>& counts) {
  std::set<int> segments;
  for (const auto& [segment, count] : counts) segments.insert(segment);
  return segments;
}

// The ball comes on the 4th spin overall or when two free spins have been taken, the sky on the
// 6th spin or with three free spins. An owned prize falls through to the next rule and finally to
// the coin draw.
TEST(WheelRulesTest, ItemPrizesComeOnTheirFixedSpinsWhileStillLocked) {
  struct Case {
    const char* what;
    WheelPrizes prizes;
    int noVideoNum, outTurntableNum;
    std::set<int> landings;
  };
  // With 3 free spins and 4 spins in all, both rules apply and segment 1 wins; once the ball is
  // owned the same counters give segment 5. Without a ball segment, position 1 is an ordinary coin
  // segment, so seven remain.
  const Case cases[] = {
      {"4th spin ever", kBothLocked, 1, 4, {1}},
      {"second free spin taken", kBothLocked, 2, 2, {1}},
      {"a video spin while two free spins are taken", kBothLocked, 2, 5, {1}},
      {"third free spin taken", kBothLocked, 3, 5, {5}},
      {"6th spin ever", kBothLocked, 1, 6, {5}},
      {"both rules: the ball first", kBothLocked, 3, 4, {1}},
      {"4th spin with the ball owned", kBallOwned, 1, 4, kCoinSegments},
      {"two free spins with the ball owned", kBallOwned, 2, 3, kCoinSegments},
      {"three free spins with the ball owned", kBallOwned, 3, 4, {5}},
      {"6th spin with both owned", kBothOwned, 1, 6, kCoinSegments},
      {"any other spin", kBothLocked, 1, 5, kCoinSegments},
      {"a table without a ball segment", {8, kNoSegment, 5, true, true}, 2, 4, {0, 1, 2, 3, 4, 6, 7}},
  };
  for (const Case& c : cases) EXPECT_EQ(Segments(Landings(c.prizes, c.noVideoNum, c.outTurntableNum)), c.landings) << c.what;
}

TEST(WheelRulesTest, CoinSegmentsAreDrawnEvenly) {
  // Six coin segments share 600 spins, hence 100 each. A segment that never came up would be
  // absent from this map; the "any other spin" case above covers that.
  for (const auto& [segment, count] : Landings(kBothLocked, 1, 1)) {
    EXPECT_NEAR(count, 100, 30) << "segment " << segment;
  }
}

TEST(WheelRulesTest, AWheelWithoutCoinSegmentsRefusesACoinDraw) {
  // Both segments belong to items, so once these are owned there is nothing to draw from and the
  // call throws. The next line shows that a fixed prize on the same wheel needs no coin segment.
  EXPECT_THROW(ChooseSegment({2, 0, 1, false, false}, 1, 1), std::invalid_argument);
  EXPECT_EQ(ChooseSegment({2, 0, 1, true, false}, 1, 4), 0);
}

TEST(WheelRulesTest, SegmentsTakeWholeDegreesAndASpinEndsTenTurnsPastTheSegment) {
  struct Case {
    int segments, angle;
  };
  // 360 / 7 is about 51.4 and is cut to 51. No segments gives 0 instead of a division by zero.
  for (const Case& c : {Case{8, 45}, Case{7, 51}, Case{1, 360}, Case{0, 0}}) {
    EXPECT_EQ(SegmentAngle(c.segments), c.angle) << c.segments << " segments";
  }
  // Ten turns are 3600 degrees and segment 3 adds 3 x 45 = 135, with the sign negative for the
  // direction of the turn. fmod keeps the sign of its first argument, so the rest is -135.
  EXPECT_EQ(StopAngle(3, 45), -3735);
  EXPECT_EQ(std::fmod(StopAngle(3, 45), 360.0f), -135);
  EXPECT_EQ(StopAngle(0, 51), -3600);
  EXPECT_EQ(StopAngle(6, 51), -3906);
}

TEST(WheelRulesTest, AMissingOrUnreadableWheelDayIsLongPast) {
  const DateTime longPast = std::chrono::local_days(std::chrono::year(2000) / 1 / 1);
  struct Case {
    std::optional<std::string> turntableDay;
    DateTime day;
  };
  // The text is read month first, so a 13 in front is not a date. An absent, empty or unreadable
  // value falls back to a day that can never be today.
  for (const Case& c : {Case{std::nullopt, longPast}, Case{"", longPast}, Case{"13/01/2026 10:00:00", longPast},
                        Case{"03/29/2022 15:57:12", *ParseDateTime("03/29/2022 15:57:12")}}) {
    EXPECT_EQ(LastFreeSpinDay(c.turntableDay), c.day) << c.turntableDay.value_or("none");
  }
}

class TurntableTest : public ScreenFlowTest {
 protected:
  // Spin seconds, the coin flight and the count-up, with room to spare.
  static constexpr float kSpinAndFlight = 5 + 2 + 0.4f;

  // The saved counters go in before the wheel opens over the main screen; the player
  // owns the first ball and the first sky, as after the first start.
  void OpenWheel(int noVideoNum, int outTurntableNum, std::optional<std::string> turntableDay) {
    // The setters change the save in memory and SaveToLocal stores it. This has to happen before
    // the screens are shown, as they start from these values.
    saves().setCoin(100);
    saves().setBallLockArr("True,False,False,False,False,False,False,False,False,False,False,False,False,False");
    saves().setSkyBoxLockArr("True,False,False,False,False,False,False");
    saves().setNoVideoNum(noVideoNum);
    saves().setOutTurntableNum(outTurntableNum);
    saves().setTurntableDay(std::move(turntableDay));
    saves().SaveToLocal();
    Show<UI_Main_Ctrl>("UI_Main");
    Frame();
    // Opens the wheel by its button, so the main screen stays underneath and can be checked after
    // closing.
    Tap("UI_Main/Btn_lottery");
    Frame();
    wheel = dynamic_cast<UI_Turntable_Ctrl*>(screens().GetViewByName("UI_Turntable"));
    ASSERT_NE(wheel, nullptr);
  }
  // The segment under the pointer, from the wheel's turn: segment i at -i x 45.
  int SegmentUnderPointer() const {
    // Turns a unit vector along x with the wheel and reads its angle, so whole turns drop out and
    // the result lies between -180 and 180 degrees.
    const rb::Vec3 x = wheel->Root_Turntable->localRotation() * rb::Vec3(1, 0, 0);
    const float degrees = std::atan2(x.y, x.x) * 180 / 3.14159265f;
    const int steps = static_cast<int>(std::lround(-degrees / 45));
    EXPECT_NEAR(-degrees, steps * 45.0f, 0.01f) << "the wheel stopped between segments";
    // Brings negative steps into 0 to 7. Segment 5 stops at -225 degrees, which reads as 135, so
    // steps is -3 and (-3 + 8) % 8 gives 5.
    return (steps % 8 + 8) % 8;
  }
  // Widget gives null for a hidden widget too, so this tells whether the mark is visible, not
  // merely whether it exists.
  static bool VideoMarkShows() { return Widget("UI_Turntable/Btn_start/Video") != nullptr; }
  static std::string Yesterday() { return FormatDateTime(LocalNow() - std::chrono::days(1)); }

  UI_Turntable_Ctrl* wheel = nullptr;
};

TEST_F(TurntableTest, TheFirstSpinOfTheDayIsFreeAndLaterOnesStartWithoutAVideoWhenAdvertsAreOff) {
  // A free spin taken yesterday leaves today's open, so no video mark shows and the main screen
  // carries its badge.
  OpenWheel(0, 0, Yesterday());
  EXPECT_FALSE(VideoMarkShows());
  EXPECT_TRUE(Widget("UI_Main/Btn_lottery/HD"));
  Tap("UI_Turntable/Btn_start");
  EXPECT_EQ(Widget("UI_Turntable/Btn_start"), nullptr) << "the buttons hide while the wheel turns";
  Run(kSpinAndFlight);
  // The free spin raises both counters and stores today's date, which brings up the video mark.
  SaveData stored = Stored();
  EXPECT_EQ(stored.NoVideoNum, 1);
  EXPECT_EQ(stored.OutTurntableNum, 1);
  auto day = ParseDateTime(stored.TurntableDay.value_or(""));
  ASSERT_TRUE(day) << stored.TurntableDay.value_or("none");
  EXPECT_TRUE(CommonUtilities::IsOneDay(*day, LocalNow()));
  EXPECT_TRUE(VideoMarkShows());

  // The second spin of the day raises only the total, so NoVideoNum stays at 1 while
  // OutTurntableNum reaches 2.
  Tap("UI_Turntable/Btn_start");
  Run(kSpinAndFlight);
  stored = Stored();
  EXPECT_EQ(stored.NoVideoNum, 1);
  EXPECT_EQ(stored.OutTurntableNum, 2);

  Tap("UI_Turntable/Btn_close");
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  EXPECT_EQ(Widget("UI_Main/Btn_lottery/HD"), nullptr) << "the main screen redrew its wheel badge";
}

TEST_F(TurntableTest, ACoinSpinLandsUnderThePointerAndCountsUpFromTheOldBalance) {
  OpenWheel(0, 0, std::nullopt);
  EXPECT_EQ(TextAt("UI_Turntable/Root_Turntable/Segment4/num"), "+200");
  Tap("UI_Turntable/Btn_start");
  std::vector<std::string> shown = {TextAt("UI_Turntable/Root_Coin/CoinNum")};
  // Looks at the label on each frame and keeps only changes, so a skipped or repeated step of the
  // count-up would show in the list.
  for (float t = 0; t < kSpinAndFlight; t += kFrame) {
    Frame();
    if (TextAt("UI_Turntable/Root_Coin/CoinNum") != shown.back()) shown.push_back(TextAt("UI_Turntable/Root_Coin/CoinNum"));
  }
  const int segment = SegmentUnderPointer();
  ASSERT_TRUE(kCoinSegments.count(segment)) << "segment " << segment;
  const int award = wheel->awardConfig[segment]->awardNum;
  std::vector<std::string> expected = {"100"};
  // Multiplies before dividing so that whole numbers lose as little as possible. An award of 200
  // gives 140, 180, 220, 260 and 300.
  for (int step = 1; step <= 5; ++step) expected.push_back(std::to_string(100 + award * step / 5));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(Stored().Coin, 100 + award);
  // The pending reward has been cleared once the coins are credited.
  EXPECT_EQ(wheel->rewardIndex, UI_Turntable_Ctrl::kNoReward);
  EXPECT_TRUE(Widget("UI_Turntable/Btn_close"));
}

TEST_F(TurntableTest, TheFourthSpinEverWinsTheWheelBallAndLaterSpinsNeverStopThere) {
  // Three spins are already counted, so this one is the 4th. Today's date makes it a video spin,
  // and NoVideoNum stays at 1, which keeps the free spin rule out of the result.
  OpenWheel(1, 3, FormatDateTime(LocalNow()));
  EXPECT_TRUE(VideoMarkShows());
  Tap("UI_Turntable/Btn_start");
  // The wheel turns for 5 seconds, so the ball must already be stored shortly after it stops.
  Run(5.2f);
  EXPECT_EQ(SegmentUnderPointer(), 1);
  SaveData stored = Stored();
  // Row 8, Ball_Gold, is the last ball won on the wheel.
  EXPECT_EQ(stored.ballLockArr, "True,False,False,False,False,False,False,False,True,False,False,False,False,False");
  EXPECT_EQ(stored.ballIndex, 0) << "won, not selected";
  EXPECT_EQ(stored.Coin, 100);
  EXPECT_EQ(stored.OutTurntableNum, 4);
  EXPECT_TRUE(common().isNewProperty);

  // Spins 5, 6 (the sky's) and 7.
  const std::set<int> expected[] = {kCoinSegments, {5}, kCoinSegments};
  // Only the total moves on here: 5 fits no rule, 6 gives the sky, and 7 finds both items owned
  // and draws coins.
  for (const std::set<int>& landings : expected) {
    Tap("UI_Turntable/Btn_start");
    Run(kSpinAndFlight);
    EXPECT_TRUE(landings.count(SegmentUnderPointer())) << "spin " << Stored().OutTurntableNum;
  }
  EXPECT_EQ(Stored().skyBoxLockArr, "True,False,False,False,True,False,False");
}

TEST_F(TurntableTest, WithAdvertsOnOnlyTheFreeSpinNeedsNoVideoAndAFailedVideoSpinsNothing) {
  // Adverts on, but no advert service started: every video fails.
  MyGamemanager::isOpenAd = true;
  struct Case {
    const char* what;
    std::string turntableDay;
    int spinsAfter;
    std::string message;
  };
  // Both cases start with one spin counted. Yesterday's date allows the free spin and the total
  // becomes 2; today's date calls for a video, which fails, and the total stays at 1.
  const Case cases[] = {{"free spin", Yesterday(), 2, ""},
                        {"video spin", FormatDateTime(LocalNow()), 1, "激励视频加载失败！"}};
  for (const Case& c : cases) {
    OpenWheel(1, 1, c.turntableDay);
    Tap("UI_Turntable/Btn_start");
    // Read right after the tap, because the failure is reported at once and not after the wheel's
    // running time.
    EXPECT_EQ(ShownMessage(), c.message) << c.what;
    Run(kSpinAndFlight);
    EXPECT_EQ(Stored().OutTurntableNum, c.spinsAfter) << c.what;
    // The start button is back in both cases, after a finished spin as well as after a refused
    // one.
    EXPECT_TRUE(Widget("UI_Turntable/Btn_start")) << c.what;
    screens().RemoveAllViews();
    Frame();
  }
}

}  // namespace
}  // namespace screen_flow
