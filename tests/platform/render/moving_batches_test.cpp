/*
 * Checks the merging of small moving shapes into one world-space mesh per look. Each frame runs
 * BeginFrame(), one Offer() per shape, then EndFrame(), which returns the batches. A batch carries
 * a flag telling whether its mesh differs from the last frame's, and the tests follow that flag as
 * shapes stay, move and drop out.
 */
#include "platform/render/moving_batches.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace rb::render {
namespace {

class MovingBatchesTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }
  static MeshRenderer* Shape(const char* primitive, const Color& color) {
    auto* r = GameObject::Create(primitive)->AddComponent<MeshRenderer>();
    r->primitive = primitive;
    r->material.color = color;
    return r;
  }
  // Returns whether the batches took the shape; a refused one has to be drawn some other way.
  bool Offer(MeshRenderer* r, const Vec3& at) {
    return batches_.Offer(*r, r->mesh(), glm::translate(Mat4(1.0f), at));
  }
  MovingBatches batches_;
};

TEST_F(MovingBatchesTest, EachFrameSmallShapesOfALookAreOneMeshInTheWorld) {
  MeshRenderer* coin = Shape("Box", Color::White());
  MeshRenderer* other = Shape("Box", Color::White());
  MeshRenderer* red = Shape("Box", {1, 0, 0, 1});
  MeshRenderer* big = Shape("Sphere", Color::White());  // 24 x 16: too many vertices
  // Guards the refusal below: if the default sphere ever became small enough to batch, this would
  // say so first.
  ASSERT_GT(big->mesh()->vertices.size(), MovingBatches::kMaxVertices);
  const size_t boxVertices = coin->mesh()->vertices.size();

  batches_.BeginFrame();
  EXPECT_TRUE(Offer(coin, {0, 0, 0}));
  EXPECT_TRUE(Offer(other, {10, 0, 0}));
  EXPECT_TRUE(Offer(red, {0, 0, 0}));
  EXPECT_FALSE(Offer(big, {0, 0, 0}));
  auto frame = batches_.EndFrame();
  // Three shapes were taken, but the two white boxes share a look, which leaves one white and one
  // red batch.
  ASSERT_EQ(frame.size(), 2u);
  // Searches by look so that the test does not depend on the order of the batches.
  const auto& white = *std::find_if(frame.begin(), frame.end(), [&](auto& b) { return b.second->look != red; });
  EXPECT_EQ(white.second->mesh.vertices.size(), 2 * boxVertices);
  // Members are appended in the order offered, so the second box starts at index boxVertices, with
  // its position already moved by (10, 0, 0).
  EXPECT_EQ(white.second->mesh.vertices[boxVertices], other->mesh()->vertices[0] + Vec3(10, 0, 0));

  // The next frame starts empty: a shape not drawn is in no batch, a moved one where it is.
  batches_.BeginFrame();
  EXPECT_TRUE(Offer(coin, {0, 5, 0}));
  frame = batches_.EndFrame();
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_EQ(frame[0].second->look, coin);
  EXPECT_EQ(frame[0].second->mesh.vertices.size(), boxVertices);
  EXPECT_EQ(frame[0].second->mesh.vertices[0], coin->mesh()->vertices[0] + Vec3(0, 5, 0));
}

TEST_F(MovingBatchesTest, ALookWhoseShapesAllStayedPutKeepsLastFramesMesh) {
  MeshRenderer* post = Shape("Box", Color::White());
  MeshRenderer* coin = Shape("Box", Color::White());
  MeshRenderer* red = Shape("Box", {1, 0, 0, 1});
  // Offers post before coin each time, so the coin's vertices start right after the post's in the
  // merged mesh.
  auto frameWith = [&](const Vec3& coinAt, bool withRed) {
    batches_.BeginFrame();
    Offer(post, {0, 0, 0});
    Offer(coin, coinAt);
    if (withRed) Offer(red, {0, 0, 0});
    return batches_.EndFrame();
  };
  auto white = [&](const auto& frame) {
    return std::find_if(frame.begin(), frame.end(), [&](auto& b) { return b.second->look != red; })->second;
  };
  EXPECT_TRUE(white(frameWith({3, 0, 0}, true))->changed);  // a new batch
  auto still = frameWith({3, 0, 0}, true);
  // The flag is clear, yet the mesh must still hold both boxes, as the next check shows.
  EXPECT_FALSE(white(still)->changed);
  EXPECT_EQ(white(still)->mesh.vertices.size(), 2 * post->mesh()->vertices.size());
  // One member moving, or one leaving, merges the look anew; the other look is untouched.
  auto moved = frameWith({4, 0, 0}, true);
  EXPECT_TRUE(white(moved)->changed);
  EXPECT_EQ(white(moved)->mesh.vertices[post->mesh()->vertices.size()], coin->mesh()->vertices[0] + Vec3(4, 0, 0));
  for (const auto& [look, batch] : moved) {
    if (batch->look == red) {
      // Red was offered at the same place again, so the white look's change must not touch it.
      EXPECT_FALSE(batch->changed);
    }
  }
  batches_.BeginFrame();
  Offer(post, {0, 0, 0});
  auto left = batches_.EndFrame();
  ASSERT_EQ(left.size(), 1u);
  // The post itself did not move; losing the coin is what makes the batch change. Red was not
  // offered either, so no batch remains for it.
  EXPECT_TRUE(left[0].second->changed);
  EXPECT_EQ(left[0].second->mesh.vertices.size(), post->mesh()->vertices.size());
}

}  // namespace
}  // namespace rb::render
