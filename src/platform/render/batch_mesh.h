// What batched draws share: the look that lets meshes be drawn as one, and the mesh of
// several members merged in world space.
#pragma once

#include <array>
#include <compare>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/mesh_data.h"

namespace rb {
class MeshRenderer;
}

namespace rb::render {

// What must match for renderers to be drawn as one: the material and the shadow flags.
struct BatchLook {
  std::string texture;
  std::array<float, 7> colours;  // colour RGBA, emission RGB
  bool twoSided, castShadows, receiveShadows;
  auto operator<=>(const BatchLook&) const = default;
  static BatchLook Of(const MeshRenderer& renderer);
};

struct BatchMember {
  const MeshRenderer* renderer;
  // Held, so that a member's mesh keeps its address: a new mesh at a freed one's address
  // would otherwise pass for the member unchanged.
  std::shared_ptr<const mesh::MeshData> mesh;
  Mat4 model;
  bool operator==(const BatchMember&) const = default;
};

// Adds `part` to `into` in world space: positions and normals moved by `model`, the
// winding kept facing out when the matrix mirrors (the batch is drawn unmirrored).
void AppendInWorld(mesh::MeshData& into, const mesh::MeshData& part, const Mat4& model);
// The members' meshes in one, in world space.
mesh::MeshData MergeInWorld(const std::vector<BatchMember>& members);

}  // namespace rb::render
