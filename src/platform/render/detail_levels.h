// Fewer segments for round primitives that cover few pixels: a coin 90 m away needs
// eight sides, not the 768 triangles it has up close. The level keeps the outline
// within a pixel of the true circle, so nobody sees it switch.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/mesh_data.h"

namespace rb {
class MeshRenderer;
}

namespace rb::render {

// Segments around for a round primitive whose bounding sphere spans `pixelRadius`
// pixels on screen; 0 keeps the authored detail (flat shapes, or already coarse enough).
// `authored` is the shape's `segments` field (0: the generator's default).
int DetailSegments(const std::string& primitive, int authored, float pixelRadius);
// Whether DetailSegments ever gives the shape fewer segments than authored.
bool HasDetailLevels(const std::string& primitive, int authored);

// The coarser copies of primitive meshes, made on first use and dropped with their
// full-detail mesh.
class DetailMeshes {
 public:
  // `full` is the renderer's own mesh; a mesh set by code is returned unchanged.
  std::shared_ptr<const mesh::MeshData> Get(const MeshRenderer& renderer,
                                            const std::shared_ptr<const mesh::MeshData>& full, int segments);
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<const mesh::MeshData> full;
    std::shared_ptr<const mesh::MeshData> mesh;
  };
  std::map<std::pair<const mesh::MeshData*, int>, Entry> entries_;
};

}  // namespace rb::render
