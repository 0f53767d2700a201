// The lucky wheel's rules that need no screen: the day of the last free spin, the
// angle of a segment, where a spin stops and which segment a spin lands on. The two
// item prizes are not left to chance: the ball comes on the 4th spin ever or while
// exactly two free spins have been taken, the sky on the 6th spin ever or while
// exactly three have, as long as they are still locked; otherwise the wheel only
// stops on coin segments.
#pragma once

#include <optional>
#include <string>

#include "services/common/date_time.h"

// The day of the last free spin: the saved TurntableDay, or 1 January 2000 (a day
// long past, so the free spin is there) when it is missing or no date.
DateTime LastFreeSpinDay(const std::optional<std::string>& turntableDay);

// A segment of the wheel that is not there (the table has no ball or sky segment).
constexpr int kNoSegment = -1;

// Degrees per segment: 360 / segments in whole numbers (7 segments: 51); 0 for an
// empty wheel.
int SegmentAngle(int segments);

// The wheel's end angle about z (degrees) for a spin landing on `segment`: the layout
// puts segment i under the pointer at -i x segmentAngle, and the spin adds ten whole
// turns. Segment 3 of 8: -3735.
float StopAngle(int segment, int segmentAngle);

struct WheelPrizes {
  int segments = 0;
  int ballIndex = kNoSegment;
  int skyIndex = kNoSegment;
  // The prize is still locked, so it can be won.
  bool isGetBall = false;
  bool isGetSky = false;
};

// The segment a spin lands on, from the counters as they are after the spin was
// counted: `noVideoNum` free spins and `outTurntableNum` spins taken ever. Coin
// segments are drawn uniformly (rb::Random). Throws std::invalid_argument when a coin
// segment is due and the wheel has none.
int ChooseSegment(const WheelPrizes& prizes, int noVideoNum, int outTurntableNum);
