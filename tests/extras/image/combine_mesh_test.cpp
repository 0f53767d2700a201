/*
 * Checks that combining a root's meshes leaves the vertices where they were in the world and keeps
 * sub-meshes and materials apart. The fixture resets the shared world, then builds a posed root
 * with a box under it and a ball under the box. One test runs the component through a frame and
 * compares vertices taken before and after; the others call CombineInLocalSpace directly and read
 * its result.
 */
#include "extras/image/combine_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

class CombineMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rb::World::Get().Reset();
    // Away from the origin, turned and scaled: a combine in world space would show the
    // parts moved by the root's pose a second time.
    root = rb::GameObject::Create("Root");
    root->transform().setPosition({5, -2, 3});
    root->transform().setEulerAngles({0, 90, 0});
    root->transform().setLocalScale({2, 2, 2});
    box = Part("Box", root, {1, 0, 0}, "Box", {1, 0, 0, 1});
    // The ball hangs under the box and not the root, so the combine has to go deeper than direct
    // children and apply nested transforms.
    ball = Part("Ball", box->gameObject(), {0, 1, 0}, "Sphere", {0, 0, 1, 1});
  }
  void TearDown() override { rb::World::Get().Reset(); }

  static rb::MeshRenderer* Part(const char* name, rb::GameObject* parent, rb::Vec3 local, const char* shape,
                                rb::Color color) {
    auto* go = rb::GameObject::Create(name, &parent->transform());
    go->transform().setLocalPosition(local);
    auto* r = go->AddComponent<rb::MeshRenderer>();
    r->primitive = shape;
    r->material.color = color;
    return r;
  }
  // The world positions of a renderer's vertices (its sub-mesh `part`, or all).
  static std::vector<rb::Vec3> WorldVertices(const rb::MeshRenderer& r, size_t part) {
    auto data = r.mesh();
    rb::mesh::SubMesh s = data->subMesh(part);
    const rb::Mat4 m = r.transform().localToWorldMatrix();
    std::vector<rb::Vec3> out;
    // Follows the index list instead of the vertex array, so a vertex shared by triangles appears
    // repeatedly and the result doesn't depend on how a merge renumbers vertices.
    for (size_t i = s.firstIndex; i < s.firstIndex + s.indexCount; ++i) {
      out.push_back(rb::Vec3(m * rb::Vec4(data->vertices[data->triangles[i]], 1)));
    }
    return out;
  }
  static void ExpectNear(const std::vector<rb::Vec3>& a, const std::vector<rb::Vec3>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_LT(glm::length(a[i] - b[i]), 1e-4f) << "vertex " << i;
  }

  rb::GameObject* root = nullptr;
  rb::MeshRenderer *box = nullptr, *ball = nullptr;
};

TEST_F(CombineMeshTest, PartsKeepTheirPlaceInTheWorldWhereverTheObjectStands) {
  // Captured before the component exists, as the expected positions for the merged mesh.
  const auto boxBefore = WorldVertices(*box, 0), ballBefore = WorldVertices(*ball, 0);
  root->AddComponent<CombineMesh>();
  rb::World::Get().RunFrame(1.0f / 60);
  auto* merged = root->GetComponent<rb::MeshRenderer>();
  ASSERT_NE(merged, nullptr) << "an object without a renderer gets one";
  ASSERT_EQ(merged->mesh()->subMeshCount(), 2u);
  // Sub-meshes follow the hierarchy, parent before child: box first, then ball.
  ExpectNear(WorldVertices(*merged, 0), boxBefore);
  ExpectNear(WorldVertices(*merged, 1), ballBefore);
  ASSERT_EQ(merged->materials.size(), 2u);
  EXPECT_EQ(merged->MaterialOf(0).color.r, 1);
  EXPECT_EQ(merged->MaterialOf(1).color.b, 1);
  EXPECT_FALSE(box->gameObject()->activeSelf());
  // activeSelf shows that the ball was switched off itself and isn't merely hidden by its inactive
  // parent.
  EXPECT_FALSE(ball->gameObject()->activeSelf());
  EXPECT_TRUE(root->activeInHierarchy());
}

TEST_F(CombineMeshTest, SubMeshesOfAPartStayTheirOwn) {
  auto* own = root->AddComponent<rb::MeshRenderer>();
  rb::mesh::MeshData two = *rb::mesh::Primitive("Box", {});
  // Splits one box into two index ranges, 18 indices and the rest, so that the object brings two
  // sub-meshes of its own.
  two.subMeshes = {{0, 18}, {18, two.triangles.size() - 18}};
  own->SetMesh(two);
  own->materials = {rb::Material{}, rb::Material{}};
  own->materials[1].color = {0, 1, 0, 1};
  CombinedMesh combined = CombineInLocalSpace(*root);
  ASSERT_EQ(combined.mesh.subMeshes.size(), 4u);  // the object's two, the box, the ball
  EXPECT_EQ(combined.materials[1].color.g, 1);
  // The box's indices begin right after all of the object's own, so its range must have been
  // shifted by their count.
  EXPECT_EQ(combined.mesh.subMeshes[2].firstIndex, two.triangles.size());
  EXPECT_EQ(combined.parts.front(), own);
}

TEST_F(CombineMeshTest, InactivePartsAndEmptyRenderersAreLeftOut) {
  ball->gameObject()->SetActive(false);
  root->AddComponent<rb::MeshRenderer>();  // nothing to draw yet
  CombinedMesh combined = CombineInLocalSpace(*root);
  ASSERT_EQ(combined.parts.size(), 1u);
  EXPECT_EQ(combined.parts.front(), box);
}

}  // namespace
