/*
 * Describes shapes as signed distance functions: negative inside, zero on the edge, positive
 * outside. Each builder checks or clamps its input as needed, then returns a closure that owns its
 * parameters, together with bounds for the area it can cover. Transformed wraps such a closure for
 * another frame, and Shape gathers parts in order and combines their distances into one.
 */
#include "shapes.h"

#include <stdexcept>

namespace spritegen {
namespace {

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a, ba = b - a;
  const float len2 = Dot(ba, ba);
  // Clamping keeps the nearest point on the segment; when both ends coincide, h is 0 and the
  // distance is to that point.
  const float h = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return Length(pa - ba * h);
}

// Clockwise angle from 12 o'clock in degrees, 0..360.
float CompassAngle(Vec2 d) {
  // The swapped arguments put 0 at the top and, with y down, make angles grow clockwise: (1, 0)
  // gives 90, (0, 1) gives 180, and (-1, 0) gives -90, returned as 270.
  float a = std::atan2(d.x, -d.y) * 180.0f / kPi;
  return a < 0 ? a + 360.0f : a;
}

bool InAngleRange(float a, float from, float to) {
  // Measures from the start of the range, so it may cross 12 o'clock: for 350 to 370, angle 5
  // becomes -345, then 15, which is within 20. `to` must not be smaller than `from`; 350 to 10
  // matches nothing.
  float rel = std::fmod(a - from, 360.0f);
  if (rel < 0) rel += 360.0f;
  return rel <= to - from;
}

Vec2 CompassPoint(Vec2 c, float radius, float degrees) {
  const float r = Radians(degrees);
  return {c.x + radius * std::sin(r), c.y - radius * std::cos(r)};
}

Box CircleBounds(Vec2 c, float r) { return {c.x - r, c.y - r, c.x + r, c.y + r}; }

}  // namespace

Primitive Circle(Vec2 c, float r) {
  return {[c, r](Vec2 p) { return Length(p - c) - r; }, CircleBounds(c, r)};
}

Primitive Ellipse(Vec2 c, float rx, float ry) {
  // Quilez's first-order ellipse distance: exact on the curve, close enough near it.
  return {[c, rx, ry](Vec2 p) {
            const Vec2 q = p - c;
            const float k0 = Length({q.x / rx, q.y / ry});
            const float k1 = Length({q.x / (rx * rx), q.y / (ry * ry)});
            // k1 is zero only at the centre, where the nearest edge lies one smaller radius away.
            return k1 > 0 ? k0 * (k0 - 1.0f) / k1 : -std::min(rx, ry);
          },
          {c.x - rx, c.y - ry, c.x + rx, c.y + ry}};
}

Primitive RoundRect(const Box& b, float corner) {
  const Vec2 c = b.Center();
  const Vec2 half{b.Width() * 0.5f, b.Height() * 0.5f};
  const float r = std::clamp(corner, 0.0f, std::min(half.x, half.y));
  return {[c, half, r](Vec2 p) {
            // Folds the point into one quadrant and measures from the centre of the corner circle.
            // For a 20 x 10 box with radius 2, the middle gives q = (-8, -3) and a distance of -3
            // - 2 = -5.
            const Vec2 q{std::abs(p.x - c.x) - half.x + r, std::abs(p.y - c.y) - half.y + r};
            const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
          },
          b};
}

Primitive Ring(Vec2 c, float r, float w) {
  return {[c, r, w](Vec2 p) { return std::abs(Length(p - c) - r) - w * 0.5f; }, CircleBounds(c, r + w * 0.5f)};
}

Primitive Polygon(std::vector<Vec2> pts, float rounding) {
  if (pts.size() < 3) throw std::runtime_error("a polygon needs at least 3 points");
  Box bounds;
  for (auto p : pts) bounds.Include(p);
  // Quilez's exact polygon distance (winding test for the sign).
  return {[pts = std::move(pts), rounding](Vec2 p) {
            float d = Dot(p - pts[0], p - pts[0]);
            float sign = 1.0f;
            // j trails i and starts at the last point, which closes the outline.
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i, ++i) {
              const Vec2 e = pts[j] - pts[i], w = p - pts[i];
              const float h = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
              const Vec2 b = w - e * h;
              d = std::min(d, Dot(b, b));
              const bool c1 = p.y >= pts[i].y, c2 = p.y < pts[j].y, c3 = e.x * w.y > e.y * w.x;
              // Flips at each edge that crosses the point's height on one side, so an odd number
              // of crossings means inside. The pair >= and < keeps a shared vertex from counting
              // twice.
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
            }
            // Subtracting moves the edge outwards and rounds the corners, so the bounds grow by
            // the same amount.
            return sign * std::sqrt(d) - rounding;
          },
          bounds.Grown(rounding)};
}

Primitive Polyline(std::vector<Vec2> pts, float w) {
  if (pts.size() < 2) throw std::runtime_error("a line needs at least 2 points");
  Box bounds;
  for (auto p : pts) bounds.Include(p);
  return {[pts = std::move(pts), w](Vec2 p) {
            float d = std::numeric_limits<float>::max();
            for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, SegmentDistance(p, pts[i - 1], pts[i]));
            return d - w * 0.5f;
          },
          bounds.Grown(w * 0.5f)};
}

Primitive Arc(Vec2 c, float r, float w, float from, float to) {
  const Vec2 a = CompassPoint(c, r, from), b = CompassPoint(c, r, to);
  return {[=](Vec2 p) {
            const Vec2 d = p - c;
            if (InAngleRange(CompassAngle(d), from, to)) return std::abs(Length(d) - r) - w * 0.5f;
            // Beyond the angle range the nearer end point decides, which gives round caps.
            return std::min(Length(p - a), Length(p - b)) - w * 0.5f;
          },
          CircleBounds(c, r + w * 0.5f)};
}

Primitive Sector(Vec2 c, float outer, float inner, float from, float to) {
  if (to - from > 180.0f) throw std::runtime_error("a sector spans at most 180 degrees");
  const Vec2 a0 = CompassPoint(c, inner, from), a1 = CompassPoint(c, outer, from);
  const Vec2 b0 = CompassPoint(c, inner, to), b1 = CompassPoint(c, outer, to);
  return {[=](Vec2 p) {
            const Vec2 d = p - c;
            const float len = Length(d);
            // Positive outside the band between the radii, negative within it.
            const float radial = std::max(len - outer, inner - len);
            const float edges = std::min(SegmentDistance(p, a0, a1), SegmentDistance(p, b0, b1));
            if (!InAngleRange(CompassAngle(d), from, to)) return edges;
            // Inside, the nearer border has the larger negative value: radial -2 and an edge 10
            // away give -2.
            return radial > 0 ? radial : std::max(radial, -edges);
          },
          CircleBounds(c, outer)};
}

Primitive Star(Vec2 c, float outer, float inner, int points) {
  if (points < 3) throw std::runtime_error("a star needs at least 3 points");
  std::vector<Vec2> pts;
  // Outer and inner points alternate from 12 o'clock; a five-pointed star has ten, 36 degrees
  // apart.
  for (int i = 0; i < points * 2; ++i)
    pts.push_back(CompassPoint(c, i % 2 ? inner : outer, 180.0f * static_cast<float>(i) / static_cast<float>(points)));
  return Polygon(std::move(pts), 0);
}

Primitive Transformed(Primitive p, const Similarity& t) {
  if (t.IsIdentity()) return p;
  Primitive out;
  out.bounds = TransformBox(p.bounds, t);
  out.cut = p.cut;
  // Samples are taken back to the primitive's own frame, and the result is scaled to outer units:
  // a local distance of 3 at scale 2 is 6.
  out.distance = [d = std::move(p.distance), t](Vec2 q) { return d(t.Invert(q)) * t.scale; };
  return out;
}

void Shape::Add(Primitive p) {
  // A cut can only remove area, so it must not widen the bounds.
  if (!p.cut) bounds_.Include(p.bounds);
  parts_.push_back(std::move(p));
}

float Shape::Distance(Vec2 p) const {
  float d = std::numeric_limits<float>::max();
  for (const auto& part : parts_) {
    const float pd = part.distance(p);
    // Parts apply in order: union takes the smaller distance, a cut the larger of d and -pd. A
    // point at -5 in a circle and -2 in a cut ends at 2, outside.
    d = part.cut ? std::max(d, -pd) : std::min(d, pd);
  }
  return d;
}

}  // namespace spritegen
