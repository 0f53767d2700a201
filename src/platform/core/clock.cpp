/*
 * Gives the system time or, once pinned, the stored start plus the unscaled time that has passed
 * since Pin.
 */
#include "platform/core/clock.h"

#include "platform/core/time.h"

namespace rb {
namespace {
std::optional<Clock::TimePoint>& Pinned() {
  static std::optional<Clock::TimePoint> start;
  return start;
}
float& PinnedAt() {
  static float at = 0;
  return at;
}
}  // namespace

Clock::TimePoint Clock::Now() {
  if (!Pinned()) return std::chrono::system_clock::now();
  // Pinned when the unscaled time was 12.5 seconds and read at 15, the clock shows the start plus
  // 2.5 seconds.
  auto elapsed = std::chrono::duration<double>(Time::unscaledTime() - PinnedAt());
  return *Pinned() + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

void Clock::Pin(TimePoint start) {
  Pinned() = start;
  PinnedAt() = Time::unscaledTime();
}

void Clock::Unpin() { Pinned().reset(); }

std::optional<Clock::TimePoint> Clock::pinnedStart() { return Pinned(); }

}  // namespace rb
