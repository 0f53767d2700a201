#include "platform/app/frame_pacer.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

using Clock = FramePacer::Clock;
using Ms = std::chrono::duration<double, std::milli>;

Clock::time_point At(double ms) { return Clock::time_point(std::chrono::duration_cast<Clock::duration>(Ms(ms))); }
double MsOf(Clock::time_point t) { return Ms(t.time_since_epoch()).count(); }

// Frames at 60 a second whose sleeps each wake 0.06 ms late: the deadlines stay on the
// 16.67 ms grid, so the rate is 60, not 59.8.
TEST(FramePacer, LateWakingDoesNotSlowTheRate) {
  FramePacer pacer;
  double start = 0;
  double deadline = 0;
  for (int frame = 1; frame <= 600; ++frame) {
    deadline = MsOf(pacer.Next(At(start), At(start + 5), 60));
    start = deadline + 0.06;
  }
  EXPECT_NEAR(deadline, 600 * 1000.0 / 60, 0.01);
}

TEST(FramePacer, LateFramesKeepTheTimelineUnlessAWholePeriodBehind) {
  struct Case {
    double ended;     // the second frame's end, ms (its deadline is at 33.33)
    double deadline;  // when the third frame may start
  };
  for (const Case& c : {Case{20, 33.333}, Case{40, 33.333}, Case{49, 33.333}, Case{51, 51}, Case{500, 500}}) {
    FramePacer pacer;
    pacer.Next(At(0), At(5), 60);
    EXPECT_NEAR(MsOf(pacer.Next(At(16.667), At(c.ended), 60)), c.deadline, 0.01) << "ended at " << c.ended;
  }
}

TEST(FramePacer, FollowsTheTargetRate) {
  FramePacer pacer;
  EXPECT_NEAR(MsOf(pacer.Next(At(100), At(101), 30)), 133.333, 0.01);
  EXPECT_NEAR(MsOf(pacer.Next(At(133.4), At(134), 0)), 150, 0.01);  // not positive: 60
}

}  // namespace
}  // namespace rb
