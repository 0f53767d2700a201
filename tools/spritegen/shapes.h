// Vector primitives as signed distance functions (negative inside, in pixels), so
// that anti-aliasing, outlines and soft shadows all come from one distance query.
#pragma once

#include <functional>
#include <vector>

#include "geometry.h"

namespace spritegen {

using Sdf = std::function<float(Vec2)>;

struct Primitive {
  Sdf distance;
  Box bounds;
  bool cut = false;  // subtracts itself from the parts before it
};

Primitive Circle(Vec2 center, float radius);
Primitive Ellipse(Vec2 center, float rx, float ry);
Primitive RoundRect(const Box& box, float corner);
Primitive Ring(Vec2 center, float radius, float width);
Primitive Polygon(std::vector<Vec2> points, float rounding);
Primitive Polyline(std::vector<Vec2> points, float width);
// Angles in degrees clockwise from 12 o'clock, from < to.
Primitive Arc(Vec2 center, float radius, float width, float from, float to);
Primitive Sector(Vec2 center, float outer, float inner, float from, float to);
Primitive Star(Vec2 center, float outer, float inner, int points);
Primitive Transformed(Primitive p, const Similarity& t);

// Union of parts in order; a cut part removes itself from everything before it.
class Shape {
 public:
  void Add(Primitive p);
  float Distance(Vec2 p) const;
  Box Bounds() const { return bounds_; }
  bool Empty() const { return parts_.empty(); }

 private:
  std::vector<Primitive> parts_;
  Box bounds_;
};

}  // namespace spritegen
