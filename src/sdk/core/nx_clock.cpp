/*
 * Reads the platform clock and cuts it to whole milliseconds; the launch time is 0 until start-up.
 */
#include "sdk/core/nx_clock.h"

#include <chrono>

#include "platform/core/clock.h"

std::int64_t NxClock::luanch_time = 0;

std::int64_t NxClock::ConvertDateTimeToLong() {
  auto sinceEpoch = rb::Clock::Now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}
