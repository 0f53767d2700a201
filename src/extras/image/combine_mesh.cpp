/*
 * Merges the meshes found under an object into a single mesh on that object when it starts, then
 * switches off the child objects that supplied them. Each source sub-mesh stays separate and keeps
 * its own material.
 */
#include "extras/image/combine_mesh.h"

#include "platform/render/batch_mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(CombineMesh);

CombinedMesh CombineInLocalSpace(rb::GameObject& root) {
  CombinedMesh out;
  const rb::Mat4 toRoot = root.transform().worldToLocalMatrix();
  for (rb::MeshRenderer* r : root.GetComponentsInChildren<rb::MeshRenderer>()) {
    if (!r->HasMesh()) continue;
    auto data = r->mesh();
    if (!data) continue;
    // Taken before the append, since sub-mesh ranges count from the start of their own mesh: with
    // 36 indices already merged, a part starting at 6 now starts at 42.
    const size_t first = out.mesh.triangles.size();
    rb::render::AppendInWorld(out.mesh, *data, toRoot * r->transform().localToWorldMatrix());
    for (size_t i = 0; i < data->subMeshCount(); ++i) {
      const rb::mesh::SubMesh part = data->subMesh(i);
      out.mesh.subMeshes.push_back({first + part.firstIndex, part.indexCount});
      out.materials.push_back(r->MaterialOf(i));
    }
    out.parts.push_back(r);
  }
  return out;
}

void CombineMesh::Start() {
  rb::GameObject& root = *gameObject();
  CombinedMesh combined = CombineInLocalSpace(root);
  if (combined.parts.empty()) return;
  for (rb::MeshRenderer* part : combined.parts) {
    // The root may be a source too, but must stay active to draw the result.
    if (part->gameObject() != &root) part->gameObject()->SetActive(false);
  }
  auto* own = root.GetComponent<rb::MeshRenderer>();
  if (!own) own = root.AddComponent<rb::MeshRenderer>();
  own->material = combined.materials.front();  // its shadow and batch flags
  // Moved only after front() has been read above.
  own->materials = std::move(combined.materials);
  own->SetMesh(std::move(combined.mesh));
}
