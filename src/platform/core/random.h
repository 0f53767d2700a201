// The game's random numbers: one seeded generator, so that a replay (which records
// the seed) draws the same numbers as the recorded run.
#pragma once

#include <cstdint>

namespace rb {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  static std::uint64_t seed();
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [min, max].
  static float Range(float min, float max);
  // Float in [0, 1].
  static float value();
};

}  // namespace rb
