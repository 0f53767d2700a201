/*
 * Generates the primitive shapes by feeding quads and 2D profiles to a MeshBuilder, and picks one
 * by name. Round shapes are arcs turned around the y axis, the gutter is arcs pushed along z, and
 * flat faces are quads. Corner order is free throughout, since the builder turns each triangle to
 * match its normals. Faces that meet at a sharp edge get vertices of their own, so that each side
 * keeps its normal.
 */
#include <algorithm>
#include <cmath>

#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_data.h"

namespace rb::mesh {
namespace {

// Points of a circle arc of `radius` around `centre`, normals pointing away from the
// centre (or toward it with `inward`).
std::vector<ProfilePoint> Arc(Vec2 centre, float radius, float from, float to, int steps, bool inward = false) {
  std::vector<ProfilePoint> points;
  for (int i = 0; i <= steps; ++i) {
    // Both ends are included, giving steps + 1 points. Steps must be at least 1, or this divides
    // zero by zero; the callers clamp their counts.
    float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    Vec2 dir{std::cos(a), std::sin(a)};
    points.push_back({centre + dir * radius, inward ? -dir : dir});
  }
  return points;
}

int AtLeast(int value, int minimum) { return std::max(value, minimum); }

}  // namespace

MeshData Box(const Vec3& size) {
  MeshBuilder b;
  const Vec3 half = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {-1.0f, 1.0f}) {
      Vec3 n(0), du(0), dv(0);
      n[axis] = sign;
      // The other two axes span the face. For size (4, 0.5, 20) and the +x side, c is (2, 0, 0),
      // du is (0, 0.25, 0) and dv is (0, 0, 10).
      du[(axis + 1) % 3] = half[(axis + 1) % 3];
      dv[(axis + 2) % 3] = half[(axis + 2) % 3];
      Vec3 c = n * half;
      b.Quad(c - du - dv, c - du + dv, c + du + dv, c + du - dv, n);
    }
  }
  return b.Finish();
}

MeshData Sphere(float radius, int slices, int stacks) {
  MeshBuilder b;
  // The arc climbs from the bottom pole to the top one, so x, the distance from the axis, does not
  // go below zero beyond rounding.
  b.Lathe(Arc({0, 0}, radius, -math::kPi / 2, math::kPi / 2, AtLeast(stacks, 2)), AtLeast(slices, 3));
  return b.Finish();
}

MeshData Cylinder(float radius, float height, int slices) {
  MeshBuilder b;
  const float y = height / 2;
  slices = AtLeast(slices, 3);
  b.Lathe({{{radius, -y}, {1, 0}}, {{radius, y}, {1, 0}}}, slices);
  // A cap is a profile from the axis to the rim; at the axis one triangle of each cell collapses
  // and the builder drops it.
  b.Lathe({{{0, y}, {0, 1}}, {{radius, y}, {0, 1}}}, slices);
  b.Lathe({{{radius, -y}, {0, -1}}, {{0, -y}, {0, -1}}}, slices);
  return b.Finish();
}

MeshData Capsule(float radius, float height, int slices) {
  MeshBuilder b;
  slices = AtLeast(slices, 3);
  const int stacks = AtLeast(slices / 4, 4);
  // Half the length of the straight wall. Radius 0.5 and height 2 give 0.5, so the ends reach y =
  // -1 and 1; a height under twice the radius gives 0, a plain sphere.
  const float straight = std::max(height / 2 - radius, 0.0f);
  auto profile = Arc({0, -straight}, radius, -math::kPi / 2, 0, stacks);
  auto top = Arc({0, straight}, radius, 0, math::kPi / 2, stacks);
  // No profile is needed for the wall: the lathe joins the last point of the lower arc to the
  // first of the upper one, both at x = radius with a level normal.
  profile.insert(profile.end(), top.begin(), top.end());
  b.Lathe(profile, slices);
  return b.Finish();
}

MeshData Torus(float radius, float tube, int segments, int sides) {
  MeshBuilder b;
  // The circle's last point repeats its first, which closes the tube and gives the texture a seam.
  b.Lathe(Arc({radius, 0}, tube, 0, 2 * math::kPi, AtLeast(sides, 3)), AtLeast(segments, 3));
  return b.Finish();
}

MeshData Plane(const Vec2& size) {
  MeshBuilder b;
  const float x = size.x / 2, z = size.y / 2;
  b.Quad({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, math::kUp);
  return b.Finish();
}

MeshData Ramp(const Vec3& size) {
  MeshBuilder b;
  const float w = size.x / 2, y0 = -size.y / 2, y1 = size.y / 2, l = size.z / 2;
  b.Quad({-w, y0, -l}, {-w, y0, l}, {w, y0, l}, {w, y0, -l}, -math::kUp);
  b.Quad({-w, y0, l}, {-w, y1, l}, {w, y1, l}, {w, y0, l}, math::kForward);
  // The slope runs along (0, size.y, size.z), and this normal is perpendicular to it: for size (2,
  // 1, 4), (0, 1, 4) and (0, 4, -1) have a dot product of 0.
  b.Quad({-w, y0, -l}, {-w, y1, l}, {w, y1, l}, {w, y0, -l}, math::SafeNormalize({0, size.z, -size.y}));
  for (float x : {-w, w}) {
    Vec3 n{x < 0 ? -1.0f : 1.0f, 0, 0};
    // C++ leaves open which Vertex call runs first; each returns its own corner's index, so the
    // triangle is the same.
    b.Triangle(b.Vertex({x, y0, -l}, n, {0, 0}), b.Vertex({x, y0, l}, n, {1, 0}), b.Vertex({x, y1, l}, n, {1, 1}));
  }
  return b.Finish();
}

MeshData HalfPipe(float radius, float length, float thickness, int segments) {
  MeshBuilder b;
  segments = AtLeast(segments, 2);
  const float outer = radius + thickness;
  // From pi to 2 pi the arc runs from -x through the bottom to +x. Both arcs need the same number
  // of steps, as the ends below pair their points by index.
  auto inner = Arc({0, 0}, radius, math::kPi, 2 * math::kPi, segments, true);
  auto shell = Arc({0, 0}, outer, math::kPi, 2 * math::kPi, segments);
  b.Extrude(inner, length);
  b.Extrude(shell, length);
  // The two flat rims at axis height, closing the gap between the inner and outer surfaces.
  b.Extrude({{{-outer, 0}, {0, 1}}, {{-radius, 0}, {0, 1}}}, length);
  b.Extrude({{{radius, 0}, {0, 1}}, {{outer, 0}, {0, 1}}}, length);
  // The two ends: half rings between the inner and the outer arc.
  for (float z : {-length / 2, length / 2}) {
    Vec3 n{0, 0, z < 0 ? -1.0f : 1.0f};
    int previousIn = -1, previousOut = -1;
    for (int i = 0; i <= segments; ++i) {
      Vec2 pi = inner[i].position, po = shell[i].position;
      // Maps -outer to 0 and +outer to 1, so the end shows a flat, undistorted cut of the texture.
      int in = b.Vertex({pi, z}, n, pi / (2 * outer) + 0.5f);
      int out = b.Vertex({po, z}, n, po / (2 * outer) + 0.5f);
      if (i > 0) {
        b.Triangle(previousIn, previousOut, out);
        b.Triangle(previousIn, out, in);
      }
      previousIn = in;
      previousOut = out;
    }
  }
  return b.Finish();
}

std::optional<MeshData> Primitive(const std::string& name, const PrimitiveParams& p) {
  const int s = p.segments;
  if (name == "Box") return Box(p.size);
  // Keeps the default proportion of 24 slices to 16 stacks; the torus below does the same with 32
  // to 12. Small counts that round down too far are raised by the generators.
  if (name == "Sphere") return s > 0 ? Sphere(p.radius, s, s * 2 / 3) : Sphere(p.radius);
  if (name == "Cylinder") return s > 0 ? Cylinder(p.radius, p.height, s) : Cylinder(p.radius, p.height);
  if (name == "Capsule") return s > 0 ? Capsule(p.radius, p.height, s) : Capsule(p.radius, p.height);
  if (name == "Torus") return s > 0 ? Torus(p.radius, p.thickness, s, s * 3 / 8) : Torus(p.radius, p.thickness);
  if (name == "Plane") return Plane({p.size.x, p.size.z});
  if (name == "Ramp") return Ramp(p.size);
  if (name == "HalfPipe") {
    return s > 0 ? HalfPipe(p.radius, p.length, p.thickness, s) : HalfPipe(p.radius, p.length, p.thickness);
  }
  return std::nullopt;
}

std::vector<Vec3> ComputeNormals(const std::vector<Vec3>& vertices, const std::vector<int>& triangles) {
  std::vector<Vec3> normals(vertices.size(), Vec3(0));
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    // Left unnormalized, so larger faces weigh more in the average. The direction follows the
    // order of the indices, which must be in range.
    Vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  // A vertex no triangle uses, or whose faces cancel out, has a zero sum; normalizing that would
  // give NaN, so it points up.
  for (auto& n : normals) n = glm::dot(n, n) > 0 ? glm::normalize(n) : math::kUp;
  return normals;
}

}  // namespace rb::mesh
