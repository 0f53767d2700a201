/*
 * Turns a component's fields, or a mesh handed over by code, into immutable mesh data. The first
 * call of mesh() runs Build and keeps the result, which is either a primitive shared between equal
 * renderers or a checked copy of the generated arrays. SetMesh fills the same cache directly, so
 * the fields are not consulted again until RebuildMesh clears the flag.
 */
#include "platform/render/mesh_renderer.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/render/component_list.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

namespace rb {

RB_REGISTER_COMPONENT(MeshRenderer);

namespace {

// Identical primitives (a level's many equal tiles) share one mesh, and so one GPU copy.
std::shared_ptr<const mesh::MeshData> SharedPrimitive(const std::string& name, const mesh::PrimitiveParams& p) {
  // Weak pointers let a mesh be freed once its last user drops it; the key stays, and the next
  // request builds the shape into the same slot.
  static std::map<std::string, std::weak_ptr<const mesh::MeshData>> cache;
  std::ostringstream key;
  key << name << ' ' << p.size.x << ' ' << p.size.y << ' ' << p.size.z << ' ' << p.radius << ' ' << p.height << ' '
      << p.thickness << ' ' << p.length << ' ' << p.segments;
  auto& slot = cache[key.str()];
  if (auto shared = slot.lock()) return shared;
  auto data = mesh::Primitive(name, p);
  if (!data) return nullptr;
  auto shared = std::make_shared<const mesh::MeshData>(std::move(*data));
  slot = shared;
  return shared;
}

// What is wrong with generated arrays, or "" when they make a mesh.
std::string ArrayProblem(const MeshRenderer& r) {
  if (r.vertices.empty() || r.triangles.empty()) return "no vertices or no triangles";
  if (r.triangles.size() % 3 != 0) return "the triangle list is not a multiple of 3 long";
  for (int i : r.triangles) {
    if (i < 0 || static_cast<size_t>(i) >= r.vertices.size()) return "triangle index " + std::to_string(i) + " is out of range";
  }
  if (!r.normals.empty() && r.normals.size() != r.vertices.size()) return "normals and vertices differ in number";
  // The list holds single floats, so 4 vertices need 8 entries.
  if (!r.uvs.empty() && r.uvs.size() != 2 * r.vertices.size()) return "uvs are not one pair per vertex";
  return "";
}

}  // namespace

void MeshRenderer::Fields(FieldVisitor& v) {
  v.Field("mesh", primitive);
  v.Field("size", params.size);
  v.Field("radius", params.radius);
  v.Field("height", params.height);
  v.Field("thickness", params.thickness);
  v.Field("length", params.length);
  v.Field("segments", params.segments);
  v.Field("vertices", vertices);
  v.Field("triangles", triangles);
  v.Field("normals", normals);
  v.Field("uvs", uvs);
  material.SurfaceFields(v);
  v.Field("castShadows", castShadows);
  v.Field("receiveShadows", receiveShadows);
}

void MeshRenderer::Awake() { render::ComponentList<MeshRenderer>::Add(this); }

std::shared_ptr<const mesh::MeshData> MeshRenderer::mesh() const {
  if (!built_) {
    mesh_ = Build();
    // Set even when Build returned nullptr, so a broken mesh is logged once and not on every call.
    built_ = true;
  }
  return mesh_;
}

void MeshRenderer::SetMesh(mesh::MeshData data) {
  // Checked before any member changes, so a throw leaves the current mesh in place. A run with
  // firstIndex 6 and indexCount 6 needs a list of at least 12 indices.
  for (const mesh::SubMesh& s : data.subMeshes) {
    if (s.firstIndex % 3 || s.indexCount % 3 || s.firstIndex + s.indexCount > data.triangles.size()) {
      throw std::invalid_argument("MeshRenderer::SetMesh: a sub-mesh lies outside the triangle list");
    }
  }
  // Normals or uvs that do not match the vertex count are replaced whole, so both end up with one
  // entry per vertex.
  if (data.normals.size() != data.vertices.size()) data.normals = mesh::ComputeNormals(data.vertices, data.triangles);
  if (data.uvs.size() != data.vertices.size()) data.uvs.assign(data.vertices.size(), Vec2(0));
  mesh_ = std::make_shared<const mesh::MeshData>(std::move(data));
  built_ = true;
}

std::shared_ptr<const mesh::MeshData> MeshRenderer::Build() const {
  const std::string where = gameObject() ? "MeshRenderer on '" + name() + "': " : "MeshRenderer: ";
  // A primitive name takes precedence: the generated arrays are then neither checked nor used.
  if (!primitive.empty()) {
    auto shared = SharedPrimitive(primitive, params);
    if (!shared) log::Error(where + "unknown mesh '" + primitive + "'; it draws nothing");
    return shared;
  }
  if (std::string problem = ArrayProblem(*this); !problem.empty()) {
    log::Error(where + problem + "; it draws nothing");
    return nullptr;
  }
  mesh::MeshData data;
  data.vertices = vertices;
  data.triangles = triangles;
  data.normals = normals.empty() ? mesh::ComputeNormals(vertices, triangles) : normals;
  data.uvs.resize(vertices.size(), Vec2(0));
  // Vertex 2 takes uvs[4] and uvs[5]. Without uvs the second condition fails at once and the zeros
  // from resize stay.
  for (size_t i = 0; i < vertices.size() && 2 * i + 1 < uvs.size(); ++i) data.uvs[i] = {uvs[2 * i], uvs[2 * i + 1]};
  return std::make_shared<const mesh::MeshData>(std::move(data));
}

}  // namespace rb
