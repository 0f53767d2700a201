// Meshes uploaded to GL buffers, cached by the mesh data they came from. A cached copy
// goes when its mesh data is no longer used by anyone (Sweep).
#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "platform/render/culling.h"
#include "platform/render/mesh_data.h"

namespace rb::render {

class GpuMesh {
 public:
  explicit GpuMesh(const mesh::MeshData& data);
  // New contents in the same buffers (a batch merged anew every frame).
  void Replace(const mesh::MeshData& data);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;
  void Draw() const;
  // One run of the index list.
  void Draw(const mesh::SubMesh& part) const;
  // Around the vertices, in the mesh's own space.
  const Sphere& bounds() const { return bounds_; }

 private:
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
  Sphere bounds_;
  GLsizei indexCount_ = 0;
};

class GpuMeshCache {
 public:
  const GpuMesh& Get(const std::shared_ptr<const mesh::MeshData>& data);
  // Frees the copies of mesh data that no longer exists.
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<const mesh::MeshData> source;
    std::unique_ptr<GpuMesh> mesh;
  };
  std::unordered_map<const mesh::MeshData*, Entry> entries_;
};

}  // namespace rb::render
