/*
 * Turns saved values and spin counters into a date, an angle and a segment, keeping no state
 * between calls.
 */
#include "screens/turntable/wheel_rules.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include "platform/core/random.h"

DateTime LastFreeSpinDay(const std::optional<std::string>& turntableDay) {
  if (auto day = ParseDateTime(turntableDay.value_or(""))) return *day;
  return DateTime(std::chrono::local_days(std::chrono::year(2000) / 1 / 1));
}

int SegmentAngle(int segments) { return segments > 0 ? 360 / segments : 0; }

float StopAngle(int segment, int segmentAngle) {
  constexpr int kTenTurns = 3600;
  // Negative, to match the layout: segment 6 of 7 at 51 degrees gives -(306 + 3600) = -3906.
  return -static_cast<float>(segment * segmentAngle + kTenTurns);
}

int ChooseSegment(const WheelPrizes& prizes, int noVideoNum, int outTurntableNum) {
  // The ball is tested before the sky: with noVideoNum 2 and outTurntableNum 6 both are due, and
  // the ball wins if it is still locked.
  const bool ballDue = (noVideoNum == 2 || outTurntableNum == 4) && prizes.isGetBall && prizes.ballIndex != kNoSegment;
  if (ballDue) return prizes.ballIndex;
  const bool skyDue = (noVideoNum == 3 || outTurntableNum == 6) && prizes.isGetSky && prizes.skyIndex != kNoSegment;
  if (skyDue) return prizes.skyIndex;
  // Prize segments stay excluded from the draw even after they have been won.
  auto isPrize = [&](int segment) { return segment == prizes.ballIndex || segment == prizes.skyIndex; };
  int coinSegments = 0;
  for (int segment = 0; segment < prizes.segments; ++segment) coinSegments += isPrize(segment) ? 0 : 1;
  // Redrawing would never end.
  if (coinSegments == 0) {
    throw std::invalid_argument("Turntable: no coin segment among the wheel's " + std::to_string(prizes.segments) +
                                " segments");
  }
  int segment = 0;
  // Drawing again on a prize leaves every coin segment equally likely.
  do {
    segment = rb::Random::Range(0, prizes.segments);
  } while (isPrize(segment));
  return segment;
}
