/*
 * Handles to tweens and sequences hold only a weak pointer to the state, which each call locks
 * first; once the state is gone, calls do nothing and queries give false. Setters change the state
 * in place and return the handle for chaining. Sequence methods work out a start time and pass it
 * to the sequence's state, while the free functions create tweens or forward to the engine.
 */
#include "platform/tween/tween.h"

#include "platform/core/log.h"
#include "platform/tween/engine.h"
#include "platform/tween/sequence_state.h"
#include "platform/tween/value_tweener.h"

namespace rb {

template <class Self>
bool TweenControls<Self>::IsActive() const {
  auto s = state_.lock();
  // A killed state can stay in the engine's list until the next sweep, so a successful lock alone
  // does not mean active.
  return s && !s->killed();
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
  auto s = state_.lock();
  // Also false once the state is gone, even if the tween had played to its end.
  return s && s->complete();
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease, EaseShape shape) {
  if (auto s = state_.lock()) {
    s->ease = ease;
    s->easeShape = shape;
  }
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
  if (auto s = state_.lock()) {
    // A negative count loops endlessly, but a sequence that takes such a tween sets it to 1.
    s->loops = loops;
    s->loopType = type;
  }
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
  // Set this before adding the tween to a sequence, which adds the delay to the start time and
  // then zeroes it.
  if (auto s = state_.lock()) s->delay = seconds;
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaledTime) {
  // The engine reads this only for tweens it steps itself; nested ones run on their sequence's
  // clock.
  if (auto s = state_.lock()) s->unscaled = unscaledTime;
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetAutoKill(bool autoKill) {
  if (auto s = state_.lock()) s->autoKill = autoKill;
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const Object& target) {
  if (auto s = state_.lock()) s->SetTarget(target);
  return self();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
  // There is one slot per event, so a later call replaces the earlier callback.
  if (auto s = state_.lock()) s->onUpdate = std::move(callback);
  return self();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
  if (auto s = state_.lock()) s->onComplete = std::move(callback);
  return self();
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
  if (auto s = state_.lock()) s->onKill = std::move(callback);
  return self();
}

namespace {
// A tween inside a sequence follows its sequence.
bool Controllable(const tween::TweenState& s) {
  // Complete and Kill ask this first; the setters do not.
  if (!s.parent()) return true;
  log::Warning("tween: a tween inside a sequence is controlled by its sequence");
  return false;
}
}  // namespace

template <class Self>
void TweenControls<Self>::Complete() const {
  if (auto s = state_.lock(); s && Controllable(*s)) s->Complete();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
  if (auto s = state_.lock(); s && Controllable(*s)) {
    // Whatever Complete runs, `s` keeps the state alive until Kill has returned.
    if (complete) s->Complete();
    s->Kill();
  }
}

// The member bodies exist only in this file, so both handle types are instantiated here, after the
// last definition; without this other files would not link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

namespace {
std::shared_ptr<tween::SequenceState> AsSequence(const std::weak_ptr<tween::TweenState>& state) {
  // The cast is unchecked and relies on a Sequence handle being made around a SequenceState, as
  // NewSequence does. An expired pointer comes out null.
  return std::static_pointer_cast<tween::SequenceState>(state.lock());
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  // With a timeline 2 s long, a tween with a delay of 0.5 starts at 2.5.
  if (auto s = AsSequence(state_)) s->Add(tween.state_.lock(), s->Length());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  // The last start includes that tween's delay, and callbacks or intervals do not move it; it is 0
  // before the first tween.
  if (auto s = AsSequence(state_)) s->Add(tween.state_.lock(), s->lastStart());
  return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  if (auto s = AsSequence(state_)) s->Add(tween.state_.lock(), seconds);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Raises the minimum length: 2 s plus an interval of 1 makes 3, where the next Append starts.
  if (auto s = AsSequence(state_)) s->AddInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // A callback takes no time, so a tween appended next starts at the same point and comes after
  // it.
  if (auto s = AsSequence(state_)) s->AddCallback(std::move(callback), s->Length());
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
  // Negative times are raised to 0.
  if (auto s = AsSequence(state_)) s->AddCallback(std::move(callback), seconds);
  return *this;
}

namespace tween {

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return Launch<float>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration) {
  return Launch<int>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration) {
  return Launch<Vec2>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration) {
  return Launch<Vec3>(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
  return Launch<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
              float duration) {
  auto alpha = [getter] { return getter().a; };
  // Reads the colour again at each step, so changes other code makes to red, green and blue
  // survive.
  auto setAlpha = [getter, setter = std::move(setter)](float a) {
    Color c = getter();
    c.a = a;
    setter(c);
  };
  return Launch<float>(alpha, setAlpha, endAlpha, duration);
}

Sequence NewSequence() {
  auto state = std::make_shared<SequenceState>();
  // The engine's list holds the owning pointer, as the returned handle alone would not keep the
  // sequence alive.
  Engine::Get().Add(state);
  return Sequence(state);
}

void Update(float scaledDeltaTime, float unscaledDeltaTime) {
  Engine::Get().Update(scaledDeltaTime, unscaledDeltaTime);
}

void KillAll() { Engine::Get().KillAll(); }

// A sequence counts as one; its nested tweens are not counted.
int ActiveCount() { return Engine::Get().ActiveCount(); }

}  // namespace tween
}  // namespace rb
