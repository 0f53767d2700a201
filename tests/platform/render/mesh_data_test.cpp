/*
 * Checks the generated primitive meshes by their geometry: extents, matching array sizes, and
 * triangle winding that agrees with the normals. One table of shapes with expected bounds drives
 * the main test; the others cover the half pipe's inner surface, creation by name and computed
 * normals.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/mesh_data.h"

namespace rb::mesh {
namespace {

// Starts inside out, so the first vertex replaces both corners; a mesh without vertices would keep
// these inverted values.
struct Bounds {
  Vec3 min{1e9f}, max{-1e9f};
};

Bounds BoundsOf(const MeshData& m) {
  Bounds b;
  for (const Vec3& v : m.vertices) {
    b.min = glm::min(b.min, v);
    b.max = glm::max(b.max, v);
  }
  return b;
}

struct Shape {
  std::string name;
  MeshData mesh;
  Vec3 min, max;
  bool convex;  // every face looks away from the centre
};

// Expected corners follow from the parameters: Torus(2, 0.5f) reaches 2 + 0.5 = 2.5 in x and z but
// just the tube's 0.5 in y, and a capsule's length of 3 includes its caps, giving y from -1.5 to
// 1.5.
std::vector<Shape> Shapes() {
  return {
      {"Box", Box({2, 4, 6}), {-1, -2, -3}, {1, 2, 3}, true},
      {"Sphere", Sphere(0.5f), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
      {"Cylinder", Cylinder(1, 3), {-1, -1.5f, -1}, {1, 1.5f, 1}, true},
      {"Capsule", Capsule(0.5f, 3), {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}, true},
      {"Torus", Torus(2, 0.5f), {-2.5f, -0.5f, -2.5f}, {2.5f, 0.5f, 2.5f}, false},
      {"Plane", Plane({4, 10}), {-2, 0, -5}, {2, 0, 5}, false},
      {"Ramp", Ramp({2, 1, 4}), {-1, -0.5f, -2}, {1, 0.5f, 2}, true},
      {"HalfPipe", HalfPipe(2, 10, 0.5f), {-2.5f, -2.5f, -5}, {2.5f, 0, 5}, false},
  };
}

TEST(MeshData, PrimitivesFillTheirSizeAndFaceOutward) {
  for (const Shape& s : Shapes()) {
    const MeshData& m = s.mesh;
    ASSERT_GT(m.triangleCount(), 0u) << s.name;
    ASSERT_EQ(m.normals.size(), m.vertices.size()) << s.name;
    ASSERT_EQ(m.uvs.size(), m.vertices.size()) << s.name;
    ASSERT_EQ(m.triangles.size() % 3, 0u) << s.name;
    Bounds b = BoundsOf(m);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(b.min[k], s.min[k], 1e-4f) << s.name << " axis " << k;
      EXPECT_NEAR(b.max[k], s.max[k], 1e-4f) << s.name << " axis " << k;
    }
    // Inside every convex shape here (a ramp's slope runs through its box's centre).
    Vec3 centre(0);
    // The mean of the vertices, not the middle of the bounds.
    for (const Vec3& v : m.vertices) centre += v / static_cast<float>(m.vertices.size());
    for (size_t i = 0; i < m.triangles.size(); i += 3) {
      const Vec3 &a = m.vertices[m.triangles[i]], &bv = m.vertices[m.triangles[i + 1]], &c = m.vertices[m.triangles[i + 2]];
      const Vec3 face = glm::cross(bv - a, c - a);
      // The sum is enough, since the sign of the dot product is what counts and not its length.
      const Vec3 normal = m.normals[m.triangles[i]] + m.normals[m.triangles[i + 1]] + m.normals[m.triangles[i + 2]];
      // The winding agrees with the normals: the front is where they point.
      ASSERT_GT(glm::dot(face, normal), 0) << s.name << " triangle " << i / 3;
      // The check above would pass if winding and normals were both turned inward; this one
      // catches that. It cannot hold for a torus or half pipe, whose inner faces look toward the
      // centre.
      if (s.convex) {
        ASSERT_GT(glm::dot(face, (a + bv + c) / 3.0f - centre), 0) << s.name << " triangle " << i / 3;
      }
    }
  }
}

TEST(MeshData, HalfPipeRollingSurfaceFacesTheAxis) {
  MeshData m = HalfPipe(2, 10, 0.5f);
  // The lowest point of the inside, under the axis, has its normal straight up.
  bool found = false;
  for (size_t i = 0; i < m.vertices.size(); ++i) {
    // Inner radius 2 below the axis, at the end z = -10 / 2. Several vertices may share this place
    // with different normals, so one pointing up is enough.
    if (glm::length(m.vertices[i] - Vec3(0, -2, -5)) < 1e-4f && m.normals[i].y > 0.99f) found = true;
  }
  EXPECT_TRUE(found);
}

TEST(MeshData, PrimitiveByNameUsesTheFileParameters) {
  PrimitiveParams p;
  p.size = {3, 1, 8};
  p.radius = 2;
  p.length = 6;
  p.thickness = 0.25f;
  // Each shape reads its own parameters: the box takes size.z / 2 = 4, while the half pipe takes
  // radius + thickness = 2.25 and length / 2 = 3.
  EXPECT_NEAR(BoundsOf(*Primitive("Box", p)).max.z, 4, 1e-5f);
  EXPECT_NEAR(BoundsOf(*Primitive("Plane", p)).max.z, 4, 1e-5f);
  EXPECT_NEAR(BoundsOf(*Primitive("HalfPipe", p)).max.x, 2.25f, 1e-5f);
  EXPECT_NEAR(BoundsOf(*Primitive("HalfPipe", p)).max.z, 3, 1e-5f);
  EXPECT_FALSE(Primitive("Cube", p).has_value());
}

TEST(MeshData, ComputedNormalsAverageTheFaces) {
  // Two triangles of a flat square facing -z (toward a camera at the origin).
  std::vector<Vec3> v = {{0, 0, 5}, {0, 1, 5}, {1, 1, 5}, {1, 0, 5}};
  // For the first triangle the edges (0, 1, 0) and (1, 1, 0) have the cross product (0, 0, -1).
  // Vertices 0 and 2 belong to both triangles, whose equal normals must average to the same unit
  // vector.
  for (const Vec3& n : ComputeNormals(v, {0, 1, 2, 0, 2, 3})) EXPECT_NEAR(glm::distance(n, Vec3(0, 0, -1)), 0, 1e-6f);
}

}  // namespace
}  // namespace rb::mesh
