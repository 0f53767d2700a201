// Shapes that stand still drawn together: the track's boxes, walls and tiles are dozens
// of small meshes of a few looks, and each draw costs the main thread more than its
// triangles do (on software GL the draw's state, its uniforms, its binning). A renderer
// that has kept its place and mesh for a while joins the batch of its look and of the
// cell of the world it stands in; a batch is one mesh in world space, built again when
// a member comes, goes, moves or changes its look. Only opaque meshes without detail
// levels take part (a batch keeps one detail). No GL here: the scene renderer uploads a
// batch's mesh like any other.
#pragma once

#include <array>
#include <compare>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/batch_mesh.h"
#include "platform/render/mesh_data.h"

namespace rb::render {

class StaticBatches {
 public:
  // Frames a renderer keeps its place and mesh before it is batched (half a second at
  // 60 fps): what moves now and then, like a falling tile, stays out of the batches.
  static constexpr int kStillFrames = 30;
  // Metres along each side of a batch's cell: the camera's view takes in a handful.
  static constexpr float kCellSize = 32;

  struct Batch {
    const MeshRenderer* look;  // a member, for the material and shadow flags
    std::shared_ptr<const mesh::MeshData> mesh;  // made anew when the members change
    std::vector<BatchMember> members;
  };

  // Starts a frame's offers.
  void BeginFrame();
  // Offers an opaque renderer with its mesh and model matrix; true when it is drawn as
  // part of a batch this frame, and the caller leaves it out.
  bool Offer(const MeshRenderer& renderer, const std::shared_ptr<const mesh::MeshData>& mesh, const Mat4& model);
  // Builds the batches whose members changed and drops the empty ones; the batches of
  // this frame, in no particular order.
  std::vector<const Batch*> EndFrame();

 private:
  struct Track {
    // Held, so that its address stays its own while the renderer is tracked.
    std::shared_ptr<const mesh::MeshData> mesh;
    Mat4 model;
    int stillFrames = 0;
    long long seenFrame = 0;
  };
  // Renderers share a batch when they look alike and stand in the same cell.
  struct Key {
    BatchLook look;
    std::array<int, 3> cell;
    auto operator<=>(const Key&) const = default;
  };
  static Key KeyOf(const MeshRenderer& renderer, const Mat4& model);

  long long frame_ = 0;
  std::unordered_map<const MeshRenderer*, Track> tracks_;
  std::map<Key, std::vector<BatchMember>> offered_;
  std::map<Key, Batch> batches_;
};

}  // namespace rb::render
