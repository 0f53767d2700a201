/*
 * Checks the easing curves as plain functions of time from 0 to 1, with no tween or world
 * involved. One test compares sample points with a small tolerance, one demands exact end values,
 * and one varies the shape argument that sets overshoot or flash count.
 */
#include <gtest/gtest.h>

#include "platform/tween/ease.h"

namespace rb::test {
namespace {

TEST(Ease, ValuesAtKnownPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuint, 0.5f, 0.03125f},   {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InOutCirc, 0.5f, 0.5f},
      {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBounce, 0.2f, 0.3025f},  {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      // Three flashes by default: end, start, end.
      {Ease::Flash, 1 / 6.0f, 0.5f},     {Ease::Flash, 1 / 3.0f, 1.0f},
      {Ease::Flash, 0.5f, 0.5f},         {Ease::Flash, 2 / 3.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  // Walks the enum by number, so a curve placed after InOutFlash would go untested.
  for (int e = 0; e <= static_cast<int>(Ease::InOutFlash); ++e) {
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0), 0.0f) << "ease " << e;
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1), 1.0f) << "ease " << e;
  }
}

TEST(Ease, ShapeChangesOvershootAndFlashCount) {
  EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, {0, {}}), 0.875f, 1e-6f);  // no overshoot: out-cubic
  EXPECT_EQ(EaseValue(Ease::Flash, 1, {2, {}}), 0.0f);                 // even count ends on the start
  // Two flashes split the time into halves, so 0.25 is midway through the rise and gives 0.5.
  EXPECT_NEAR(EaseValue(Ease::Flash, 0.25f, {2, {}}), 0.5f, 1e-6f);
}

}  // namespace
}  // namespace rb::test
