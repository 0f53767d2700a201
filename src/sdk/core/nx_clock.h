// The SDK's clock: the launch time and now, in ms since 1970-01-01 00:00 UTC (the
// game's clock: pinned in replays and tests).
#pragma once

#include <cstdint>

class NxClock {
 public:
  // Set by the SDK's start-up.
  static std::int64_t luanch_time;
  static std::int64_t ConvertDateTimeToLong();
};
