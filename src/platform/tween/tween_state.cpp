/*
 * Moves a tween's play head: Advance turns frame time into a position once the delay has passed,
 * Goto clamps it and hands the step to the subclass's Move, and Kill ends it. The subclass
 * supplies CycleDuration and Move, which can map a position to a loop with Split. User callbacks
 * may kill the tween, so killed_ is read again after they run.
 */
#include "platform/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/core/log.h"

namespace rb::tween {

double TweenState::FullDuration() const {
  double cycle = CycleDuration();
  if (cycle <= 0) return 0;  // nothing to loop
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return cycle * std::max(loops, 1);
}

std::pair<int, double> TweenState::Split(double position) const {
  double cycle = CycleDuration();
  int count = std::max(loops, 1);
  if (cycle <= 0) return {loops < 0 ? 0 : count - 1, 0.0};
  if (loops >= 0 && position >= cycle * count) return {count - 1, cycle};
  double loop = std::floor(position / cycle);
  return {static_cast<int>(loop), std::clamp(position - loop * cycle, 0.0, cycle)};
}

void TweenState::Advance(float dt) {
  if (killed_ || !(dt > 0)) return;  // time scale 0 freezes a scaled tween completely
  if (TargetGone()) {
    Kill(true);
    return;
  }
  // A kept sequence that was extended has position_ below the new full length and plays on.
  if (complete_ && position_ >= FullDuration()) return;  // kept after completing
  if (!started_ && delayElapsed_ < delay) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay) return;
    // With delay 0.5, 0.48 already elapsed and a 0.04 frame, 0.02 is left to play.
    dt = delayElapsed_ - delay;  // the rest of the frame already plays
  }
  Goto(position_ + dt, true);
  if (complete_ && autoKill) Kill();
}

void TweenState::Goto(double position, bool callbacks) {
  double full = FullDuration();
  // Frame times add up with rounding: 3 x 0.1 s ends a 0.3 s tween.
  constexpr double kEndTolerance = 1e-6;
  // An endless tween has an infinite full, so only the lower clamp applies.
  double to = full - position < kEndTolerance ? full : std::max(position, 0.0);
  if (TargetGone()) {  // inside a sequence: the rest of the sequence goes on
    position_ = to;
    complete_ = to >= full;
    return;
  }
  bool fresh = !started_;
  if (fresh) {
    started_ = true;
    Startup();
  }
  double from = position_;
  position_ = to;
  Move(from, to, fresh, callbacks);
  if (killed_) return;
  if (callbacks && onUpdate) Call(onUpdate, "OnUpdate");
  if (killed_) return;
  bool done = to >= full;
  if (done && !complete_) {
    // Set before OnComplete, which fires once per completion; a later step that falls short of the
    // end clears it.
    complete_ = true;
    if (callbacks && onComplete) Call(onComplete, "OnComplete");
  } else if (!done) {
    complete_ = false;
  }
}

void TweenState::Complete() {
  if (killed_ || std::isinf(FullDuration())) return;
  if (TargetGone()) {
    Kill(true);
    return;
  }
  if (!complete_ || position_ < FullDuration()) {
    delayElapsed_ = std::max(delayElapsed_, delay);
    Goto(FullDuration(), true);
  }
  if (complete_ && autoKill) Kill();
}

void TweenState::Kill(bool quietly) {
  if (killed_) return;
  // Set first, so a Kill from within OnKilled or onKill returns at once.
  killed_ = true;
  OnKilled(quietly);
  if (!quietly && onKill) Call(onKill, "OnKill");
}

void TweenState::Call(const std::function<void()>& callback, const char* what) {
  try {
    callback();
  } catch (const std::exception& e) {
    log::Errorf("tween ", what, ": ", e.what());
  } catch (...) {
    log::Errorf("tween ", what, ": unknown exception");
  }
}

}  // namespace rb::tween
