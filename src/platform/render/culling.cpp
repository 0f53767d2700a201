/*
 * Bounds meshes with spheres, places them by model matrices and tests them against the planes of a
 * clip volume.
 */
#include "platform/render/culling.h"

#include <algorithm>

namespace rb::render {

Sphere BoundingSphere(const mesh::MeshData& mesh) {
  if (mesh.vertices.empty()) return {};
  Vec3 lo = mesh.vertices.front(), hi = lo;
  for (const Vec3& v : mesh.vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  // Vertices (0,0,0) and (2,0,0) give centre (1,0,0) and radius 1.
  Sphere s{(lo + hi) * 0.5f, 0};
  for (const Vec3& v : mesh.vertices) s.radius = std::max(s.radius, glm::distance(v, s.centre));
  return s;
}

Sphere Transformed(const Sphere& local, const Mat4& model) {
  const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
  return {Vec3(model * Vec4(local.centre, 1)), local.radius * scale};
}

Frustum::Frustum(const Mat4& m) {
  // Rows of the matrix combine into the clip planes (Gribb and Hartmann).
  auto row = [&m](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
  planes_ = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
  // With unit normals the plane equation yields a true distance, comparable with a radius.
  for (Vec4& p : planes_) p /= glm::length(Vec3(p));
}

bool Frustum::Touches(const Sphere& s) const {
  for (const Vec4& p : planes_) {
    // Rejects only a sphere wholly behind one plane; one just past a corner may still pass, which
    // costs a draw but hides nothing visible.
    if (glm::dot(Vec3(p), s.centre) + p.w < -s.radius) return false;
  }
  return true;
}

}  // namespace rb::render
