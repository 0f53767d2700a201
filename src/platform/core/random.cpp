#include "platform/core/random.h"

#include <random>

namespace rb {
namespace {
struct State {
  std::uint64_t seed = 20261223;
  std::mt19937_64 engine{20261223};
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
  S().seed = seed;
  S().engine.seed(seed);
}

std::uint64_t Random::seed() { return S().seed; }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Modulo of a 64-bit draw: the bias is negligible for game ranges and, unlike the
  // standard distributions, the result is the same with every standard library.
  std::uint64_t span = static_cast<std::uint64_t>(maxExclusive - minInclusive);
  return minInclusive + static_cast<int>(S().engine() % span);
}

float Random::value() { return static_cast<float>(S().engine() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace rb
