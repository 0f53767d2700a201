// Merges the meshes of an object and its descendants into one mesh on the object, a
// sub-mesh per part with that part's material, when the component starts; the parts'
// objects are deactivated. The parts are combined in the object's own space, so the
// merged mesh shows where they were wherever the object stands.
#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh_data.h"
#include "platform/scene/component.h"

namespace rb {
class GameObject;
class MeshRenderer;
}  // namespace rb

struct CombinedMesh {
  rb::mesh::MeshData mesh;               // in the root's own space
  std::vector<rb::Material> materials;   // one per sub-mesh
  std::vector<rb::MeshRenderer*> parts;  // the renderers merged, in hierarchy order
};

// The active renderers with a mesh at and below `root`, in hierarchy order; each
// sub-mesh of a part stays a sub-mesh of its own.
CombinedMesh CombineInLocalSpace(rb::GameObject& root);

class CombineMesh final : public rb::Behaviour {
  RB_COMPONENT(CombineMesh)

 protected:
  void Start() override;
};
