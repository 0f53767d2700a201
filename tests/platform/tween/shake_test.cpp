/*
 * Plays position shakes in 60 Hz steps and examines the offsets from a fixed start value. Play
 * starts the shake, steps past its end and returns one offset per frame. The random generator is
 * seeded before each test, so runs repeat.
 */
#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "tween_fixture.h"

namespace rb::test {
namespace {

class ShakeTest : public TweenTest {
 protected:
  void SetUp() override {
    TweenTest::SetUp();
    Random::Seed(7);
  }
  // Plays a shake of `value` to its end in 60 Hz frames; returns the offsets seen.
  std::vector<Vec3> Play(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    tween::Shake([this] { return value; }, [this](Vec3 v) { value = v; }, duration, strength, vibrato,
                 randomness, fadeOut);
    std::vector<Vec3> offsets;
    // Two frames beyond the nominal length, so 0.5 s plays 32 and not 30, make sure that rounding
    // cannot leave the shake unfinished.
    for (int i = 0; i < static_cast<int>(duration * 60) + 2; ++i) {
      Step(1 / 60.0f);
      offsets.push_back(value - start);
    }
    return offsets;
  }
  // Must stay declared before value, which is initialised from it.
  Vec3 start{3, -2, 7};
  Vec3 value = start;
};

TEST_F(ShakeTest, EndsExactlyOnTheStartAndStaysWithinTheStrength) {
  struct Case {
    float duration;
    Vec3 strength;
    int vibrato;
    float randomness;
    bool fadeOut;
  };
  const Case cases[] = {
      {3, {0, 0.2f, 0}, 0, 0, true},     // the idle camera
      {0.5f, {10, 10, 0}, 10, 180, true},  // a key chest
      {2, {10, 10, 0}, 10, 180, true},   // the big chest
      {1, {1, 2, 3}, 20, 90, false},
  };
  for (const Case& c : cases) {
    value = start;
    auto offsets = Play(c.duration, c.strength, c.vibrato, c.randomness, c.fadeOut);
    EXPECT_EQ(value, start) << c.duration;
    for (const Vec3& o : offsets) {
      // The limit holds for each axis on its own, so an axis with zero strength must stay still.
      for (int k = 0; k < 3; ++k) EXPECT_LE(std::abs(o[k]), std::abs(c.strength[k]) + 1e-4f) << c.duration;
    }
  }
}

TEST_F(ShakeTest, WithoutRandomnessTheFirstMoveGoesAlongTheStrength) {
  // The skin-trial icon: "rises 30 units and settles", then the same downwards.
  for (float sign : {1.0f, -1.0f}) {
    value = start;
    auto offsets = Play(2, {0, 30 * sign, 0}, 0, 0, true);
    auto peak = std::max_element(offsets.begin(), offsets.end(),
                                 [](const Vec3& a, const Vec3& b) { return std::abs(a.y) < std::abs(b.y); });
    EXPECT_NEAR(peak->y, 30 * sign, 1e-3f);
    EXPECT_EQ(peak->x, 0);
    EXPECT_EQ(peak->z, 0);
  }
}

TEST_F(ShakeTest, TheSameSeedShakesAlike) {
  auto first = Play(1, {5, 5, 5}, 10, 180, true);
  // SetUp already seeded 7 for the first run, so seeding it again must replay the same offsets.
  Random::Seed(7);
  auto again = Play(1, {5, 5, 5}, 10, 180, true);
  Random::Seed(8);
  auto other = Play(1, {5, 5, 5}, 10, 180, true);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

}  // namespace
}  // namespace rb::test
