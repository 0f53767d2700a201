// Collider shapes: run-time changes, meshes, scale, creation by name.
#include <stdexcept>

#include "physics_fixture.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

namespace rb::physics_test {
namespace {

// Height of the first surface straight below `from`, within 100 units; a miss gives -1e9, which
// fails the height checks instead of passing by chance.
float TopBelow(const Vec3& from) {
  RaycastHit hit;
  return Physics::Raycast(from, {0, -1, 0}, 100, hit) ? hit.point.y : -1e9f;
}

TEST_F(PhysicsTest, RadiusChangeTakesEffectAtTheNextStep) {
  Ground();
  Rigidbody* ball = Ball("Ball_Rg", {0, 0.5f, 0});
  RunSteps(25);
  ASSERT_NEAR(ball->transform().position().y, 0.5f, 0.01f);

  // The ball rests with its centre at 0.5, so radius 1 puts its bottom at -0.5, half a unit inside
  // the ground.
  ball->gameObject()->GetComponent<SphereCollider>()->setRadius(1);
  RunSteps(1);

  // The new sphere is in the world and the ground pushes it up.
  EXPECT_NEAR(TopBelow({0, 10, 0}), ball->transform().position().y + 1, 1e-3f);
  EXPECT_GT(ball->transform().position().y, 0.55f);
  RunSteps(50);
  EXPECT_NEAR(ball->transform().position().y, 1, 0.02f);
}

TEST_F(PhysicsTest, ScaledObjectsScaleTheirShapes) {
  GameObject* pillar = Object("Pillar", {0, 0, 0});
  pillar->transform().setLocalScale({1, 4, 1});
  // Scale applies to the centre as well as the size: at y scale 4 the unit box is centred at 2 and
  // reaches 2 further, so its top is at 4.
  pillar->AddComponent<BoxCollider>()->setCenter({0, 0.5f, 0});
  RunSteps(1);
  EXPECT_NEAR(TopBelow({0, 10, 0}), 4, 1e-3f);

  pillar->transform().setLocalScale({1, 2, 1});
  RunSteps(1);
  EXPECT_NEAR(TopBelow({0, 10, 0}), 2, 1e-3f);
}

TEST_F(PhysicsTest, BallRestsOnAStaticTriangleMesh) {
  auto* mesh = Object("Floor", {0, 0, 0})->AddComponent<MeshCollider>();
  mesh->SetMesh({{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}}, {0, 1, 2, 0, 2, 3});
  // Falls onto the diagonal shared by the two triangles, as its x equals its z.
  Rigidbody* ball = Ball("Ball_Rg", {1, 2, 1});

  RunSteps(75);

  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, MovingMeshUsesItsConvexHull) {
  Ground();
  GameObject* crate = Object("Crate", {0, 3, 0});
  std::vector<Vec3> corners;
  for (float x : {-0.5f, 0.5f}) {
    for (float y : {-0.5f, 0.5f}) {
      // x is the slowest index: corners 0 to 3 lie on the x = -0.5 face and 4 to 7 on the x = 0.5
      // face, so the two triangles below cover half of each of two opposite faces.
      for (float z : {-0.5f, 0.5f}) corners.push_back({x, y, z});
    }
  }
  // Only two triangles: as a hull it is still the whole cube.
  crate->AddComponent<MeshCollider>()->SetMesh(corners, {0, 1, 2, 5, 6, 7});
  crate->AddComponent<Rigidbody>();

  RunSteps(100);

  // A hull keeps Bullet's collision margin around it.
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.06f);
}

TEST_F(PhysicsTest, MeshWithABadIndexIsRefused) {
  auto* mesh = Object("Floor", {0, 0, 0})->AddComponent<MeshCollider>();
  // Three vertices allow indices 0 to 2, so 3 is out of range.
  EXPECT_THROW(mesh->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3}), std::invalid_argument);
  // Two indices do not make a whole triangle.
  EXPECT_THROW(mesh->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1}), std::invalid_argument);
  EXPECT_TRUE(mesh->triangles().empty());
}

TEST_F(PhysicsTest, CapsuleStandsOnItsEnd) {
  Ground();
  GameObject* post = Object("Post", {0, 2, 0});
  auto* capsule = post->AddComponent<CapsuleCollider>();
  capsule->setRadius(0.25f);
  // The height includes both round ends: 3 puts the centre at 1.5 at rest, where a 3-unit middle
  // plus two 0.25 caps would put it at 1.75.
  capsule->setHeight(3);
  post->AddComponent<Rigidbody>()->setConstraints(RigidbodyConstraints::FreezeRotation);

  RunSteps(100);

  EXPECT_NEAR(post->transform().position().y, 1.5f, 0.02f);
}

TEST_F(PhysicsTest, EveryPhysicsComponentCanBeMadeByName) {
  for (const char* name : {"Rigidbody", "SphereCollider", "BoxCollider", "CapsuleCollider", "MeshCollider"}) {
    auto component = ComponentRegistry::Create(name);
    ASSERT_NE(component, nullptr) << name;
    EXPECT_EQ(component->TypeName(), name);
  }
}

}  // namespace
}  // namespace rb::physics_test
