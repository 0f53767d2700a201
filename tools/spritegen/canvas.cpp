/*
 * Paints layers pixel by pixel from signed distances, negative inside a shape and positive
 * outside. Paint turns a distance into coverage and hands colours to Over, which stores them
 * premultiplied; ToRgba8 divides the alpha back out at the end. The order of Paint calls matters,
 * since a later layer covers an earlier one.
 */
#include "canvas.h"

#include <cmath>

namespace spritegen {
namespace {

// Pixel coverage of the inside of a distance field, anti-aliased over one pixel.
float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

}  // namespace

// The edges must differ, but may be given in falling order, as Paint does for shadows: Smooth(4,
// -4, 2) has t = 0.25 and returns about 0.16.
float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Rgba Mix(const Rgba& a, const Rgba& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Needs at least one colour. Capping i at the last pair keeps t = 1 in range: with three colours
// pos is 2, i is 1 and the mix is all colors[2].
Rgba Ramp(const std::vector<Rgba>& colors, float t) {
  if (colors.size() == 1) return colors.front();
  const float pos = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(colors.size() - 1);
  const size_t i = std::min(static_cast<size_t>(pos), colors.size() - 2);
  return Mix(colors[i], colors[i + 1], pos - static_cast<float>(i));
}

Rgba Gradient::At(Vec2 p, const Box& b) const {
  if (kind == Kind::Solid || colors.size() == 1) return colors.front();
  float t = 0;
  if (kind == Kind::Linear) {
    // Angle 0 points down, as y grows downwards. The extent is the box's length along dir, so t
    // runs from 0 to 1 across it: at 90 degrees a 100 x 50 box has extent 100, and its left edge
    // gets -50 / 100 + 0.5 = 0.
    const Vec2 dir{std::sin(Radians(angle)), std::cos(Radians(angle))};
    const float extent = std::abs(b.Width() * dir.x) + std::abs(b.Height() * dir.y);
    t = Dot(p - b.Center(), dir) / std::max(extent, 1e-3f) + 0.5f;
  } else {
    const Vec2 c{b.x0 + center.x * b.Width(), b.y0 + center.y * b.Height()};
    t = Length(p - c) / std::max(radius * std::max(b.Width(), b.Height()), 1e-3f);
  }
  return Ramp(colors, t);
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

void Canvas::Over(size_t index, const Rgba& c, float coverage) {
  const float a = c.a * coverage;
  if (a <= 0) return;
  Rgba& d = pixels_[index];
  d.r = c.r * a + d.r * (1 - a);
  d.g = c.g * a + d.g * (1 - a);
  d.b = c.b * a + d.b * (1 - a);
  d.a = a + d.a * (1 - a);
}

void Canvas::Paint(const Layer& layer) {
  const Box bounds = layer.shape.Bounds();
  if (bounds.Empty()) return;
  const float grow = layer.outline && layer.outline->outside ? layer.outline->width : 0;
  Box reach = bounds.Grown(grow + 2);
  if (layer.shadow) {
    Box shadow = bounds.Grown(grow + layer.shadow->blur + 2);
    reach.Include(Box{shadow.x0 + layer.shadow->offset.x, shadow.y0 + layer.shadow->offset.y,
                      shadow.x1 + layer.shadow->offset.x, shadow.y1 + layer.shadow->offset.y});
  }
  const int x0 = std::max(0, static_cast<int>(std::floor(reach.x0)));
  const int y0 = std::max(0, static_cast<int>(std::floor(reach.y0)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(reach.x1)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(reach.y1)));
  const float inner_stroke = layer.outline && !layer.outline->outside ? layer.outline->width : 0;
  const float gloss_inset = inner_stroke + 0.05f * std::min(bounds.Width(), bounds.Height());

  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const size_t index = static_cast<size_t>(y) * width_ + x;
      const float keep = layer.opacity * (layer.clip ? Coverage(layer.clip->Distance(p)) : 1.0f);
      if (keep <= 0) continue;
      if (layer.shadow) {
        const float ds = layer.shape.Distance(p - layer.shadow->offset) - grow;
        const float blur = std::max(layer.shadow->blur, 0.5f);
        Over(index, layer.shadow->color, keep * Smooth(blur, -blur, ds));
      }
      const float d = layer.shape.Distance(p);
      // An outside outline is the whole grown shape, painted before the fill that covers its
      // middle; an unfilled shape therefore shows it inside as well.
      if (layer.outline && layer.outline->outside) Over(index, layer.outline->color, keep * Coverage(d - grow));
      if (layer.fill) Over(index, layer.fill->At(p, bounds), keep * Coverage(d));
      if (layer.gloss > 0) {
        const float fade = 1.0f - Smooth(bounds.y0, bounds.y0 + bounds.Height() * 0.55f, p.y);
        Over(index, Rgba{1, 1, 1, layer.gloss}, keep * fade * Coverage(d + gloss_inset));
      }
      // The difference of two coverages leaves a ring: for width 3, d = -1 gives 1 - 0 and d = -5
      // gives 1 - 1.
      if (layer.outline && !layer.outline->outside)
        Over(index, layer.outline->color, keep * (Coverage(d) - Coverage(d + inner_stroke)));
    }
  }
}

std::vector<uint8_t> Canvas::ToRgba8() const {
  std::vector<uint8_t> out(pixels_.size() * 4, 0);
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const Rgba& p = pixels_[i];
    const uint8_t a = byte(p.a);
    // Skipping here leaves zeros and also avoids dividing by a zero alpha.
    if (a == 0) continue;
    out[i * 4 + 0] = byte(p.r / p.a);
    out[i * 4 + 1] = byte(p.g / p.a);
    out[i * 4 + 2] = byte(p.b / p.a);
    out[i * 4 + 3] = a;
  }
  return out;
}

}  // namespace spritegen
