// Building blocks of the primitive shapes: flat quads, profiles turned around the y
// axis (lathe) and profiles pushed along z (extrusion). Every triangle is oriented by
// its vertices' normals, so callers only say which way a surface faces.
#pragma once

#include <vector>

#include "platform/render/mesh_data.h"

namespace rb::mesh {

// A point of a 2D profile with the surface normal there (both in the profile's plane).
struct ProfilePoint {
  Vec2 position;
  Vec2 normal;
};

class MeshBuilder {
 public:
  int Vertex(const Vec3& position, const Vec3& normal, const Vec2& uv);
  // Adds the triangle turned so that its front faces along its vertices' normals.
  void Triangle(int a, int b, int c);
  // Corners in order around the quad; uvs (0,0), (0,1), (1,1), (1,0).
  void Quad(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& normal);
  // The profile's x is the distance from the y axis, its y the height.
  void Lathe(const std::vector<ProfilePoint>& profile, int slices);
  // The profile lies in the xy plane and runs from z = -length/2 to +length/2.
  void Extrude(const std::vector<ProfilePoint>& profile, float length);

  MeshData Finish() { return std::move(data_); }

 private:
  // Quads between two rows of `columns` + 1 vertices starting at `first`.
  void Strip(int first, int rows, int columns);
  MeshData data_;
};

}  // namespace rb::mesh
