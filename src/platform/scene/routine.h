// Routines: C++20 coroutines started by a behaviour and resumed by the frame loop.
//
//   rb::Routine Blink() {
//     co_await rb::Seconds(0.5f);      // scaled time
//     co_await rb::NextFrame();
//     co_await rb::Until([&] { return done; });
//     co_await rb::EndOfFrame();        // after rendering
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first wait. It is owned by the behaviour that
// started it and stops when that behaviour is destroyed or its object deactivated.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace rb {

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, Until, EndOfFrame, Routine };

struct RoutineState;

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  float seconds = 0;
  std::function<bool()> until;
  std::shared_ptr<RoutineState> child;  // WaitKind::Routine
};

class Routine {
 public:
  struct promise_type {
    WaitRequest wait;
    std::exception_ptr error;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = o.handle_;
      o.handle_ = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  std::coroutine_handle<promise_type> release() {
    auto h = handle_;
    handle_ = nullptr;
    return h;
  }

  // Awaiting a routine inside another runs it as a child and waits for its end.
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> parent);
  void await_resume() const noexcept {}

 private:
  std::coroutine_handle<promise_type> handle_;
};

// The awaitable waits; each stores its request in the awaiting routine's promise.
struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().wait = request; }
  void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(WaitKind kind, float seconds = 0, std::function<bool()> until = {}) {
  WaitAwaiter a;
  a.request.kind = kind;
  a.request.seconds = seconds;
  a.request.until = std::move(until);
  return a;
}
inline WaitAwaiter NextFrame() { return Wait(WaitKind::NextFrame); }
inline WaitAwaiter Seconds(float s) { return Wait(WaitKind::ScaledSeconds, s); }
inline WaitAwaiter RealSeconds(float s) { return Wait(WaitKind::RealSeconds, s); }
inline WaitAwaiter Until(std::function<bool()> pred) { return Wait(WaitKind::Until, 0, std::move(pred)); }
inline WaitAwaiter EndOfFrame() { return Wait(WaitKind::EndOfFrame); }

// One started routine, as the scheduler keeps it.
struct RoutineState {
  std::coroutine_handle<Routine::promise_type> handle;
  bool done = false;
  bool stopped = false;
  float waitLeft = 0;  // seconds still to wait for timed waits
  long long lastRunFrame = -1;  // a routine resumes at most once per frame
  ~RoutineState() {
    if (handle) handle.destroy();
  }
};

// Handle returned by StartCoroutine, for StopCoroutine.
using RoutineHandle = std::weak_ptr<RoutineState>;

// Scheduler hook used by Routine::await_suspend to start the child under the same owner.
std::shared_ptr<RoutineState> StartChildRoutine(std::coroutine_handle<Routine::promise_type> parent,
                                                Routine child);

template <class P>
void Routine::await_suspend(std::coroutine_handle<P> parent) {
  auto state = StartChildRoutine(parent, std::move(*this));
  WaitRequest wait;
  wait.kind = WaitKind::Routine;
  wait.child = std::move(state);
  parent.promise().wait = std::move(wait);
}

}  // namespace rb
