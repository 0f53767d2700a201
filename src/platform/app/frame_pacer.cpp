/*
 * Computes when the next frame may start from the deadline kept since the last call.
 */
#include "platform/app/frame_pacer.h"

namespace rb {

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point frameStart, Clock::time_point now, int fps) {
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60)));
  deadline_ = deadline_ ? *deadline_ + period : frameStart + period;
  // At 50 fps, a deadline of 100 ms stands when now is 115 but becomes 125 when now is 125.
  if (*deadline_ + period < now) deadline_ = now;
  return *deadline_;
}

}  // namespace rb
