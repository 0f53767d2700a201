// The SDK's scheduler of delayed and repeating callbacks. One scheduler for the app:
// the first scheduling call creates the hidden object "TimerNode", kept across scene
// loads, whose routine advances every timer by the frame's scaled time (so nothing
// advances while the time scale is 0).
//
//   int tag = NxTimer::SetInterval(10, [] { RefreshBanner(); }, -1);
//   NxTimer::ClearTimer(tag);
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/scene/component.h"

// A callback with an identity: CallerLate recognises the same TimerCallback (or a copy
// of it) passed again, which it cannot do with a bare lambda.
class TimerCallback {
 public:
  template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, TimerCallback> && std::invocable<F&>)
  TimerCallback(F f) : fn_(std::make_shared<const std::function<void()>>(std::move(f))) {}

  void operator()() const { (*fn_)(); }
  bool operator==(const TimerCallback& other) const { return fn_ == other.fn_; }

 private:
  std::shared_ptr<const std::function<void()>> fn_;
};

// One scheduled callback.
struct TimerComponent {
  int tag = 0;
  float tm = 0;    // seconds gathered since the last firing
  float life = 0;  // period, or delay
  int count = 0;   // firings left; removed when it fires with 1, so 0 or less repeats
  TimerCallback func;
};

class NxTimer : public rb::Behaviour {
  RB_COMPONENT(NxTimer)

 public:
  // Appends a timer firing every `interval` seconds, `times` times (-1: until cleared);
  // returns its tag. The first tag is 1001.
  static int SetInterval(float interval, TimerCallback func, int times);
  static int SetTimeout(float delay, TimerCallback func);
  // Schedules `func` once after `delay`, unless it is already pending through here.
  static void CallerLate(float delay, TimerCallback func);
  // The first timer with the tag, or nullptr; valid until the list next changes.
  static const TimerComponent* GetTimer(int tag);
  // Removes the first timer with the tag; an unknown tag changes nothing. A cleared
  // CallerLate callback may be scheduled again.
  static void ClearTimer(int tag);
  static void ClearTimers();
  // Creates "TimerNode"; the scheduling calls do it when needed.
  static void Init();
  // Back to the state at process start (tests, after a world reset).
  static void Reset();

  // The app went to the background (true) or came back: the loop stops meanwhile, so
  // time spent away does not count.
  void OnApplicationPause(bool paused);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  rb::Routine Loop();
  // One frame of the scheduler: every timer gathers `deltaTime`, due ones fire in order.
  static void Advance(float deltaTime);
  static void RemoveAt(std::size_t index);

  rb::RoutineHandle loop_;

  static inline std::vector<TimerComponent> _components;  // creation order
  static inline int _tagCount = 1000;
  static inline std::vector<TimerCallback> lateChannel;  // pending through CallerLate
  static inline bool _inited = false;
  // Position of the walk in Advance, kept right when a callback removes a timer.
  static inline std::size_t walk_ = 0;
  static inline std::int64_t advancedFrame_ = -1;  // the last frame counted
};
