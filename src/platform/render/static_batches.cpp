#include "platform/render/static_batches.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh_renderer.h"

namespace rb::render {

mesh::MeshData MergeInWorld(const std::vector<BatchMember>& members) {
  mesh::MeshData merged;
  for (const BatchMember& m : members) {
    const mesh::MeshData& part = *m.mesh;
    const int first = static_cast<int>(merged.vertices.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m.model)));
    for (size_t i = 0; i < part.vertices.size(); ++i) {
      merged.vertices.push_back(Vec3(m.model * Vec4(part.vertices[i], 1)));
      const Vec3 n = i < part.normals.size() ? part.normals[i] : math::kUp;
      merged.normals.push_back(math::SafeNormalize(normalMatrix * n));
      merged.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : Vec2(0));
    }
    // A mirroring matrix turns the winding around; the batch is drawn unmirrored.
    const bool mirrored = glm::determinant(glm::mat3(m.model)) < 0;
    for (size_t t = 0; t + 2 < part.triangles.size(); t += 3) {
      const int a = part.triangles[t], b = part.triangles[t + 1], c = part.triangles[t + 2];
      merged.triangles.insert(merged.triangles.end(),
                              {first + a, first + (mirrored ? c : b), first + (mirrored ? b : c)});
    }
  }
  return merged;
}

StaticBatches::Key StaticBatches::KeyOf(const MeshRenderer& renderer, const Mat4& model) {
  const Material& m = renderer.material;
  const Vec3 at(model[3]);
  auto cell = [](float v) { return static_cast<int>(std::floor(v / kCellSize)); };
  return Key{m.texture,
             {m.color.r, m.color.g, m.color.b, m.color.a, m.emission.r, m.emission.g, m.emission.b},
             m.twoSided,
             renderer.castShadows,
             renderer.receiveShadows,
             {cell(at.x), cell(at.y), cell(at.z)}};
}

void StaticBatches::BeginFrame() {
  ++frame_;
  for (auto& [key, members] : offered_) members.clear();
}

bool StaticBatches::Offer(const MeshRenderer& renderer, const std::shared_ptr<const mesh::MeshData>& mesh,
                          const Mat4& model) {
  Track& t = tracks_[&renderer];
  if (t.mesh != mesh || t.model != model || t.seenFrame != frame_ - 1) {
    t.mesh = mesh;
    t.model = model;
    t.stillFrames = 0;
  } else if (t.stillFrames < kStillFrames) {
    ++t.stillFrames;
  }
  t.seenFrame = frame_;
  if (t.stillFrames < kStillFrames) return false;
  offered_[KeyOf(renderer, model)].push_back({&renderer, mesh.get(), model});
  return true;
}

std::vector<const StaticBatches::Batch*> StaticBatches::EndFrame() {
  std::erase_if(tracks_, [this](const auto& entry) { return entry.second.seenFrame != frame_; });
  std::erase_if(offered_, [](const auto& entry) { return entry.second.empty(); });
  std::erase_if(batches_, [this](const auto& entry) { return !offered_.contains(entry.first); });
  std::vector<const Batch*> out;
  for (auto& [key, members] : offered_) {
    // The components' order may change from frame to frame; the batch's does not.
    std::sort(members.begin(), members.end(),
              [](const BatchMember& a, const BatchMember& b) { return std::less<>()(a.renderer, b.renderer); });
    Batch& batch = batches_[key];
    if (!batch.mesh || batch.members != members) {
      batch.members = members;
      batch.mesh = std::make_shared<const mesh::MeshData>(MergeInWorld(members));
    }
    batch.look = members.front().renderer;
    out.push_back(&batch);
  }
  return out;
}

}  // namespace rb::render
