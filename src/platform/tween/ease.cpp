/*
 * Maps tween progress from 0 to 1 onto an eased value by closed formulas, without any state.
 * EaseValue settles the ends, then Curve picks the formula and hands elastic, bounce and flash
 * eases to helpers. Back and elastic eases can leave the range 0 to 1 on the way, and flash eases
 * can end at 0.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace rb {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kFlashCount = 3;

// NaN stands for a shape value that was not given; zero is a real value and is kept.
float Or(float value, float fallback) { return std::isnan(value) ? fallback : value; }

// Four parabolas of equal curvature. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1/2.75;
// the second has its low point of 0.75 at 1.5/2.75 and is back at 1 at 2/2.75.
float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// Amplitude below 1 is raised to 1 (the curve would not reach its peaks otherwise).
struct Elastic {
  float a, p, s;
  Elastic(EaseShape shape, float defaultPeriod) {
    a = Or(shape.amplitude, 1);
    p = Or(shape.period, defaultPeriod);
    if (p <= 0) p = defaultPeriod;
    if (a < 1) {
      a = 1;
      s = p / 4;
    } else {
      // Shifts the wave so that a * Wave(0) is -1 for any amplitude, which makes OutElastic start
      // at 0 and InElastic end at 1.
      s = p / (2 * kPi) * std::asin(1 / a);
    }
  }
  float Wave(float t) const { return std::sin((t - s) * (2 * kPi) / p); }
};

float InElastic(float t, EaseShape shape) {
  Elastic e(shape, 0.3f);
  t -= 1;
  return -(e.a * std::pow(2.0f, 10 * t) * e.Wave(t));
}

float OutElastic(float t, EaseShape shape) {
  Elastic e(shape, 0.3f);
  return e.a * std::pow(2.0f, -10 * t) * e.Wave(t) + 1;
}

float InOutElastic(float t, EaseShape shape) {
  Elastic e(shape, 0.45f);
  t = t * 2 - 1;
  if (t < 0) return -0.5f * e.a * std::pow(2.0f, 10 * t) * e.Wave(t);
  return 0.5f * e.a * std::pow(2.0f, -10 * t) * e.Wave(t) + 1;
}

// The halves meet at 0.5: x = 0.25 gives 0.125 and x = 0.75 gives 0.875.
float InOutQuadOf(float x) {
  x *= 2;
  if (x < 1) return 0.5f * x * x;
  x -= 1;
  return -0.5f * (x * (x - 2) - 1);
}

// Flashes: the tween is cut into `count` strokes that run alternately toward the end
// value and back; `shape` eases each stroke.
float FlashCurve(Ease ease, float t, EaseShape shape) {
  float count = std::max(1.0f, Or(shape.amplitude, kFlashCount));
  // A whole number of strokes ends exactly at 1 when odd and at 0 when even.
  if (t >= 1 && count == std::floor(count)) return static_cast<long>(count) % 2 ? 1.0f : 0.0f;
  // With three strokes, t = 0.6 lies 0.8 of the way into stroke 2, which runs back, so x becomes
  // 0.2. t must be above 0, which EaseValue ensures.
  int stroke = static_cast<int>(std::ceil(t * count));
  float strokeLength = 1 / count;
  float x = (t - strokeLength * (stroke - 1)) / strokeLength;  // 0..1 into the stroke
  if (stroke % 2 == 0) x = 1 - x;                               // running back
  float v = x;
  switch (ease) {
    case Ease::InFlash: v = x * x; break;
    case Ease::OutFlash: v = -x * (x - 2); break;
    case Ease::InOutFlash: v = InOutQuadOf(x); break;
    default: break;
  }
  return std::min(v, 1.0f);
}

float Curve(Ease ease, float t, EaseShape shape) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad: return InOutQuadOf(t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: t -= 1; return t * t * t + 1;
    case Ease::InOutCubic:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t;
      // The second half is the first turned about the middle: t = 0.75 becomes 1.5, then -0.5, and
      // gives 0.9375.
      t -= 2;
      return 0.5f * (t * t * t + 2);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: t -= 1; return -(t * t * t * t - 1);
    case Ease::InOutQuart:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t * t;
      t -= 2;
      return -0.5f * (t * t * t * t - 2);
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: t -= 1; return t * t * t * t * t + 1;
    case Ease::InOutQuint:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t * t * t;
      t -= 2;
      return 0.5f * (t * t * t * t * t + 2);
    // At t = 0 this would give about 0.001; the exact 0 comes from EaseValue.
    case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      t *= 2;
      if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
      return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
    // The root needs t no greater than 1, which EaseValue ensures.
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: t -= 1; return std::sqrt(1 - t * t);
    case Ease::InOutCirc:
      t *= 2;
      if (t < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
      t -= 2;
      return 0.5f * (std::sqrt(1 - t * t) + 1);
    case Ease::InBack: {
      float s = Or(shape.amplitude, kBackOvershoot);
      // Dips below 0 first, to about -0.088 at t = 0.5 with the default, and ends at 1 whatever s
      // is.
      return t * t * ((s + 1) * t - s);
    }
    case Ease::OutBack: {
      float s = Or(shape.amplitude, kBackOvershoot);
      t -= 1;
      return t * t * ((s + 1) * t + s) + 1;
    }
    case Ease::InOutBack: {
      float s = Or(shape.amplitude, kBackOvershoot) * 1.525f;
      t *= 2;
      if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
      t -= 2;
      return 0.5f * (t * t * ((s + 1) * t + s) + 2);
    }
    case Ease::InElastic: return InElastic(t, shape);
    case Ease::OutElastic: return OutElastic(t, shape);
    case Ease::InOutElastic: return InOutElastic(t, shape);
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - t * 2)) * 0.5f : OutBounce(t * 2 - 1) * 0.5f + 0.5f;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash: return FlashCurve(ease, t, shape);
  }
  return t;
}

bool IsFlash(Ease e) {
  return e == Ease::Flash || e == Ease::InFlash || e == Ease::OutFlash || e == Ease::InOutFlash;
}

}  // namespace

float EaseValue(Ease ease, float t, EaseShape shape) {
  if (!(t > 0)) return 0;  // also NaN
  // Gives an exact 1 where a formula falls just short, as OutExpo does with about 0.999. Flash
  // eases are left out because they can end elsewhere.
  if (t >= 1 && !IsFlash(ease)) return 1;
  return Curve(ease, std::min(t, 1.0f), shape);
}

}  // namespace rb
