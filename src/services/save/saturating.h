// Arithmetic on the save record's counters (coins, levels, keys, spins): a sum that
// would pass the 32-bit limits stops at them instead of wrapping around.
#pragma once

#include <cstdint>
#include <limits>

constexpr std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b) {
  using Limits = std::numeric_limits<std::int32_t>;
  const std::int64_t sum = std::int64_t{a} + b;
  return sum > Limits::max() ? Limits::max() : sum < Limits::min() ? Limits::min() : static_cast<std::int32_t>(sum);
}
