#include "platform/render/moving_batches.h"

namespace rb::render {

void MovingBatches::BeginFrame() {
  for (auto& [look, batch] : batches_) {
    batch.look = nullptr;
    batch.mesh.vertices.clear();
    batch.mesh.normals.clear();
    batch.mesh.uvs.clear();
    batch.mesh.triangles.clear();
  }
}

bool MovingBatches::Offer(const MeshRenderer& renderer, const mesh::MeshData& mesh, const Mat4& model) {
  if (mesh.vertices.size() > kMaxVertices) return false;
  Batch& batch = batches_[BatchLook::Of(renderer)];
  if (!batch.look) batch.look = &renderer;
  AppendInWorld(batch.mesh, mesh, model);
  return true;
}

std::vector<std::pair<const BatchLook*, const MovingBatches::Batch*>> MovingBatches::EndFrame() {
  std::erase_if(batches_, [](const auto& entry) { return !entry.second.look; });
  std::vector<std::pair<const BatchLook*, const Batch*>> out;
  for (const auto& [look, batch] : batches_) out.emplace_back(&look, &batch);
  return out;
}

}  // namespace rb::render
