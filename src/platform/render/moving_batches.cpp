/*
 * Gathers each frame's small meshes by look and merges a look again just when its members differ
 * from the last frame's; the order is BeginFrame, the Offer calls, then EndFrame.
 */
#include "platform/render/moving_batches.h"

namespace rb::render {

void MovingBatches::BeginFrame() {
  for (auto& [look, entry] : batches_) {
    entry.batch.look = nullptr;
    entry.previous.swap(entry.members);
    entry.members.clear();
  }
}

bool MovingBatches::Offer(const MeshRenderer& renderer, const std::shared_ptr<const mesh::MeshData>& mesh,
                          const Mat4& model) {
  if (mesh->vertices.size() > kMaxVertices) return false;
  Entry& entry = batches_[BatchLook::Of(renderer)];
  if (!entry.batch.look) entry.batch.look = &renderer;
  entry.members.push_back({&renderer, mesh, model});
  return true;
}

std::vector<std::pair<const BatchLook*, const MovingBatches::Batch*>> MovingBatches::EndFrame() {
  // Looks without an offer this frame go first, so the pointers handed out below refer to entries
  // that remain.
  std::erase_if(batches_, [](const auto& entry) { return !entry.second.batch.look; });
  std::vector<std::pair<const BatchLook*, const Batch*>> out;
  for (auto& [look, entry] : batches_) {
    Batch& batch = entry.batch;
    batch.changed = entry.members != entry.previous;
    if (batch.changed) batch.mesh = MergeInWorld(entry.members);
    out.emplace_back(&look, &batch);
  }
  return out;
}

}  // namespace rb::render
