// A tween of one value through a getter and a setter. Runtime internal.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "platform/tween/engine.h"
#include "platform/tween/tween_state.h"

namespace rb::tween {

// Interpolation of a value type: At is exact at 0 and 1 (so a tween ends exactly on its
// end value); Shift moves a value by `k` times the change from a to b (incremental loops).
template <class T>
struct Interp {
  static T At(const T& a, const T& b, float f) { return a * (1 - f) + b * f; }
  static T Shift(const T& v, const T& a, const T& b, int k) { return v + (b - a) * static_cast<float>(k); }
};

template <>
struct Interp<int> {
  static int At(int a, int b, float f) {
    return static_cast<int>(std::nearbyint(static_cast<float>(a) * (1 - f) + static_cast<float>(b) * f));
  }
  static int Shift(int v, int a, int b, int k) { return v + (b - a) * k; }
};

template <>
struct Interp<Color> {
  static Color At(const Color& a, const Color& b, float f) {
    auto mix = [f](float x, float y) { return x * (1 - f) + y * f; };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
  }
  static Color Shift(const Color& v, const Color& a, const Color& b, int k) {
    float m = static_cast<float>(k);
    return {v.r + (b.r - a.r) * m, v.g + (b.g - a.g) * m, v.b + (b.b - a.b) * m, v.a + (b.a - a.a) * m};
  }
};

// Rotations take the shortest way.
template <>
struct Interp<Quat> {
  static Quat At(const Quat& a, const Quat& b, float f) {
    if (f == 0) return a;
    if (f == 1) return b;
    return glm::slerp(a, b, f);
  }
  static Quat Shift(const Quat& v, const Quat& a, const Quat& b, int k) {
    Quat turn = b * glm::inverse(a);
    return glm::angleAxis(glm::angle(turn) * static_cast<float>(k), glm::axis(turn)) * v;
  }
};

template <class T>
class ValueTweener final : public TweenState {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // Computes the end value from the start value when the tween starts (look-at).
  using EndAtStart = std::function<T(const T& start)>;

  ValueTweener(Getter getter, Setter setter, T end, float duration, EndAtStart endAtStart = {})
      : getter_(std::move(getter)),
        setter_(std::move(setter)),
        endAtStart_(std::move(endAtStart)),
        end_(end),
        duration_(std::max(0.0f, duration)) {}

  double CycleDuration() const override { return duration_; }

 protected:
  void Startup() override {
    start_ = getter_();
    if (endAtStart_) end_ = endAtStart_(start_);
  }

  void Move(double, double to, bool, bool) override {
    auto [loop, time] = Split(to);
    float f = duration_ > 0 ? static_cast<float>(time / duration_) : 1.0f;
    if (Backwards(loop)) f = 1 - f;
    T value = Interp<T>::At(start_, end_, EaseValue(ease, f, easeShape));
    if (int k = Increments(loop)) value = Interp<T>::Shift(value, start_, end_, k);
    setter_(value);
  }

 private:
  Getter getter_;
  Setter setter_;
  EndAtStart endAtStart_;
  T start_{};
  T end_;
  float duration_;
};

// Creates a value tween and hands it to the engine.
template <class T>
Tween Launch(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
             typename ValueTweener<T>::EndAtStart endAtStart = {}) {
  auto state = std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), end, duration,
                                                 std::move(endAtStart));
  Engine::Get().Add(state);
  return Tween(state);
}

}  // namespace rb::tween
