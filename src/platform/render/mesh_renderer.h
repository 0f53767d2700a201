// Draws a mesh with a material at its object's pose. The mesh is a primitive shape by
// name with its parameters, or a generated mesh given as arrays (in a data file or by
// code through SetMesh).
//
//   {"type": "MeshRenderer", "mesh": "Box", "size": [4, 0.5, 20], "color": "#3d8bfd"}
//   {"type": "MeshRenderer", "mesh": "HalfPipe", "radius": 2, "length": 30, "thickness": 0.2}
//   {"type": "MeshRenderer", "vertices": [[0,0,0], ...], "triangles": [0, 1, 2, ...]}
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh_data.h"
#include "platform/scene/component.h"

namespace rb {

class MeshRenderer final : public Component {
  RB_COMPONENT(MeshRenderer)

 public:
  // Primitive name (see mesh::Primitive); empty: the generated arrays below.
  std::string primitive;
  mesh::PrimitiveParams params;
  // Generated mesh; normals are computed when absent, uvs are (u, v) pairs flattened.
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  std::vector<Vec3> normals;
  std::vector<float> uvs;

  Material material;
  // The material list of a mesh with sub-meshes: sub-mesh i is drawn with materials[i]
  // (sub-meshes past the end with the last). Empty: all with `material`.
  std::vector<Material> materials;
  const Material& MaterialOf(size_t subMesh) const {
    return materials.empty() ? material : materials[std::min(subMesh, materials.size() - 1)];
  }
  bool castShadows = true;
  bool receiveShadows = true;

  void Fields(FieldVisitor& v) override;

  // The mesh to draw, built from the fields on first use; nullptr when they describe
  // none (an unknown primitive or broken arrays, logged once).
  std::shared_ptr<const mesh::MeshData> mesh() const;
  // Whether the fields or SetMesh give a mesh at all (without building or logging).
  bool HasMesh() const { return built_ ? mesh_ != nullptr : !primitive.empty() || !vertices.empty(); }
  // Replaces the mesh (code-built shapes). Throws std::invalid_argument when a sub-mesh
  // lies outside the triangle list.
  void SetMesh(mesh::MeshData data);
  // Builds the mesh again from the fields after code changed them.
  void RebuildMesh() { built_ = false; }

 protected:
  void Awake() override;

 private:
  std::shared_ptr<const mesh::MeshData> Build() const;
  mutable std::shared_ptr<const mesh::MeshData> mesh_;
  mutable bool built_ = false;
};

}  // namespace rb
