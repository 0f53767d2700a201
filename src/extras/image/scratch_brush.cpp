#include "extras/image/scratch_brush.h"

#include <cmath>

namespace scratch {

int EraseDisc(rb::PixelTexture& texture, float a, float b, int brushSize) {
  const int w = texture.width(), h = texture.height();
  const int ci = static_cast<int>(std::trunc(a)), cj = static_cast<int>(std::trunc(b));
  const float reach = static_cast<float>(brushSize) * static_cast<float>(brushSize);
  int erased = 0;
  for (int i = ci - brushSize; i < ci + brushSize; ++i) {
    for (int j = cj - brushSize; j < cj + brushSize; ++j) {
      const float di = static_cast<float>(i) - a, dj = static_cast<float>(j) - b;
      if (di * di + dj * dj > reach) continue;
      // On the texture only: -w/2 <= i <= w/2 would reach one texel past it on even sizes.
      const int x = i + w / 2, y = j + h / 2;
      if (x < 0 || x >= w || y < 0 || y >= h) continue;
      rb::Rgba32 texel = texture.GetPixel(x, y);
      if (texel.a == 0) continue;
      texel.a = 0;
      texture.SetPixel(x, y, texel);
      ++erased;
    }
  }
  return erased;
}

bool OnCard(const rb::PixelTexture& texture, float a, float b) {
  const float halfW = static_cast<float>(texture.width() / 2), halfH = static_cast<float>(texture.height() / 2);
  return -halfW < a && a < halfW && -halfH < b && b < halfH;
}

std::vector<rb::Vec2> Beizier(rb::Vec2 start, rb::Vec2 mid, rb::Vec2 end, int segments) {
  std::vector<rb::Vec2> points{mid};
  for (int k = 1; k < segments; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(segments);
    points.push_back((1 - t) * (1 - t) * mid + 2 * t * (1 - t) * start + t * t * end);
  }
  points.push_back(end);
  return points;
}

double ErasedPercent(long long erased, long long total) {
  if (total <= 0) return 0;
  // Hundredths of a percent, divided once so that exact halves stay exact; nearbyint
  // rounds them to even in the default rounding mode.
  return std::nearbyint(static_cast<double>(erased) * 10000 / static_cast<double>(total)) / 100;
}

}  // namespace scratch
