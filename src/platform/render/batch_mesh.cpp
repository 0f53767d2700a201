/*
 * Takes from a renderer the look that batched draws must share, and bakes members' meshes one
 * after another into a single world-space mesh.
 */
#include "platform/render/batch_mesh.h"

#include "platform/render/mesh_renderer.h"

namespace rb::render {

BatchLook BatchLook::Of(const MeshRenderer& renderer) {
  const Material& m = renderer.material;
  return BatchLook{m.texture,
                   {m.color.r, m.color.g, m.color.b, m.color.a, m.emission.r, m.emission.g, m.emission.b},
                   m.twoSided,
                   renderer.castShadows,
                   renderer.receiveShadows};
}

void AppendInWorld(mesh::MeshData& into, const mesh::MeshData& part, const Mat4& model) {
  // Taken before any vertex is added, as the part's indices count from its own first vertex.
  const int first = static_cast<int>(into.vertices.size());
  // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  for (size_t i = 0; i < part.vertices.size(); ++i) {
    into.vertices.push_back(Vec3(model * Vec4(part.vertices[i], 1)));
    // Missing normals and uvs are filled in, so the arrays stay in step.
    const Vec3 n = i < part.normals.size() ? part.normals[i] : math::kUp;
    into.normals.push_back(math::SafeNormalize(normalMatrix * n));
    into.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : Vec2(0));
  }
  // A negative determinant reverses the winding; swapping two corners restores it. With first =
  // 10, triangle 0, 1, 2 becomes 10, 12, 11.
  const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
  for (size_t t = 0; t + 2 < part.triangles.size(); t += 3) {
    const int a = part.triangles[t], b = part.triangles[t + 1], c = part.triangles[t + 2];
    into.triangles.insert(into.triangles.end(), {first + a, first + (mirrored ? c : b), first + (mirrored ? b : c)});
  }
}

mesh::MeshData MergeInWorld(const std::vector<BatchMember>& members) {
  mesh::MeshData merged;
  for (const BatchMember& m : members) AppendInWorld(merged, *m.mesh, m.model);
  return merged;
}

}  // namespace rb::render
