/*
 * Checks a triangle mesh and builds its Bullet shape. SetMesh rejects bad indices with an
 * exception, while MakeShape checks again, logs and falls back to an empty shape. A usable mesh
 * becomes a convex hull when asked for or required, otherwise a triangle shape that owns scaled
 * copies of its data. World scale is baked into the points, so a new scale needs a new shape.
 */
#include <stdexcept>
#include <string>

#include "platform/core/log.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/collider.h"
#include "platform/scene/registry.h"

namespace rb {

using physics::detail::ToBt;

RB_REGISTER_COMPONENT(MeshCollider);

namespace {

// What is wrong with a mesh, or "" when it can be used.
std::string MeshProblem(const std::vector<Vec3>& vertices, const std::vector<int>& triangles) {
  // Seven indices fail here; an empty list passes, and the loop below then has nothing to check.
  if (triangles.size() % 3 != 0) {
    return log::Cat(triangles.size(), " triangle indices do not make whole triangles");
  }
  for (size_t i = 0; i < triangles.size(); ++i) {
    if (triangles[i] < 0 || static_cast<size_t>(triangles[i]) >= vertices.size()) {
      return log::Cat("triangle index ", i, " is ", triangles[i], ", outside the ", vertices.size(),
                      " vertices");
    }
  }
  return "";
}

// Bullet's triangle mesh shape only points at its triangles; this keeps them with it.
struct TriangleStorage {
  TriangleStorage(const std::vector<Vec3>& vertices, const std::vector<int>& triangles, const Vec3& scale)
      : points(Scaled(vertices, scale)),
        indices(triangles),
        array(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
              static_cast<int>(vertices.size()), points.data(), 3 * sizeof(btScalar)) {}

  // Packs x, y, z without padding, as the stride of three scalars given to `array` expects:
  // (1,2,3) at scale (2,1,1) is stored as 2, 2, 3.
  static std::vector<btScalar> Scaled(const std::vector<Vec3>& vertices, const Vec3& scale) {
    std::vector<btScalar> out;
    out.reserve(vertices.size() * 3);
    for (const Vec3& v : vertices) {
      out.insert(out.end(), {v.x * scale.x, v.y * scale.y, v.z * scale.z});
    }
    return out;
  }

  // Must be declared before `array`, whose constructor takes pointers into both vectors; members
  // are initialised in declaration order.
  std::vector<btScalar> points;
  std::vector<int> indices;
  btTriangleIndexVertexArray array;
};

// TriangleStorage has to stay the first base: the Bullet base builds its tree from `array` while
// it is being constructed, and bases are destroyed in reverse order.
class TriangleMeshShape final : private TriangleStorage, public btBvhTriangleMeshShape {
 public:
  TriangleMeshShape(const std::vector<Vec3>& vertices, const std::vector<int>& triangles, const Vec3& scale)
      : TriangleStorage(vertices, triangles, scale), btBvhTriangleMeshShape(&array, true) {}
};

}  // namespace

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles) {
  // Checked before anything is assigned, so a throw leaves the previous mesh in place.
  if (std::string problem = MeshProblem(vertices, triangles); !problem.empty()) {
    throw std::invalid_argument("MeshCollider.SetMesh: " + problem);
  }
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  ShapeChanged();
}

void MeshCollider::setConvex(bool on) {
  if (on == convex_) return;
  convex_ = on;
  ShapeChanged();
}

void MeshCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("vertices", vertices_);
  v.Field("triangles", triangles_);
  v.Field("convex", convex_);
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vec3& scale, bool convexOnly) const {
  // Meshes read from data files are checked here, where they are first used.
  if (std::string problem = MeshProblem(vertices_, triangles_); !problem.empty()) {
    log::Error(log::Cat("MeshCollider on '", name(), "': ", problem, "; it collides with nothing"));
    return std::make_unique<btEmptyShape>();
  }
  // Vertices without triangles collide with nothing, even when `convex_` is set, and this is not
  // reported as an error.
  if (triangles_.empty()) return std::make_unique<btEmptyShape>();
  if (convex_ || convexOnly) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Every vertex goes in, whether a triangle uses it or not. Passing false puts off the bounds,
    // which are then computed once below instead of per point.
    for (const Vec3& v : vertices_) hull->addPoint(ToBt(v * scale), false);
    hull->recalcLocalAabb();
    return hull;
  }
  return std::make_unique<TriangleMeshShape>(vertices_, triangles_, scale);
}

}  // namespace rb
