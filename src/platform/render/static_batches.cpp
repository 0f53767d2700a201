/*
 * Groups renderers that have stood still into merged world-space meshes. A frame runs BeginFrame,
 * then one Offer per renderer, then EndFrame; a second Offer of the same renderer in one frame
 * would restart its count.
 */
#include "platform/render/static_batches.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh_renderer.h"

namespace rb::render {

StaticBatches::Key StaticBatches::KeyOf(const MeshRenderer& renderer, const Mat4& model) {
  const Vec3 at(model[3]);
  // Rounds down rather than toward zero: -1 m falls in cell -1, not in cell 0 with +1 m.
  auto cell = [](float v) { return static_cast<int>(std::floor(v / kCellSize)); };
  return Key{BatchLook::Of(renderer), {cell(at.x), cell(at.y), cell(at.z)}};
}

void StaticBatches::BeginFrame() {
  ++frame_;
  for (auto& [key, members] : offered_) members.clear();
}

bool StaticBatches::Offer(const MeshRenderer& renderer, const std::shared_ptr<const mesh::MeshData>& mesh,
                          const Mat4& model) {
  Track& t = tracks_[&renderer];
  // A skipped frame counts as a move. The first offer sets the count to 0, so thirty unchanged
  // ones must follow before the renderer is batched.
  if (t.mesh != mesh || t.model != model || t.seenFrame != frame_ - 1) {
    t.mesh = mesh;
    t.model = model;
    t.stillFrames = 0;
  } else if (t.stillFrames < kStillFrames) {
    ++t.stillFrames;
  }
  t.seenFrame = frame_;
  if (t.stillFrames < kStillFrames) return false;
  offered_[KeyOf(renderer, model)].push_back({&renderer, mesh, model});
  return true;
}

std::vector<const StaticBatches::Batch*> StaticBatches::EndFrame() {
  std::erase_if(tracks_, [this](const auto& entry) { return entry.second.seenFrame != frame_; });
  std::erase_if(offered_, [](const auto& entry) { return entry.second.empty(); });
  // Runs after the empty groups are gone, since a key left in offered_ would keep its batch.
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
    // Map entries do not move, so this pointer survives later insertions, until an EndFrame drops
    // the batch.
    out.push_back(&batch);
  }
  return out;
}

}  // namespace rb::render
