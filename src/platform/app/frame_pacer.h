// Holds a windowed run to the target frame rate. Each frame's deadline is the previous
// one plus the period, so a sleep that wakes a little late (tens of microseconds, the
// kernel's timer slack) does not add up into a slower rate: paced from each frame's own
// start, 60 frames a second came out at 59.8. A frame that ends past its deadline starts
// the next one at once, which then has the rest of its period; one that ends more than a
// period late restarts the timeline from now rather than rushing frames to catch up.
#pragma once

#include <chrono>
#include <optional>

namespace rb {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // When to start the next frame, for a frame that started at `frameStart` and ended at
  // `now`, at `fps` frames a second (60 when not positive).
  Clock::time_point Next(Clock::time_point frameStart, Clock::time_point now, int fps);

 private:
  std::optional<Clock::time_point> deadline_;
};

}  // namespace rb
