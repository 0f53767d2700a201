// Inside of a tween: its settings, its play position and the stepping rules shared by
// value tweens and sequences. Runtime internal; game code uses tween.h.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace rb::tween {

class SequenceState;

class TweenState {
 public:
  virtual ~TweenState() = default;

  // ---- settings ----
  Ease ease = kDefaultEase;
  EaseShape easeShape;
  int loops = 1;  // < 0: endless
  LoopType loopType = LoopType::Restart;
  float delay = 0;
  bool unscaled = false;
  bool autoKill = true;
  std::function<void()> onUpdate, onComplete, onKill;

  void SetTarget(const Object& target) {
    target_ = target.LifeToken();
    hasTarget_ = true;
  }
  bool TargetGone() const { return hasTarget_ && target_.expired(); }

  // ---- state ----
  bool killed() const { return killed_; }
  bool complete() const { return complete_; }
  bool started() const { return started_; }
  // Took its first step (a tween that did may not join a sequence any more).
  bool ran() const { return started_ || delayElapsed_ > 0; }
  SequenceState* parent() const { return parent_; }
  void SetParent(SequenceState* parent) { parent_ = parent; }

  // Length of one loop, and of all loops (infinite for endless ones).
  virtual double CycleDuration() const = 0;
  double FullDuration() const;

  // One frame of a tween that is not inside a sequence.
  void Advance(float dt);
  // Moves the play head to `position` (seconds into all loops, clamped) and applies
  // the value there.
  void Goto(double position, bool callbacks);
  void Complete();
  // Fires OnKill (also of nested tweens) unless `quietly`.
  void Kill(bool quietly = false);

 protected:
  // Reads start values; called once, on the first step.
  virtual void Startup() {}
  // Applies the play head's move from `from` to `to` (both seconds into all loops);
  // `fresh`: the first move ever.
  virtual void Move(double from, double to, bool fresh, bool callbacks) = 0;
  virtual void OnKilled(bool /*quietly*/) {}

  // Loop index and time into it of a position; the end of the last loop is its end.
  std::pair<int, double> Split(double position) const;
  // Loop `loop` of this tween plays backwards.
  bool Backwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 != 0; }
  // How many times the change is added to the values of loop `loop`.
  int Increments(int loop) const { return loopType == LoopType::Incremental ? loop : 0; }

  // Runs a user callback, logging what it throws.
  static void Call(const std::function<void()>& callback, const char* what);

 private:
  double position_ = 0;
  float delayElapsed_ = 0;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool hasTarget_ = false;
  std::weak_ptr<char> target_;
  SequenceState* parent_ = nullptr;
};

}  // namespace rb::tween
