// Draws a mesh with a material at its object's pose. The mesh is a primitive shape by
// name with its parameters, or a generated mesh given as arrays (in a data file or by
// code through SetMesh).
//
//   {"type": "MeshRenderer", "mesh": "Box", "size": [4, 0.5, 20], "color": "#3d8bfd"}
//   {"type": "MeshRenderer", "mesh": "HalfPipe", "radius": 2, "length": 30, "thickness": 0.2}
//   {"type": "MeshRenderer", "vertices": [[0,0,0], ...], "triangles": [0, 1, 2, ...]}
#pragma once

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
  bool castShadows = true;
  bool receiveShadows = true;

  void Fields(FieldVisitor& v) override;

  // The mesh to draw, built from the fields on first use; nullptr when they describe
  // none (an unknown primitive or broken arrays, logged once).
  std::shared_ptr<const mesh::MeshData> mesh() const;
  // Replaces the mesh (code-built shapes).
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
