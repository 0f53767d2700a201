// Small shapes that move, drawn together: a level's coins spin all the time, so they never
// stand still long enough for a static batch, yet each coin is two draws of a hundred
// triangles or so. Every frame the small moving meshes of one look are merged in world
// space: moving a few thousand vertices on the CPU costs less than the draws it saves.
// No GL here: the scene renderer uploads each look's mesh into buffers it keeps.
#pragma once

#include <map>
#include <vector>

#include "platform/render/batch_mesh.h"

namespace rb::render {

class MovingBatches {
 public:
  // Bigger meshes are drawn alone: their draw costs little next to their vertices.
  static constexpr size_t kMaxVertices = 300;

  struct Batch {
    const MeshRenderer* look = nullptr;  // a member, for the material and shadow flags
    mesh::MeshData mesh;
  };

  void BeginFrame();
  // Takes a small mesh drawn this frame into the batch of its look; false when the mesh
  // is too big (the caller draws it alone).
  bool Offer(const MeshRenderer& renderer, const mesh::MeshData& mesh, const Mat4& model);
  // This frame's batches, one per look offered.
  std::vector<std::pair<const BatchLook*, const Batch*>> EndFrame();

 private:
  std::map<BatchLook, Batch> batches_;  // kept between frames for their arrays' room
};

}  // namespace rb::render
