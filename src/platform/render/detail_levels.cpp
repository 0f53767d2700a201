#include "platform/render/detail_levels.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh_renderer.h"

namespace rb::render {
namespace {

// The generators' default segments (mesh_data.h); 0 for shapes without any.
int DefaultSegments(const std::string& primitive) {
  if (primitive == "Sphere" || primitive == "Cylinder" || primitive == "Capsule") return 24;
  if (primitive == "Torus") return 32;
  if (primitive == "HalfPipe") return 16;
  return 0;
}

// Edges are not smoothed, so a straight edge already steps by up to a pixel: an outline
// within one pixel of the true circle looks the same, at half the triangles of half a pixel.
constexpr float kMaxErrorPixels = 1.0f;
constexpr int kStep = 4;  // levels come in steps of four segments, so few copies exist
constexpr int kFewest = 8;

int FullSegments(const std::string& primitive, int authored) {
  return authored > 0 ? authored : DefaultSegments(primitive);
}

}  // namespace

bool HasDetailLevels(const std::string& primitive, int authored) { return FullSegments(primitive, authored) > kFewest; }

int DetailSegments(const std::string& primitive, int authored, float pixelRadius) {
  const int full = FullSegments(primitive, authored);
  if (full <= kFewest || pixelRadius <= 0) return 0;
  // A chord of a circle of radius R over the angle 2 pi / n strays R (1 - cos(pi / n))
  // from the arc.
  float needed = kFewest;
  if (pixelRadius > kMaxErrorPixels) {
    needed = std::ceil(math::kPi / std::acos(1.0f - kMaxErrorPixels / pixelRadius));
  }
  const int segments = std::max(kFewest, (static_cast<int>(needed) + kStep - 1) / kStep * kStep);
  return segments < full ? segments : 0;
}

std::shared_ptr<const mesh::MeshData> DetailMeshes::Get(const MeshRenderer& renderer,
                                                        const std::shared_ptr<const mesh::MeshData>& full,
                                                        int segments) {
  Entry& e = entries_[{full.get(), segments}];
  if (e.full.lock() != full) {
    e.full = full;
    e.mesh = full;
    mesh::PrimitiveParams params = renderer.params;
    // Only the primitive's own mesh has coarser copies; one replaced by code stays.
    auto authored = mesh::Primitive(renderer.primitive, params);
    if (authored && authored->triangles.size() == full->triangles.size()) {
      params.segments = segments;
      if (auto coarse = mesh::Primitive(renderer.primitive, params)) {
        e.mesh = std::make_shared<const mesh::MeshData>(std::move(*coarse));
      }
    }
  }
  return e.mesh;
}

void DetailMeshes::Sweep() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.full.expired(); });
}

}  // namespace rb::render
