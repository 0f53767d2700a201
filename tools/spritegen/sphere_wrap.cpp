/*
 * Works backwards from output to input: each subsample of an output texel becomes a direction,
 * PatternPoint turns that into a place on the square, and Bilinear reads the pattern there. The
 * samples are then averaged, so every output texel gets a value and no holes can appear.
 */
#include "sphere_wrap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "equirect.h"

namespace spritegen {
namespace {

using Texel = std::array<float, 4>;

Texel Bilinear(const std::vector<uint8_t>& rgba, int side, float x, float y) {
  // Pixel centres lie at half coordinates, so x = 0.5 reads column 0 unblended. The clamp repeats
  // the border pixels outside the square.
  x = std::clamp(x - 0.5f, 0.0f, static_cast<float>(side - 1));
  y = std::clamp(y - 0.5f, 0.0f, static_cast<float>(side - 1));
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  const int x1 = std::min(x0 + 1, side - 1), y1 = std::min(y0 + 1, side - 1);
  const float tx = x - static_cast<float>(x0), ty = y - static_cast<float>(y0);
  Texel out{};
  for (int c = 0; c < 4; ++c) {
    auto at = [&](int px, int py) { return static_cast<float>(rgba[(static_cast<size_t>(py) * side + px) * 4 + c]); };
    const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
    const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
    out[c] = top + (bottom - top) * ty;
  }
  return out;
}

// Where direction d lands on the pattern square, in pixels.
Vec2 PatternPoint(Dir d, int side) {
  // The absolute value folds the back half onto the front. A direction 45 degrees from the pole
  // gives r = 0.5, halfway out.
  const float r = std::acos(std::min(std::abs(d.z), 1.0f)) / (kPi / 2);  // 0 at a z pole, 1 on z = 0
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // At a pole there is no sideways direction to normalise; the zero vector then yields the
  // square's centre.
  const Vec2 dir = len > 1e-6f ? Vec2{d.x / len, d.y / len} : Vec2{0, 0};
  // Just inside the disk's edge, so the rim never samples the square's corners.
  const float half = static_cast<float>(side) * 0.5f, reach = half * 0.98f;
  // Rows count downward while d.y points up, hence the minus.
  return {half + dir.x * r * reach, half - dir.y * r * reach};
}

}  // namespace

std::vector<uint8_t> WrapOnSphere(const std::vector<uint8_t>& square, int side, int width, int height) {
  std::vector<uint8_t> out(static_cast<size_t>(width) * height * 4);
  constexpr int kSub = 2;  // 2 x 2 samples per texel: the disk's rim is drawn denser than the map
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Texel sum{};
      for (int sy = 0; sy < kSub; ++sy) {
        for (int sx = 0; sx < kSub; ++sx) {
          const Dir d = EquirectDirection(static_cast<float>(x) + (sx + 0.5f) / kSub,
                                          static_cast<float>(y) + (sy + 0.5f) / kSub, width, height);
          const Vec2 p = PatternPoint(d, side);
          const Texel t = Bilinear(square, side, p.x, p.y);
          for (int c = 0; c < 4; ++c) sum[c] += t[c];
        }
      }
      for (int c = 0; c < 4; ++c)
        out[(static_cast<size_t>(y) * width + x) * 4 + c] = static_cast<uint8_t>(std::lround(sum[c] / (kSub * kSub)));
    }
  }
  return out;
}

}  // namespace spritegen
