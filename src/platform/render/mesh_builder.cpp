/*
 * Grows one set of vertex arrays and an index list from quads, lathed profiles and extruded
 * profiles. Lathe and Extrude append a grid of vertices row by row, then Strip joins neighbouring
 * rows through Triangle, which settles the winding. Indices count from the start of the whole
 * mesh, so several shapes can go into one builder before the arrays are moved out.
 */
#include "platform/render/mesh_builder.h"

#include <cmath>

namespace rb::mesh {

int MeshBuilder::Vertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
  data_.vertices.push_back(position);
  data_.normals.push_back(normal);
  data_.uvs.push_back(uv);
  return static_cast<int>(data_.vertices.size()) - 1;
}

void MeshBuilder::Triangle(int a, int b, int c) {
  const auto& v = data_.vertices;
  const auto& n = data_.normals;
  // The length of this product is twice the triangle's area, so the test below compares a squared
  // length: anything under about 1e-7 counts as collapsed.
  Vec3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
  // A collapsed triangle (a pole of a sphere) draws nothing; leave it out.
  if (glm::dot(face, face) < 1e-14f) return;
  // Swapping two corners flips the face. Summing the three normals gives a usable direction where
  // they differ, as on curved surfaces.
  if (glm::dot(face, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
  data_.triangles.insert(data_.triangles.end(), {a, b, c});
}

void MeshBuilder::Quad(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& normal) {
  int a = Vertex(p0, normal, {0, 0});
  int b = Vertex(p1, normal, {0, 1});
  int c = Vertex(p2, normal, {1, 1});
  int d = Vertex(p3, normal, {1, 0});
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void MeshBuilder::Strip(int first, int rows, int columns) {
  const int stride = columns + 1;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // With first = 0 and 3 columns the stride is 4, so row 1, column 2 joins vertices 6 and 7 to
      // 10 and 11.
      int a = first + r * stride + c, b = a + 1, d = a + stride, e = d + 1;
      Triangle(a, d, e);
      Triangle(a, e, b);
    }
  }
}

void MeshBuilder::Lathe(const std::vector<ProfilePoint>& profile, int slices) {
  const int first = static_cast<int>(data_.vertices.size());
  const int rows = static_cast<int>(profile.size());
  for (int i = 0; i < rows; ++i) {
    const auto& p = profile[i];
    for (int j = 0; j <= slices; ++j) {
      // The seam repeats its first column so the texture wraps once around.
      float a = 2 * math::kPi * static_cast<float>(j) / static_cast<float>(slices);
      float s = std::sin(a), c = std::cos(a);
      Vertex({p.position.x * s, p.position.y, p.position.x * c}, {p.normal.x * s, p.normal.y, p.normal.x * c},
             {static_cast<float>(j) / slices, rows > 1 ? static_cast<float>(i) / (rows - 1) : 0});
    }
  }
  // Strip wants the gaps between profile points; a profile of one point leaves vertices but no
  // triangles.
  Strip(first, rows - 1, slices);
}

void MeshBuilder::Extrude(const std::vector<ProfilePoint>& profile, float length) {
  const int first = static_cast<int>(data_.vertices.size());
  const int points = static_cast<int>(profile.size());
  for (int end = 0; end < 2; ++end) {
    float z = end == 0 ? -length / 2 : length / 2;
    for (int i = 0; i < points; ++i) {
      const auto& p = profile[i];
      Vertex({p.position.x, p.position.y, z}, {p.normal.x, p.normal.y, 0},
             {points > 1 ? static_cast<float>(i) / (points - 1) : 0, static_cast<float>(end)});
    }
  }
  Strip(first, 1, points - 1);
}

}  // namespace rb::mesh
