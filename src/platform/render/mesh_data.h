// Triangle meshes as plain arrays, and the primitive shapes the game's tracks and props
// are built from. No GL here: physics colliders and level tools use the same shapes.
//
// Winding: for every triangle (a, b, c), cross(b - a, c - a) points out of the front
// face (clockwise seen from the front in the y-up, +z-forward world). Shapes are centred
// on the origin unless a generator says otherwise.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace rb::mesh {

// A run of the triangle list drawn with one material of the renderer's list.
struct SubMesh {
  size_t firstIndex = 0;  // into `triangles`, a multiple of 3
  size_t indexCount = 0;
  bool operator==(const SubMesh&) const = default;
};

struct MeshData {
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;  // one per vertex
  std::vector<Vec2> uvs;      // one per vertex
  std::vector<int> triangles; // three indices per triangle
  // In order, covering the triangle list; empty: one sub-mesh, the whole list.
  std::vector<SubMesh> subMeshes;

  size_t triangleCount() const { return triangles.size() / 3; }
  size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
  SubMesh subMesh(size_t i) const { return subMeshes.empty() ? SubMesh{0, triangles.size()} : subMeshes.at(i); }
};

// Full size along x, y and z.
MeshData Box(const Vec3& size);
// Radius, slices around y, stacks from pole to pole.
MeshData Sphere(float radius, int slices = 24, int stacks = 16);
// Axis along y, `height` from cap to cap.
MeshData Cylinder(float radius, float height, int slices = 24);
// Axis along y; `height` is the whole length including both half-sphere ends (at
// least 2 x radius).
MeshData Capsule(float radius, float height, int slices = 24);
// A ring around the y axis: `radius` to the tube's centre line, `tube` the tube radius.
MeshData Torus(float radius, float tube, int segments = 32, int sides = 12);
// A flat square facing +y at height 0: size.x along x, size.y along z.
MeshData Plane(const Vec2& size);
// A wedge standing on y = -size.y / 2: the top slopes up from the -z end (height 0) to
// the +z end (height size.y); size.x is its width.
MeshData Ramp(const Vec3& size);
// A gutter along z: the inside is half a circle of `radius` below the axis (the
// rolling surface), the wall `thickness` thick, `length` long.
MeshData HalfPipe(float radius, float length, float thickness, int segments = 16);

// Shape parameters as scene files give them. Sizes: Box size, Plane (size.x, size.z),
// Ramp size; `radius`, `height`, `thickness` and `length` for the round shapes;
// `segments` 0 keeps each generator's default detail.
struct PrimitiveParams {
  Vec3 size{1, 1, 1};
  float radius = 0.5f;
  float height = 2;
  float thickness = 0.1f;
  float length = 1;
  int segments = 0;
};
// The primitive by name ("Box", "Sphere", "Cylinder", "Capsule", "Torus", "Plane",
// "Ramp", "HalfPipe"); nothing for an unknown name.
std::optional<MeshData> Primitive(const std::string& name, const PrimitiveParams& params);

// Normals by averaging the faces around each vertex (generated meshes without normals).
std::vector<Vec3> ComputeNormals(const std::vector<Vec3>& vertices, const std::vector<int>& triangles);

}  // namespace rb::mesh
