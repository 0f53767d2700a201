// Seeded 3D value noise and its fractal sum. Integer hashing and float arithmetic in a
// fixed order: the same recipe gives the same bytes on every run.
#pragma once

#include <cmath>
#include <cstdint>

namespace spritegen {

inline float LatticeValue(int32_t x, int32_t y, int32_t z, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
  h = (h ^ (h >> 13)) * 0xC2B2AE35u;
  h ^= static_cast<uint32_t>(y) * 0x27D4EB2Fu;
  h = (h ^ (h >> 15)) * 0x165667B1u;
  h ^= static_cast<uint32_t>(z) * 0x9E3779B1u;
  h = (h ^ (h >> 16)) * 0x85EBCA77u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

// Smooth noise in 0..1 with features about one unit apart.
inline float ValueNoise(float x, float y, float z, uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
  const auto ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy), iz = static_cast<int32_t>(fz);
  auto ease = [](float t) { return t * t * (3 - 2 * t); };
  const float tx = ease(x - fx), ty = ease(y - fy), tz = ease(z - fz);
  auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
  float plane[2];
  for (int k = 0; k < 2; ++k) {
    const float a = lerp(LatticeValue(ix, iy, iz + k, seed), LatticeValue(ix + 1, iy, iz + k, seed), tx);
    const float b = lerp(LatticeValue(ix, iy + 1, iz + k, seed), LatticeValue(ix + 1, iy + 1, iz + k, seed), tx);
    plane[k] = lerp(a, b, ty);
  }
  return lerp(plane[0], plane[1], tz);
}

// Octaves of halving weight and doubling frequency, normalised back to 0..1.
inline float Fbm(float x, float y, float z, uint32_t seed, int octaves = 5) {
  float sum = 0, weight = 0.5f, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += weight * ValueNoise(x, y, z, seed + static_cast<uint32_t>(i) * 101u);
    total += weight;
    x *= 2.03f, y *= 2.03f, z *= 2.03f;
    weight *= 0.5f;
  }
  return sum / total;
}

}  // namespace spritegen
