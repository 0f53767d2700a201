// Leaving out what cannot show: bounding spheres against the camera's view volume and
// against the light's shadow square. Pure math, no GL.
#pragma once

#include <array>

#include "platform/core/math.h"
#include "platform/render/mesh_data.h"

namespace rb::render {

struct Sphere {
  Vec3 centre{0};
  float radius = 0;
};

// The sphere around a mesh's vertices (not the tightest; centred on their box).
Sphere BoundingSphere(const mesh::MeshData& mesh);
// The mesh's sphere placed by a model matrix (scaled by its largest axis scale).
Sphere Transformed(const Sphere& local, const Mat4& model);

// The six planes of a view-projection's clip volume; a sphere outside any of them
// cannot show.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  bool Touches(const Sphere& s) const;

 private:
  std::array<Vec4, 6> planes_;  // xyz the inward normal (unit length), w the offset
};

}  // namespace rb::render
