// Wall-clock date and time as the game sees it. Normally the system clock; a replay
// pins it to the recorded start plus the run's unscaled time, so day-based rules
// (daily spins) replay the same way.
#pragma once

#include <chrono>
#include <optional>

namespace rb {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  static TimePoint Now();
  // Pins the clock: Now() = start + unscaled frame time from here on.
  static void Pin(TimePoint start);
  static void Unpin();
  static std::optional<TimePoint> pinnedStart();
};

}  // namespace rb
