// Easing curves of the tweens: the usual in / out / in-out families plus flash, which
// blinks between start and end. A curve maps the played fraction of a tween (0..1) to
// the fraction of the way from start to end value; every curve gives exactly 0 at 0.
#pragma once

#include <limits>

namespace rb {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};

// The tweens' default curve.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Shape parameters of the curves that have them. NaN keeps the curve's default:
//   Back     amplitude = overshoot (1.70158)
//   Elastic  amplitude (1, at least 1) and period (0.3 of the duration; in-out 0.45)
//   Flash    amplitude = number of flashes (3). An odd count ends on the end value,
//            an even one back on the start value.
struct EaseShape {
  float amplitude = std::numeric_limits<float>::quiet_NaN();
  float period = std::numeric_limits<float>::quiet_NaN();
};

// Fraction of the way at played fraction `t` (clamped to 0..1). All curves but the
// flash family with an even or fractional count give exactly 1 at t = 1.
float EaseValue(Ease ease, float t, EaseShape shape = {});

}  // namespace rb
