/*
 * Checks how MergeInWorld joins meshes into one, and how StaticBatches chooses the renderers that
 * go into such merged meshes. A frame is BeginFrame, one Offer for each drawn renderer, then
 * EndFrame, which hands back the batches; Offer tells whether the renderer was taken. A renderer
 * must stand still for kStillFrames frames before it is taken, and it drops out when it moves or
 * is not offered. The tests therefore run whole frames in sequence and compare the counts after
 * each.
 */
#include "platform/render/static_batches.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace rb::render {
namespace {

TEST(StaticBatches, MergedMeshIsInWorldSpaceAndFacesOutEvenWhenMirrored) {
  const auto shared = std::make_shared<const mesh::MeshData>(mesh::Box({1, 2, 3}));
  const mesh::MeshData& box = *shared;
  const Mat4 moved = glm::translate(Mat4(1.0f), Vec3(5, 0, 0));
  // The scale has determinant -1 * 1 * 2 = -2. A negative one reverses the winding, so the merge
  // has to turn these triangles round, and the uneven scale means that normals need more than a
  // plain transform.
  const Mat4 mirrored = glm::rotate(glm::scale(Mat4(1.0f), Vec3(-1, 1, 2)), 0.5f, Vec3(0, 1, 0));
  const mesh::MeshData merged = MergeInWorld({{nullptr, shared, moved}, {nullptr, shared, mirrored}});
  ASSERT_EQ(merged.vertices.size(), 2 * box.vertices.size());
  ASSERT_EQ(merged.triangleCount(), 2 * box.triangleCount());
  EXPECT_EQ(merged.vertices[0], box.vertices[0] + Vec3(5, 0, 0));
  for (size_t t = 0; t < merged.triangles.size(); t += 3) {
    const int a = merged.triangles[t], b = merged.triangles[t + 1], c = merged.triangles[t + 2];
    // The cross product follows the winding, so it must point to the same side as the stored
    // normal; a triangle left mirrored would give a negative dot product.
    const Vec3 face = glm::cross(merged.vertices[b] - merged.vertices[a], merged.vertices[c] - merged.vertices[a]);
    EXPECT_NEAR(glm::length(merged.normals[a]), 1, 1e-5);
    EXPECT_GT(glm::dot(face, merged.normals[a]), 0) << "triangle " << t / 3 << " faces in";
  }
}

class StaticBatchesTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }

  static MeshRenderer* Box(const Vec3& at, const Color& color = Color::White()) {
    auto* r = GameObject::Create("Box")->AddComponent<MeshRenderer>();
    r->primitive = "Box";
    r->material.color = color;
    r->transform().setPosition(at);
    return r;
  }
  // One frame of offers; how many of them were batched.
  int Frame(const std::vector<MeshRenderer*>& renderers) {
    batches_.BeginFrame();
    int batched = 0;
    for (MeshRenderer* r : renderers) batched += batches_.Offer(*r, r->mesh(), r->transform().localToWorldMatrix());
    result_ = batches_.EndFrame();
    return batched;
  }
  // The member counts of this frame's batches, smallest first.
  std::vector<size_t> Sizes() const {
    std::vector<size_t> sizes;
    for (const auto* b : result_) sizes.push_back(b->members.size());
    std::sort(sizes.begin(), sizes.end());
    return sizes;
  }

  StaticBatches batches_;
  // What the last EndFrame returned; the batches are not owned here.
  std::vector<const StaticBatches::Batch*> result_;
};

TEST_F(StaticBatchesTest, StillShapesJoinTheBatchOfTheirLookAndCell) {
  MeshRenderer* a = Box({0, 0, 0});
  MeshRenderer* b = Box({3, 0, 4});
  MeshRenderer* red = Box({1, 0, 0}, Color{1, 0, 0, 1});
  MeshRenderer* far = Box({0, 0, 100});
  const std::vector<MeshRenderer*> all{a, b, red, far};
  // These frames only build up stillness, so nothing is taken; the frame after them takes all
  // four.
  for (int i = 0; i < StaticBatches::kStillFrames; ++i) ASSERT_EQ(Frame(all), 0) << "frame " << i;
  EXPECT_EQ(Frame(all), 4);
  // a and b share look and cell, red differs in colour, and far lies 100 units off in another
  // cell: sizes 1, 1 and 2.
  EXPECT_EQ(Sizes(), (std::vector<size_t>{1, 1, 2}));
  const auto* shared = *std::find_if(result_.begin(), result_.end(), [](auto* x) { return x->members.size() == 2; });
  const auto mesh = shared->mesh;
  EXPECT_EQ(mesh->triangleCount(), 2 * a->mesh()->triangleCount());
  Frame(all);
  // Comparing the pointers shows that the mesh was not built anew, which equal triangle counts
  // would not prove.
  EXPECT_EQ(shared->mesh, mesh) << "an unchanged batch keeps its mesh";
}

TEST_F(StaticBatchesTest, WhatMovesOrGoesLeavesItsBatch) {
  MeshRenderer* a = Box({0, 0, 0});
  MeshRenderer* b = Box({2, 0, 0});
  MeshRenderer* c = Box({4, 0, 0});
  // The <= adds one frame to the waiting time, so that the last one forms the batch.
  for (int i = 0; i <= StaticBatches::kStillFrames; ++i) Frame({a, b, c});
  ASSERT_EQ(Sizes(), std::vector<size_t>{3});

  b->transform().setPosition({2, 1, 0});
  // b starts waiting again after its move, while a and c stay batched.
  EXPECT_EQ(Frame({a, b, c}), 2);
  EXPECT_EQ(Sizes(), std::vector<size_t>{2});
  EXPECT_EQ(result_[0]->mesh->triangleCount(), 2 * a->mesh()->triangleCount()) << "built again without it";

  EXPECT_EQ(Frame({a, b}), 1) << "c not drawn this frame (inactive)";
  EXPECT_EQ(Sizes(), std::vector<size_t>{1});
  // Only a counts here: b is still waiting since its move, and c lost its standing by missing one
  // frame.
  EXPECT_EQ(Frame({a, b, c}), 1) << "c back: it stands still again before it rejoins";

  a->material.color = Color{0, 0, 1, 1};
  // A new colour does not start the wait again: a is taken in the same frame, in a batch of its
  // new look.
  EXPECT_EQ(Frame({a}), 1);
  ASSERT_EQ(result_.size(), 1u);
  EXPECT_EQ(result_[0]->look, a);
}

}  // namespace
}  // namespace rb::render
