// Rigid bodies: forces by mode, limits, constraints, kinematic moves, gravity.
#include "physics_fixture.h"
#include "platform/scene/transform.h"

namespace rb::physics_test {
namespace {

struct ForceCase {
  const char* name;
  ForceMode mode;
  float mass;
  int calls;
  float expectedSpeed;  // after one step, for a push of 300 along +z per call
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, PushActsAtTheNextStepAsItsModeSays) {
  const ForceCase& c = GetParam();
  Physics::setGravity({0, 0, 0});
  Rigidbody* body = Ball("Body", {0, 0, 0}, 0.5f, c.mass);
  // Takes the body through one step first, so the pushes reach a body already being simulated.
  RunSteps(1);
  for (int i = 0; i < c.calls; ++i) body->AddForce({0, 0, 300}, c.mode);
  EXPECT_EQ(body->velocity(), Vec3(0));  // nothing happens before the step

  RunSteps(1);

  // The tolerance scales with the expected speed, since the cases range from 0.06 to 300 m/s.
  EXPECT_NEAR(body->velocity().z, c.expectedSpeed, 1e-4f * c.expectedSpeed);
  EXPECT_EQ(body->velocity().x, 0);
  EXPECT_EQ(body->velocity().y, 0);
}

// Force: F / m * dt. Acceleration: a * dt. Impulse: J / m. Velocity change: as given.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ForceCase{"VelocityChangeMass100", ForceMode::VelocityChange, 100, 1, 300},
                      ForceCase{"VelocityChangeMass200", ForceMode::VelocityChange, 200, 1, 300},
                      ForceCase{"ImpulseMass100", ForceMode::Impulse, 100, 1, 3},
                      ForceCase{"ImpulseMass200", ForceMode::Impulse, 200, 1, 1.5f},
                      ForceCase{"ForceMass100", ForceMode::Force, 100, 1, 3 * kStep},
                      ForceCase{"AccelerationMass200", ForceMode::Acceleration, 200, 1, 300 * kStep},
                      ForceCase{"ForcesAddUp", ForceMode::Force, 100, 3, 9 * kStep}),
    [](const auto& info) { return std::string(info.param.name); });

// The torque has length 5e6 and the ball's inertia is 2/5 * 100 * 0.5^2 = 10, so without a limit
// one step would add 5e6 / 10 * 0.02 = 10000 rad/s.
TEST_F(PhysicsTest, MaxAngularSpeedHoldsUnderLargeTorque) {
  Physics::setGravity({0, 0, 0});
  Rigidbody* ball = Ball("Ball_Rg", {0, 0, 0}, 0.5f, 100);
  ball->setMaxAngularVelocity(50);
  AtEveryStep(ball->gameObject(), [&] { ball->AddTorque({3e6f, 0, 4e6f}); });

  float fastest = 0;
  for (int i = 0; i < 30; ++i) {
    RunSteps(1);
    // Keeps the highest speed seen after any step, so a single overshoot fails the test even if
    // the last step is back at the limit.
    fastest = std::max(fastest, glm::length(ball->angularVelocity()));
  }
  EXPECT_NEAR(fastest, 50, 1e-3f);
  EXPECT_NEAR(glm::length(ball->angularVelocity()), 50, 1e-3f);

  // The torque goes on acting, yet the lower limit must hold after a single step, taking the speed
  // from 50 down to 10.
  ball->setMaxAngularVelocity(10);
  RunSteps(1);
  EXPECT_NEAR(glm::length(ball->angularVelocity()), 10, 1e-4f);
}

struct CarryCase {
  const char* name;
  bool moveThroughPhysics;  // MovePosition, else the transform is set (a teleport)
  bool ballCanTurn;
  // The platform travels 2 m. The free ball gets 2/7 of that, about 0.57 m. The frozen one slips
  // v^2 / (2 mu g) = 1 / (2 * 0.6 * 9.81), about 0.085 m, before it rides along, and so ends near
  // 1.915. A teleport gives the contact no speed, so the ball stays at 0.
  float expectedBallX;
};

class PlatformTest : public PhysicsTest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(PlatformTest, KinematicMoveCarriesARestingBall) {
  const CarryCase& c = GetParam();
  // Half the height of 0.5 puts the platform's top at y = 0, where a ball of radius 0.5 rests with
  // its centre at 0.5.
  GameObject* platform = Object("MovingPlatform", {0, -0.25f, 0});
  platform->AddComponent<BoxCollider>()->setSize({4, 0.5f, 4});
  auto* body = platform->AddComponent<Rigidbody>();
  body->setIsKinematic(true);
  Rigidbody* ball = Ball("Ball_Rg", {0, 0.5f, 0});
  if (!c.ballCanTurn) ball->setFreezeRotation(true);
  // Lets the ball settle, so that it is already resting on the platform when the motion starts.
  RunSteps(20);

  const Vec3 perStep(1 * kStep, 0, 0);  // 1 m/s for 2 s
  // Runs in FixedUpdate, ahead of the physics, so each step sees exactly one move of 0.02 m.
  AtEveryStep(platform, [&] {
    if (c.moveThroughPhysics) {
      body->MovePosition(body->position() + perStep);
    } else {
      platform->transform().setPosition(platform->transform().position() + perStep);
    }
  });
  RunSteps(100);

  // The platform arrives at x = 2 either way; only what happens to the ball tells the two kinds of
  // move apart.
  EXPECT_NEAR(platform->transform().position().x, 2, 1e-3f);
  EXPECT_NEAR(ball->transform().position().x, c.expectedBallX, 0.05f);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
}

// A free ball takes 2/7 of the platform's speed at once and rolls back on it; a ball
// that cannot turn slides until friction (mu g) has brought it up to speed, then rides.
INSTANTIATE_TEST_SUITE_P(Moves, PlatformTest,
                         ::testing::Values(CarryCase{"MovePositionRollingBall", true, true, 2 * 2.0f / 7},
                                           CarryCase{"MovePositionFrozenBall", true, false, 2 - 1 / (2 * 0.6f * kG)},
                                           CarryCase{"TransformTeleport", false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, KinematicMoveRotationTurnsTheBodyAndItsTransform) {
  GameObject* hammer = Object("Hammer", {0, 5, 0});
  hammer->AddComponent<BoxCollider>()->setSize({0.5f, 3, 0.5f});
  auto* body = hammer->AddComponent<Rigidbody>();
  body->setIsKinematic(true);
  const Quat turn = math::Euler(0, 0, 2);  // 2 degrees about the forward axis per step
  // Each step turns on from the body's current rotation, so ten steps of 2 degrees add up to 20.
  AtEveryStep(hammer, [&] { body->MoveRotation(body->rotation() * turn); });

  RunSteps(10);

  EXPECT_LT(math::Angle(hammer->transform().rotation(), math::Euler(0, 0, 20)), 0.01f);
  // A quaternion holds the sine of half the angle, so 20 degrees about z gives z = sin(10
  // degrees), about 0.174.
  EXPECT_NEAR(body->rotation().z, std::sin(10 * math::kDeg2Rad), 1e-4f);
  // Gravity is on, so an unchanged position also shows that a kinematic body does not fall.
  EXPECT_EQ(hammer->transform().position(), Vec3(0, 5, 0));
}

struct FreezeCase {
  const char* name;
  int constraints;
  Vec3 velocityChange;
  Vec3 torque;
  Vec3 expectedVelocity;
  bool expectSpin;
};

class FreezeTest : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FreezeTest, FrozenAxesDoNotMove) {
  const FreezeCase& c = GetParam();
  // The fixture's gravity stays on and the ball touches nothing, so a free y axis gains -9.81 *
  // 0.02, about -0.196 m/s, in the step.
  Rigidbody* body = Ball("Body", {0, 10, 0});
  body->setConstraints(c.constraints);
  body->AddForce(c.velocityChange, ForceMode::VelocityChange);
  body->AddTorque(c.torque);

  RunSteps(1);

  EXPECT_NEAR(glm::length(body->velocity() - c.expectedVelocity), 0, 1e-5f);
  // Only whether the body spins is compared, not how fast. The torque of 5 on an inertia of 0.1
  // gives about 1 rad/s when rotation is free.
  EXPECT_EQ(glm::length(body->angularVelocity()) > 0, c.expectSpin);
}

// Freezing one position axis must cancel the push or gravity on that axis alone, so the other two
// keep their full speed.
INSTANTIATE_TEST_SUITE_P(
    Constraints, FreezeTest,
    ::testing::Values(FreezeCase{"None", RigidbodyConstraints::None, {3, 0, 3}, {0, 0, 5}, {3, -kG * kStep, 3}, true},
                      FreezeCase{"PositionY", RigidbodyConstraints::FreezePositionY, {3, 0, 3}, {}, {3, 0, 3}, false},
                      FreezeCase{"PositionX", RigidbodyConstraints::FreezePositionX, {3, 0, 3}, {}, {0, -kG * kStep, 3}, false},
                      FreezeCase{"Rotation", RigidbodyConstraints::FreezeRotation, {}, {0, 0, 5}, {0, -kG * kStep, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, FreezingRotationStopsASpinningBall) {
  Rigidbody* ball = Ball("Ball_Rg", {0, 10, 0});
  ball->setAngularVelocity({0, 0, 5});
  RunSteps(1);
  // Allows for some loss to angular drag from the 5 rad/s that were set.
  ASSERT_GT(glm::length(ball->angularVelocity()), 4);

  ball->setFreezeRotation(true);
  RunSteps(1);
  // Exactly zero: the freeze has to remove spin the ball already has, not just block new torque.
  EXPECT_EQ(ball->angularVelocity(), Vec3(0));

  ball->setFreezeRotation(false);
  ball->AddTorque({0, 0, 5});
  RunSteps(1);
  EXPECT_GT(glm::length(ball->angularVelocity()), 0);
}

TEST_F(PhysicsTest, KinematicSwitchStopsAndReleasesTheBody) {
  Rigidbody* ball = Ball("Ball_Rg", {0, 10, 0});
  RunSteps(10);
  ball->setVelocity(Vec3(0));
  ball->setIsKinematic(true);
  // Taken after the switch and compared exactly below, so even a tiny drift while kinematic fails.
  const Vec3 held = ball->transform().position();
  RunSteps(10);
  EXPECT_EQ(ball->transform().position(), held);

  ball->setIsKinematic(false);
  RunSteps(10);
  // Ten steps are 0.2 s, in which a free fall from rest covers about 0.2 m, twice what is asked
  // for.
  EXPECT_LT(ball->transform().position().y, held.y - 0.1f);
}

TEST_F(PhysicsTest, GravitySurvivesASceneLoadAndUseGravityOptsOut) {
  Physics::setGravity({0, -5, 0});
  // Gravity belongs to no scene: creating another one must leave the value set above in force.
  World::Get().CreateScene("Next");
  EXPECT_EQ(Physics::gravity(), Vec3(0, -5, 0));
  Rigidbody* falling = Ball("Falling", {0, 100, 0});
  Rigidbody* floating = Ball("Floating", {10, 100, 0});
  floating->setUseGravity(false);

  RunSteps(25);

  // 25 steps of 0.02 s make 0.5 s, so the speed is -2.5 m/s. The tight tolerance holds only while
  // the body has no drag.
  EXPECT_NEAR(falling->velocity().y, -5 * 25 * kStep, 1e-4f);
  EXPECT_EQ(floating->velocity(), Vec3(0));
}

TEST_F(PhysicsTest, RemovingTheBodyLeavesItsCollidersStatic) {
  Rigidbody* ball = Ball("Ball_Rg", {0, 5, 0});
  RunSteps(10);
  GameObject* go = ball->gameObject();
  Destroy(ball);
  RunSteps(1);  // the body still works until the end of this frame
  // Read after the frame in which the removal takes effect, since the ball still falls during that
  // frame.
  const float y = go->transform().position().y;
  ASSERT_LT(y, 5);
  RunSteps(10);

  EXPECT_EQ(go->transform().position().y, y);
  EXPECT_EQ(go->GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
  RaycastHit hit;
  // The collider must still be found by casts, now as a static shape at the height where the fall
  // ended.
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, hit));
  EXPECT_EQ(hit.gameObject(), go);
}

TEST_F(PhysicsTest, InstantiatedCopyGetsItsOwnBody) {
  Ground();
  Rigidbody* original = Ball("Ball_Rg", {0, 3, 0}, 0.5f, 100);
  original->setDrag(0.5f);
  // Copied before any step, so mass and drag must come across from settings the physics has not
  // yet simulated.
  GameObject* copy = Instantiate(original->gameObject(), Vec3(5, 6, 0), Quat(1, 0, 0, 0));
  auto* body = copy->GetComponent<Rigidbody>();
  ASSERT_NE(body, original);
  EXPECT_EQ(body->mass(), 100);
  EXPECT_EQ(body->drag(), 0.5f);

  // Two seconds are enough for both to land: the copy falls 5.5 m, which takes a little over one
  // second.
  RunSteps(100);

  EXPECT_NEAR(original->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(copy->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(copy->transform().position().x, 5, 1e-3f);
  // The copy's collider must belong to the copy's body, not to the original's.
  EXPECT_EQ(copy->GetComponent<SphereCollider>()->attachedRigidbody(), body);
}

TEST_F(PhysicsTest, MassChangeActsAtTheNextStep) {
  Physics::setGravity({0, 0, 0});
  Rigidbody* ball = Ball("Ball_Rg", {0, 0, 0}, 0.5f, 100);
  RunSteps(1);
  // The earlier step ran with mass 100. The impulse must use the new mass: 300 / 200 = 1.5 m/s,
  // where the old one would give 3.
  ball->setMass(200);
  ball->AddForce({0, 0, 300}, ForceMode::Impulse);
  RunSteps(1);
  EXPECT_NEAR(ball->velocity().z, 1.5f, 1e-5f);
}

}  // namespace
}  // namespace rb::physics_test
