// Ray casts: closest hit, distance, normal, triggers, rays from inside a collider.
#include "physics_fixture.h"

namespace rb::physics_test {
namespace {

// The direction need not have unit length, while distances are in metres along it. For a miss the
// expected distance and normal are not looked at.
struct RayCase {
  const char* name;
  Vec3 origin;
  Vec3 direction;
  float maxDistance;
  QueryTriggers triggers;
  const char* expectedObject;  // nullptr: no hit
  float expectedDistance;
  Vec3 expectedNormal;
};

class RaycastTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

// A ball at the origin, a coin trigger 20 m below it and the kill plane 50 m below.
TEST_P(RaycastTest, FindsTheClosestCollider) {
  const RayCase& c = GetParam();
  // Without gravity the step below leaves the ball at the origin, which the expected distances
  // rely on.
  Physics::setGravity({0, 0, 0});
  Box("DeadCollider", {0, -50, 0}, {100, 1, 100});
  Box("Coin", {0, -20, 0}, {1, 1, 1})->setIsTrigger(true);
  Ball("Ball_Rg", {0, 0, 0});
  RunSteps(1);

  RaycastHit hit;
  bool found = Physics::Raycast(c.origin, c.direction, c.maxDistance, hit, c.triggers);

  ASSERT_EQ(found, c.expectedObject != nullptr);
  // Leaving here also keeps the zero direction of the NoDirection case away from the normalize
  // below, which would divide by zero.
  if (!found) return;
  ASSERT_NE(hit.gameObject(), nullptr);
  EXPECT_EQ(hit.gameObject()->name(), c.expectedObject);
  EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f);
  // For unit normals, a dot product above 0.999 allows a tilt of about 2.5 degrees.
  EXPECT_GT(glm::dot(hit.normal, c.expectedNormal), 0.999f);
  const Vec3 along = c.origin + glm::normalize(c.direction) * c.expectedDistance;
  EXPECT_LT(glm::length(hit.point - along), 1e-3f);
}

// Distances run to the near face: the plane is 1 m thick, so its top is at -50 + 0.5 = -49.5. The
// diagonal ray falls 10 + 49.5 = 59.5 m and goes as far along z, hence the factor sqrt(2); it
// lands at z = 49.5, just inside the plane's edge at 50.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTest,
    ::testing::Values(
        // From the ball's centre: the ball itself is not hit.
        RayCase{"DownFromTheBallHitsTheKillPlane", {0, 0, 0}, {0, -1, 0}, 200, QueryTriggers::Ignore,
                "DeadCollider", 49.5f, {0, 1, 0}},
        RayCase{"TriggersCountUnlessIgnored", {0, 0, 0}, {0, -1, 0}, 200, QueryTriggers::Collide, "Coin", 19.5f,
                {0, 1, 0}},
        RayCase{"TooShort", {0, 0, 0}, {0, -1, 0}, 40, QueryTriggers::Ignore, nullptr, 0, {}},
        RayCase{"Upward", {0, -10, 0}, {0, 1, 0}, 100, QueryTriggers::Collide, "Ball_Rg", 9.5f, {0, -1, 0}},
        RayCase{"Sideways", {-60, -50, 0}, {1, 0, 0}, 100, QueryTriggers::Collide, "DeadCollider", 10, {-1, 0, 0}},
        RayCase{"Diagonal", {5, 10, -10}, {0, -1, 1}, 200, QueryTriggers::Collide, "DeadCollider",
                59.5f * 1.41421356f, {0, 1, 0}},
        RayCase{"NoDirection", {0, 10, 0}, {0, 0, 0}, 200, QueryTriggers::Collide, nullptr, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, RayHitReportsTheBodyOfAChildCollider) {
  GameObject* cart = Object("Cart", {0, 5, 0});
  auto* body = cart->AddComponent<Rigidbody>();
  body->setUseGravity(false);
  GameObject* wheel = GameObject::Create("Wheel", &cart->transform());
  // The wheel's centre is at world (2, 5, 0), so a ray down x = 2 meets its top at 5.5 and passes
  // beside the seat at x = 0.
  wheel->transform().setLocalPosition({2, 0, 0});
  wheel->AddComponent<SphereCollider>();
  GameObject* seat = GameObject::Create("Seat", &cart->transform());
  seat->AddComponent<BoxCollider>();

  RaycastHit hit;
  // No step has run yet, so the cast must find colliders that were only just added.
  ASSERT_TRUE(Physics::Raycast({2, 10, 0}, {0, -1, 0}, 20, hit));
  EXPECT_EQ(hit.gameObject(), wheel);
  // The hit object is the one holding the collider, while the body comes from its parent.
  EXPECT_EQ(hit.rigidbody.get(), body);
  EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);
}

}  // namespace
}  // namespace rb::physics_test
