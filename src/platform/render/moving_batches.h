// Small shapes that move, drawn together: a level's coins spin all the time, so they never
// stand still long enough for a static batch, yet each coin is two draws of a hundred
// triangles or so. Every frame the small moving meshes of one look are gathered, and merged
// in world space when any of them moved or changed: moving a few thousand vertices on the
// CPU costs less than the draws it saves. A look whose shapes all kept their place (still
// decor with detail levels, which static batches leave out) keeps last frame's mesh, so
// neither the merge nor the upload is done again.
// No GL here: the scene renderer uploads each look's mesh into buffers it keeps.
#pragma once

#include <map>
#include <memory>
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
    bool changed = true;  // merged anew this frame; otherwise the same as the last frame's
  };

  void BeginFrame();
  // Takes a small mesh drawn this frame into the batch of its look; false when the mesh
  // is too big (the caller draws it alone).
  bool Offer(const MeshRenderer& renderer, const std::shared_ptr<const mesh::MeshData>& mesh, const Mat4& model);
  // This frame's batches, one per look offered.
  std::vector<std::pair<const BatchLook*, const Batch*>> EndFrame();

 private:
  struct Entry {
    Batch batch;
    std::vector<BatchMember> members, previous;  // this frame's and the last frame's
  };
  std::map<BatchLook, Entry> batches_;
};

}  // namespace rb::render
