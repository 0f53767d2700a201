/*
 * Works out a sky on the CPU and returns it as six cube-map faces. BakeSkyFaces takes each texel's
 * direction from CubeTexelDirection, hands it to SkyColour and stores the result as opaque bytes.
 * The threads share the read-only inputs and write one face each, so they need no lock.
 */
#include "platform/render/sky_bake.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace rb::render {
namespace {

Vec3 Rgb(const Color& c) { return Vec3(c.r, c.g, c.b); }

// Bilinear lookup as GL's linear filter does it: texel centres at half steps, repeated
// across u, clamped in v. `v` counts up from the bottom row.
Vec4 Sample(const Pixels& p, float u, float v) {
  // The half step puts whole numbers on texel centres: at width 4, u = 0.125 gives x = 0, the
  // middle of the first column.
  const float x = u * p.width - 0.5f, y = (1 - v) * p.height - 0.5f;
  const float fx0 = std::floor(x), fy0 = std::floor(y);
  const float fx = x - fx0, fy = y - fy0;
  // The remainder keeps a negative sign, so at width 4 a column of -1 stays -1 and the next line
  // makes it 3.
  int x0 = static_cast<int>(fx0) % p.width;
  if (x0 < 0) x0 += p.width;
  const int x1 = x0 + 1 == p.width ? 0 : x0 + 1;
  const int y0 = std::clamp(static_cast<int>(fy0), 0, p.height - 1);
  const int y1 = std::clamp(static_cast<int>(fy0) + 1, 0, p.height - 1);
  auto texel = [&](int tx, int ty) {
    const unsigned char* c = &p.rgba[(static_cast<size_t>(ty) * p.width + tx) * 4];
    return Vec4(c[0], c[1], c[2], c[3]);
  };
  const Vec4 top = glm::mix(texel(x0, y0), texel(x1, y0), fx);
  const Vec4 bottom = glm::mix(texel(x0, y1), texel(x1, y1), fx);
  return glm::mix(top, bottom, fy) * (1 / 255.0f);
}

unsigned char Byte(float v) { return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

}  // namespace

Vec3 SkyColour(const SkyGradient& gradient, const Pixels* picture, const Vec3& direction) {
  const Vec3 d = glm::normalize(direction);
  // The square root moves the colour quickest near the horizon: a height of 0.25 is already
  // halfway to the top colour.
  Vec3 c = d.y >= 0 ? glm::mix(Rgb(gradient.horizon), Rgb(gradient.top), std::sqrt(d.y))
                    : glm::mix(Rgb(gradient.horizon), Rgb(gradient.bottom), std::sqrt(-d.y));
  if (picture && picture->width > 0 && picture->height > 0) {
    // The added turn keeps u between 0.5 and 1.5; Sample wraps it, so +x at 1.25 reads the column
    // of 0.25.
    const float u = std::atan2(d.x, d.z) / (2 * math::kPi) + 1;
    // Rounding can leave d.y just past 1, where asin would give NaN.
    const float v = 0.5f + std::asin(std::clamp(d.y, -1.0f, 1.0f)) / math::kPi;
    const Vec4 p = Sample(*picture, u, v);
    c = glm::mix(c, Vec3(p), p.w);
  }
  return c;
}

Vec3 CubeTexelDirection(int face, int x, int y, int size) {
  const float s = (x + 0.5f) / size * 2 - 1, t = (y + 0.5f) / size * 2 - 1;
  switch (face) {
    case 0: return {1, -t, -s};
    case 1: return {-1, -t, s};
    case 2: return {s, 1, t};
    case 3: return {s, -1, -t};
    case 4: return {s, -t, 1};
    default: return {-s, -t, -1};
  }
}

std::vector<Pixels> BakeSkyFaces(const SkyGradient& gradient, const Pixels* picture, int size) {
  // Sized before the threads start, so the references they hold to their faces stay valid.
  std::vector<Pixels> faces(6);
  auto bake = [&](int face) {
    Pixels& out = faces[face];
    out.width = out.height = size;
    out.rgba.resize(static_cast<size_t>(size) * size * 4);
    unsigned char* texel = out.rgba.data();
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x, texel += 4) {
        const Vec3 c = SkyColour(gradient, picture, CubeTexelDirection(face, x, y, size));
        texel[0] = Byte(c.x);
        texel[1] = Byte(c.y);
        texel[2] = Byte(c.z);
        texel[3] = 255;
      }
    }
  };
  // A face per thread: the bake is ~100 ns a texel, 40-50 ms for 256-texel faces on one core.
  std::vector<std::thread> workers;
  for (int face = 1; face < 6; ++face) workers.emplace_back(bake, face);
  bake(0);
  for (std::thread& w : workers) w.join();
  return faces;
}

}  // namespace rb::render
