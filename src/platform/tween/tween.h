// Tweens: values driven from their current value to an end value over a duration,
// with easing, delays, loops and callbacks, and sequences that chain them.
//
//   auto t = rb::tween::To([&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 0.5f)
//                .SetEase(rb::Ease::Linear)
//                .OnComplete([] { ... });
//   rb::Sequence s = rb::tween::NewSequence();
//   s.Append(a).Join(b).AppendCallback([] { ... }).AppendInterval(0.2f).SetLoops(-1);
//
// Every tween advances once per frame in the frame's tween stage (Install()), by the
// scaled frame time unless SetUpdate(true) asks for unscaled time. A new tween (also
// one created during a tween callback) first plays at the next tick and reads its
// start value then, after its delay. A tween tied to a target object (SetTarget; the
// transform tweens tie themselves to their transform) ends quietly, with no callback,
// once that object is destroyed. Handles are weak: a killed tween's handle is inert.
// Killing any tween, also from inside a callback, is safe.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/ease.h"

namespace rb {

namespace tween {
class TweenState;
}

enum class LoopType {
  Restart,      // every loop plays from the start value again
  Yoyo,         // every other loop plays backwards
  Incremental,  // every loop goes on from where the previous ended (a sequence restarts:
                // its tweens of one value would not add up)
};

// What tweens and sequences share; the setters return the handle for chaining.
template <class Self>
class TweenControls {
 public:
  // Created and not killed yet.
  bool IsActive() const;
  // Reached the end of its last loop (a tween kept with SetAutoKill(false) stays).
  bool IsComplete() const;

  Self& SetEase(Ease ease, EaseShape shape = {});
  // `loops` < 0 loops for ever; 0 counts as 1.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  Self& SetDelay(float seconds);
  // true: unscaled frame time (runs while the time scale is 0).
  Self& SetUpdate(bool unscaledTime);
  // false: a completed tween stays (and can be extended, for sequences) until killed.
  Self& SetAutoKill(bool autoKill);
  // The tween ends quietly once `target` is destroyed.
  Self& SetTarget(const Object& target);
  // After every step that moved the value.
  Self& OnUpdate(std::function<void()> callback);
  Self& OnComplete(std::function<void()> callback);
  // When killed (by Kill, KillAll or completing), not when its target was destroyed.
  Self& OnKill(std::function<void()> callback);

  // Jumps to the end (callbacks on the way fire) and completes. Endless loops cannot
  // complete; then this does nothing.
  void Complete() const;
  // Stops where it is; with `complete` it first jumps to the end as Complete() does.
  void Kill(bool complete = false) const;

 protected:
  TweenControls() = default;
  explicit TweenControls(std::weak_ptr<tween::TweenState> state) : state_(std::move(state)) {}
  Self& self() { return static_cast<Self&>(*this); }
  std::weak_ptr<tween::TweenState> state_;

  friend class Sequence;
};

class Tween : public TweenControls<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<tween::TweenState> state) : TweenControls(std::move(state)) {}
};

// A timeline of tweens and callbacks. Tweens put into a sequence are played by it and
// can no longer be controlled on their own; their delay shifts them on the timeline and
// endless loops inside a sequence play once. Adding to a running or completed sequence
// extends it.
class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<tween::TweenState> state) : TweenControls(std::move(state)) {}

  // At the end of the timeline.
  Sequence& Append(const Tween& tween);
  // At the start of the previously added tween.
  Sequence& Join(const Tween& tween);
  // At `seconds` from the start.
  Sequence& Insert(float seconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float seconds, std::function<void()> callback);

  // A sequence nests in another like a tween.
  operator Tween() const { return Tween(state_); }
};

namespace tween {

// Generic tweens through a getter and a setter (UI widgets plug in here: fill amounts,
// slider values, colours). The getter gives the start value when the tween starts.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration);
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
// Only the alpha of a colour; the other channels stay as the getter gives them.
Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
              float duration);

// Shakes a value around its start value and back onto it: vibrato x duration moves (at
// least two), the first along `strength` (per axis, signs kept), each next one to the
// other side, turned by up to `randomness` degrees (0..180), within `strength` per
// axis. With `fadeOut` the moves shrink to nothing and slow down.
Tween Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration,
            Vec3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);

Sequence NewSequence();

// Advances every tween by one frame. Install() does this from the frame's tween stage.
void Update(float scaledDeltaTime, float unscaledDeltaTime);
// Registers Update in the frame's tween stage of rb::World (once).
void Install();

// Kills every tween where it is: values stay, no completion callback runs.
void KillAll();
// Tweens that are neither killed nor inside a sequence.
int ActiveCount();

}  // namespace tween
}  // namespace rb
