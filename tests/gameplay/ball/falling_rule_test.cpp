// Tessel's and VozedOvud's falling test: by the heading of the velocity.
#include "gameplay/ball/falling_rule.h"

#include <gtest/gtest.h>

namespace {

TEST(FallingByHeading, CountsUnlessTheBallHeadsMoreAlongPlusXOrPlusZThanUpOrDown) {
  const struct {
    rb::Vec3 velocity;
    bool falling;
  } cases[] = {
      {{0, -5, 0}, true},   {{0, 5, 0}, true},    // straight down or up
      {{3, -1, 0}, false},  {{0, 1, 3}, false},   // mostly along +x, +z
      {{-3, -1, 0}, true},  {{0, -1, -3}, true},  // along -x, -z: signed
      {{1, -1, 0}, true},                         // at 45 degrees: not more
      {{0, 0, 0}, true},                          // at rest
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FallingByHeading::IsFalling(c.velocity), c.falling)
        << c.velocity.x << ", " << c.velocity.y << ", " << c.velocity.z;
  }
}

}  // namespace
