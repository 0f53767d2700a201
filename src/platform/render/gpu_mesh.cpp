/*
 * Puts mesh data into GL buffers as interleaved floats and draws all of it or one run of indices.
 * The constructor records the vertex layout once in the vertex array, and Replace refills the same
 * buffers, so the layout survives new contents. The cache maps a mesh data address to its uploaded
 * copy and watches the data through a weak pointer, without keeping it alive.
 */
#include "platform/render/gpu_mesh.h"

#include <vector>

namespace rb::render {

GpuMesh::GpuMesh(const mesh::MeshData& data) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  // Position, normal and texture coordinate: 3 + 3 + 2 floats, in the order Replace writes them.
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
  Replace(data);
}

void GpuMesh::Replace(const mesh::MeshData& data) {
  bounds_ = BoundingSphere(data);
  std::vector<float> interleaved;
  interleaved.reserve(data.vertices.size() * 8);
  for (size_t i = 0; i < data.vertices.size(); ++i) {
    const Vec3& p = data.vertices[i];
    // Missing normals point up and missing coordinates are zero, so shorter lists are not read
    // past their end.
    const Vec3 n = i < data.normals.size() ? data.normals[i] : math::kUp;
    const Vec2 uv = i < data.uvs.size() ? data.uvs[i] : Vec2(0);
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  // The element buffer is part of the vertex array's state: bound through it.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
               GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.triangles.size() * sizeof(int)),
               data.triangles.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  indexCount_ = static_cast<GLsizei>(data.triangles.size());
}

GpuMesh::~GpuMesh() {
  glDeleteBuffers(1, &ebo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Draw() const {
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

void GpuMesh::Draw(const mesh::SubMesh& part) const {
  glBindVertexArray(vao_);
  // With a buffer bound, GL takes this pointer as a byte offset: a first index of 6 becomes 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(part.firstIndex * sizeof(int)));
}

const GpuMesh& GpuMeshCache::Get(const std::shared_ptr<const mesh::MeshData>& data) {
  // A rehash moves no GpuMesh, as entries hold it by pointer; the reference lasts until its entry
  // is swept or refilled.
  auto& entry = entries_[data.get()];
  // The same address may have been reused by new mesh data after the old one died.
  if (!entry.mesh || entry.source.expired()) {
    entry.mesh = std::make_unique<GpuMesh>(*data);
    entry.source = data;
  }
  return *entry.mesh;
}

void GpuMeshCache::Sweep() {
  std::erase_if(entries_, [](const auto& e) { return e.second.source.expired(); });
}

}  // namespace rb::render
