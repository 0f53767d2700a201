/*
 * Checks how coarse a primitive may be drawn for its radius in pixels, and that the coarser mesh
 * is built for named primitives while a mesh set by code passes through unchanged.
 */
#include <gtest/gtest.h>

#include "platform/render/detail_levels.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace rb::render {
namespace {

TEST(DetailLevels, SegmentsFollowTheSizeOnScreen) {
  struct Case {
    const char* primitive;
    int authored;
    float pixelRadius;
    int segments;  // 0: as authored
  };
  // A result of 0 keeps the authored mesh. Detail is never added: at 30 px the step is 16
  // segments, so a sphere authored with 12 keeps them while one with 40 drops to 16. A radius of 0
  // also keeps the mesh, though 0.2 already gives the minimum of 8.
  for (const Case& c : {Case{"Torus", 0, 4, 8}, Case{"Torus", 0, 0.2f, 8}, Case{"Torus", 0, 12, 8},
                        Case{"Torus", 0, 30, 16}, Case{"Torus", 0, 60, 20}, Case{"Torus", 0, 200, 0},
                        Case{"Sphere", 0, 30, 16}, Case{"Sphere", 0, 60, 20}, Case{"Sphere", 0, 100, 0},
                        Case{"Sphere", 12, 30, 0}, Case{"Sphere", 40, 30, 16}, Case{"Cylinder", 0, 1, 8},
                        Case{"Box", 0, 1, 0},
                        Case{"Plane", 0, 1, 0}, Case{"Sphere", 0, 0, 0}}) {
    EXPECT_EQ(DetailSegments(c.primitive, c.authored, c.pixelRadius), c.segments)
        << c.primitive << " segments " << c.authored << " at " << c.pixelRadius << " px";
  }
}

TEST(DetailLevels, CoarserCopiesOfPrimitivesOnly) {
  World::Get().Reset();
  auto* r = GameObject::Create("Coin")->AddComponent<MeshRenderer>();
  r->primitive = "Sphere";
  DetailMeshes details;
  auto full = r->mesh();
  EXPECT_EQ(details.Get(*r, full, 8)->triangleCount(), mesh::Sphere(0.5f, 8, 5).triangleCount());
  r->SetMesh(mesh::Box({1, 1, 1}));  // a shape made by code keeps its own mesh
  auto own = r->mesh();
  // Compares the pointers: the very same mesh must come back, not an equal copy.
  EXPECT_EQ(details.Get(*r, own, 8), own);
  World::Get().Reset();
}

}  // namespace
}  // namespace rb::render
