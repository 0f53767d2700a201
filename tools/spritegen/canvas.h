// Layers (a shape with its fill, outline, soft shadow and gloss) painted onto an RGBA canvas.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "shapes.h"

namespace spritegen {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;  // straight alpha, 0..1
};

// Colour helpers shared by the painters (straight alpha unless named otherwise).
Rgba Mix(const Rgba& a, const Rgba& b, float t);
float Smooth(float edge0, float edge1, float x);  // smoothstep
Rgba Ramp(const std::vector<Rgba>& colors, float t);  // evenly spaced stops, t in 0..1

struct Gradient {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  std::vector<Rgba> colors;  // evenly spaced stops
  float angle = 0;           // linear: 0 runs top to bottom, 90 left to right
  Vec2 center{0.5f, 0.5f};   // radial: relative to the shape's bounds
  float radius = 0.5f;       // radial: relative to the larger side of the bounds

  Rgba At(Vec2 p, const Box& bounds) const;
};

struct Stroke {
  float width = 0;
  Rgba color;
  bool outside = false;  // inside strokes keep the shape's size; outside ones grow it
};

struct Shadow {
  Vec2 offset;
  float blur = 0;
  Rgba color;
};

struct Layer {
  Shape shape;
  std::optional<Shape> clip;
  std::optional<Gradient> fill;
  std::optional<Stroke> outline;
  std::optional<Shadow> shadow;
  float gloss = 0;  // strength of the white sheen over the upper half
  float opacity = 1;
};

class Canvas {
 public:
  Canvas(int width, int height);
  void Paint(const Layer& layer);
  // Lays a straight-alpha colour over pixel (x, y), top row first.
  void Blend(int x, int y, const Rgba& color) { Over(static_cast<size_t>(y) * width_ + x, color, 1); }
  // Straight-alpha RGBA bytes; fully transparent pixels are written as zero.
  std::vector<uint8_t> ToRgba8() const;
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  void Over(size_t index, const Rgba& color, float coverage);

  int width_, height_;
  std::vector<Rgba> pixels_;  // premultiplied
};

}  // namespace spritegen
