// Points, boxes and the similarity transforms that place symbols inside sprites.
// Screen convention: x right, y down; positive angles turn clockwise on screen.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace spritegen {

// Carries recipe coordinates to sprite pixels with plain vectors, axis-aligned bounds and a
// transform limited to uniform scale, rotation and offset. A default Box starts inverted, so the
// first Include sets both corners. Transforms are chained with Then from the innermost frame
// outwards; Apply takes a point out, and Invert brings a sample point back to the frame where a
// shape was defined.
struct Vec2 {
  float x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }

constexpr float kPi = 3.14159265358979f;
inline float Radians(float deg) { return deg * kPi / 180.0f; }

struct Box {
  float x0 = std::numeric_limits<float>::max(), y0 = std::numeric_limits<float>::max();
  float x1 = std::numeric_limits<float>::lowest(), y1 = std::numeric_limits<float>::lowest();

  static Box FromXYWH(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }
  // Strict tests: a box of zero width, such as the bounds of a vertical line, is not empty and can
  // still be grown.
  bool Empty() const { return x1 < x0 || y1 < y0; }
  float Width() const { return x1 - x0; }
  float Height() const { return y1 - y0; }
  Vec2 Center() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
  void Include(Vec2 p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  void Include(const Box& b) {
    // Including the inverted corners of an empty box would stretch this one over the whole float
    // range.
    if (!b.Empty()) Include(Vec2{b.x0, b.y0}), Include(Vec2{b.x1, b.y1});
  }
  Box Grown(float by) const { return Empty() ? *this : Box{x0 - by, y0 - by, x1 + by, y1 + by}; }
};

// p' = scale * R(angle) * p + offset. Uniform scale keeps signed distances exact.
struct Similarity {
  float scale = 1, angle = 0;  // angle in radians
  Vec2 offset;

  Vec2 Apply(Vec2 p) const {
    const float c = std::cos(angle), s = std::sin(angle);
    return {scale * (c * p.x - s * p.y) + offset.x, scale * (s * p.x + c * p.y) + offset.y};
  }
  Vec2 Invert(Vec2 q) const {
    const float c = std::cos(angle), s = std::sin(angle);
    const Vec2 d = (q - offset) * (1.0f / scale);
    return {c * d.x + s * d.y, -s * d.x + c * d.y};
  }
  // This transform followed by `outer`.
  Similarity Then(const Similarity& outer) const {
    // The offset is a point in outer's input, so it takes the whole outer transform: scale 2,
    // offset (1, 0) followed by scale 3, offset (5, 0) gives scale 6, offset (8, 0).
    return {scale * outer.scale, angle + outer.angle, outer.Apply(offset)};
  }
  bool IsIdentity() const { return scale == 1 && angle == 0 && offset.x == 0 && offset.y == 0; }

  static Similarity Rotation(float degrees, Vec2 pivot) {
    Similarity r{1, Radians(degrees), {}};
    r.offset = pivot - r.Apply(pivot);
    return r;
  }
  // Maps the square frame [0, frame]^2 into `to`, uniformly scaled and centred.
  static Similarity FitSquare(float frame, const Box& to) {
    // A 200 x 100 box and a frame of 100 give scale 1 and offset (50, 0).
    const float s = std::min(to.Width(), to.Height()) / frame;
    const Vec2 c = to.Center();
    return {s, 0, {c.x - s * frame * 0.5f, c.y - s * frame * 0.5f}};
  }
};

inline Box TransformBox(const Box& b, const Similarity& t) {
  if (b.Empty() || t.IsIdentity()) return b;
  Box out;
  // After a turn any corner can be the extreme one, so all four are included.
  out.Include(t.Apply({b.x0, b.y0}));
  out.Include(t.Apply({b.x1, b.y0}));
  out.Include(t.Apply({b.x0, b.y1}));
  out.Include(t.Apply({b.x1, b.y1}));
  return out;
}

}  // namespace spritegen
