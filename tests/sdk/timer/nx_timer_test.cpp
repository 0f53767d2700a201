/*
 * Checks NxTimer's scheduling by running world frames by hand and recording which callbacks fired,
 * in order. Creating a timer brings up one TimerNode object whose component walks the timer list
 * as frames run, adds the frame's time and calls back when an interval is full. Timers are static
 * state shared between tests, so the fixture resets both the world and NxTimer before and after
 * each one. Frames last 0.25 s unless a test says otherwise.
 */
#include "sdk/timer/nx_timer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/world.h"

namespace {

using ::testing::ElementsAre;

// The frame loop is the timer's clock: every frame lasts `dt` seconds of unscaled time.
class NxTimerTest : public ::testing::Test {
 protected:
  NxTimerTest() { Fresh(); }
  ~NxTimerTest() override { Fresh(); }
  static void Fresh() {
    rb::World::Get().Reset();
    // Also restarts the tags, which is why tests may rely on 1001 being first.
    NxTimer::Reset();
  }
  static void Frames(int count, float dt = 0.25f) {
    for (int i = 0; i < count; ++i) rb::World::Get().RunFrame(dt);
  }
  TimerCallback Count(std::string name) {
    // The callback holds `this`; the destructor's Fresh drops pending timers before fired_ is
    // destroyed.
    return [this, name] { fired_.push_back(name); };
  }
  std::vector<std::string> fired_;
};

TEST_F(NxTimerTest, TimeoutFiresOnceInTheFrameItsDelayHasGathered) {
  EXPECT_EQ(rb::GameObject::Find("TimerNode"), nullptr);
  int tag = NxTimer::SetTimeout(3, Count("f"));
  ASSERT_NE(rb::GameObject::Find("TimerNode"), nullptr);
  // Eleven frames gather 2.75 s, and the twelfth reaches 3 s.
  Frames(11);
  EXPECT_TRUE(fired_.empty());
  Frames(1);
  EXPECT_THAT(fired_, ElementsAre("f"));
  EXPECT_EQ(NxTimer::GetTimer(tag), nullptr);
  Frames(20);
  EXPECT_EQ(fired_.size(), 1u);
}

TEST_F(NxTimerTest, FiringCounts) {
  const struct {
    float interval;
    int times;
    float dt;
    int frames;
    std::size_t fired;
    bool remains;
  } cases[] = {
      {10, -1, 0.5f, 60, 3, true},   // every 10 s without end
      {1, 3, 0.25f, 40, 3, false},   // three times, then gone
      {1, 0, 0.5f, 20, 10, true},    // a count of 0 never reaches 1
      {1, -1, 0.75f, 8, 6, true},    // the remainder carries over
      {0.25f, -1, 1.0f, 4, 4, true}, // at most once a frame
  };
  // Fourth row: 8 x 0.75 s is 6 s and gives 6 calls; dropping the remainder at each call would
  // give 4. Fifth row: 4 s hold sixteen intervals of 0.25 s, but four frames give 4 calls.
  for (const auto& c : cases) {
    Fresh();
    fired_.clear();
    int tag = NxTimer::SetInterval(c.interval, Count("f"), c.times);
    Frames(c.frames, c.dt);
    EXPECT_EQ(fired_.size(), c.fired) << c.interval << " x" << c.times << " dt " << c.dt;
    EXPECT_EQ(NxTimer::GetTimer(tag) != nullptr, c.remains) << c.interval << " x" << c.times;
  }
}

TEST_F(NxTimerTest, ClearTimerStopsOnlyThatTimer) {
  int banner = NxTimer::SetInterval(10, Count("banner"), -1);
  NxTimer::SetInterval(10, Count("icon"), -1);
  Frames(20, 0.5f);
  NxTimer::ClearTimer(banner);
  NxTimer::ClearTimer(4242);
  Frames(20, 0.5f);
  EXPECT_THAT(fired_, ElementsAre("banner", "icon", "icon"));
  EXPECT_EQ(NxTimer::GetTimer(banner), nullptr);
}

TEST_F(NxTimerTest, TagsCountUpFrom1001) {
  EXPECT_EQ(NxTimer::SetTimeout(1, Count("a")), 1001);
  EXPECT_EQ(NxTimer::SetInterval(1, Count("b"), -1), 1002);
}

TEST_F(NxTimerTest, NothingAdvancesWhileTheTimeScaleIsZero) {
  NxTimer::SetTimeout(1, Count("f"));
  Frames(2);
  rb::Time::setTimeScale(0);
  // The 0.5 s gathered before the stop is kept: these 40 frames add nothing, and two more after it
  // complete the second.
  Frames(40);
  EXPECT_TRUE(fired_.empty());
  rb::Time::setTimeScale(1);
  Frames(2);
  EXPECT_THAT(fired_, ElementsAre("f"));
}

TEST_F(NxTimerTest, CallerLateKeepsACallbackPendingOnce) {
  TimerCallback later = Count("late");
  NxTimer::CallerLate(2, later);
  Frames(4);
  // `later` is still pending after 1 s, so this call adds no second timer; the different callback
  // below gets its own.
  NxTimer::CallerLate(2, later);
  NxTimer::CallerLate(2, Count("other"));
  Frames(20);
  EXPECT_THAT(fired_, ElementsAre("late", "other"));
  // Fired for the last time, or cleared: it may be scheduled again.
  NxTimer::CallerLate(2, later);
  // Clearing must also forget that `later` is pending, or the next CallerLate would be ignored and
  // the third entry missing.
  NxTimer::ClearTimers();
  NxTimer::CallerLate(2, later);
  Frames(8);
  EXPECT_THAT(fired_, ElementsAre("late", "other", "late"));
}

TEST_F(NxTimerTest, CallbacksChangingTheListDuringTheWalk) {
  int first = NxTimer::SetInterval(0.25f, Count("first"), -1);
  NxTimer::SetInterval(0.25f, [&] {
    fired_.push_back("clearer");
    NxTimer::ClearTimer(first);                        // an earlier timer: no one is skipped
    NxTimer::SetTimeout(0.25f, Count("added"));        // appended: gets this frame's time
  }, 1);
  NxTimer::SetInterval(0.25f, Count("last"), -1);
  // A count of 1 also ends the clearer itself here, so the list shrinks and grows within this one
  // walk.
  Frames(1);
  EXPECT_THAT(fired_, ElementsAre("first", "clearer", "last", "added"));
}

TEST_F(NxTimerTest, FailingCallbackIsReportedAndTheRestGoesOn) {
  std::vector<std::string> errors;
  int listener = rb::log::AddListener([&](rb::LogLevel level, std::string_view line) {
    if (level == rb::LogLevel::Error) errors.emplace_back(line);
  });
  int tag = NxTimer::SetInterval(0.25f, [] { throw std::runtime_error("boom"); }, -1);
  NxTimer::SetInterval(0.25f, Count("next"), -1);
  Frames(2);
  // The listener refers to the local `errors`, so it must be gone before the test returns.
  rb::log::RemoveListener(listener);
  EXPECT_THAT(fired_, ElementsAre("next", "next"));
  EXPECT_THAT(errors, ElementsAre("NxTimer: the callback of timer 1001 failed: boom",
                                  "NxTimer: the callback of timer 1001 failed: boom"));
  EXPECT_NE(NxTimer::GetTimer(tag), nullptr);
}

TEST_F(NxTimerTest, OneLoopObjectThatOutlivesSceneLoads) {
  NxTimer::SetTimeout(1, Count("a"));
  NxTimer::SetTimeout(1, Count("b"));
  rb::World::Get().CreateScene("Level");  // before the loop's first frame
  Frames(4);
  EXPECT_THAT(fired_, ElementsAre("a", "b"));
  int nodes = 0;
  for (auto& root : rb::World::Get().persistentScene()->roots()) nodes += root->name() == "TimerNode";
  EXPECT_EQ(nodes, 1);
}

TEST_F(NxTimerTest, BackgroundTimeDoesNotCount) {
  NxTimer::SetInterval(1, Count("f"), -1);
  Frames(2, 0.5f);
  auto* timer = rb::GameObject::Find("TimerNode")->GetComponent<NxTimer>();
  timer->OnApplicationPause(true);
  // 5 s pass here while paused; had they counted, "f" would have been recorded again before the
  // check below.
  Frames(10, 0.5f);
  timer->OnApplicationPause(false);  // the frame of the return does not count either
  Frames(1, 0.5f);
  EXPECT_THAT(fired_, ElementsAre("f"));
  Frames(1, 0.5f);
  EXPECT_THAT(fired_, ElementsAre("f", "f"));
}

}  // namespace
