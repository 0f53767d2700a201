// The ball's motion on slopes and under steering torque.
#include <cmath>

#include "physics_fixture.h"
#include "platform/scene/transform.h"

namespace rb::physics_test {
namespace {

// Rolling needs a friction of 2/7 tan(theta): about 0.10 at 20 degrees and 0.20 at 35, both below
// 0.6. At 30 degrees it is 0.16, well above the 0.05 of the sliding case.
struct SlopeCase {
  const char* name;
  float degrees;
  float friction;
  bool rolls;  // friction holds the ball to rolling (mu >= 2/7 tan theta)
};

class SlopeTest : public PhysicsTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, BallReachesTheSpeedSlopeAndFrictionImply) {
  const SlopeCase& c = GetParam();
  const float theta = c.degrees * math::kDeg2Rad;
  // Turning about +x lifts -z: the surface falls toward +z.
  const Vec3 normal(0, std::cos(theta), std::sin(theta));
  // Unit vector along the surface, at right angles to the normal.
  const Vec3 downhill(0, -std::sin(theta), std::cos(theta));
  BoxCollider* slope = Box("Slope", {0, 0, 0}, {6, 1, 40}, math::Euler(c.degrees, 0, 0));
  slope->setMaterial({c.friction, 0});
  // Half the slope's thickness plus the radius is 1 m along the normal, so the ball starts just
  // touching. Starting 12 m uphill leaves 32 m of slope, and the fastest case covers little more
  // than 2 m.
  Rigidbody* ball = Ball("Ball_Rg", normal * 1.0f - downhill * 12.0f);
  ball->gameObject()->GetComponent<SphereCollider>()->setMaterial({c.friction, 0});
  // The formulas below know no drag, and the limit of 50 rad/s stays far above the 8 or so the
  // steepest rolling case reaches.
  ball->setAngularDrag(0);
  ball->setMaxAngularVelocity(50);

  RunSteps(50);

  // Solid sphere: rolling a = 5/7 g sin(theta); sliding a = g (sin(theta) - mu cos(theta)).
  const float t = 50 * kStep;
  // At 20 degrees rolling gives 5/7 * 9.81 * 0.342, about 2.4 m/s after the one second simulated.
  const float a = c.rolls ? 5.0f / 7.0f * kG * std::sin(theta)
                          : kG * (std::sin(theta) - c.friction * std::cos(theta));
  const float speed = glm::dot(ball->velocity(), downhill);
  EXPECT_NEAR(speed, a * t, 0.02f * a * t);
  // Spin times radius equals the ball's speed when it rolls without slipping, and falls behind
  // when it slides.
  const float rimSpeed = glm::length(ball->angularVelocity()) * 0.5f;
  if (c.rolls) {
    EXPECT_NEAR(rimSpeed, speed, 0.03f * speed);
  } else {
    EXPECT_LT(rimSpeed, 0.5f * speed);
  }
}

INSTANTIATE_TEST_SUITE_P(Slopes, SlopeTest,
                         ::testing::Values(SlopeCase{"Rolling", 20, 0.6f, true},
                                           SlopeCase{"RollingSteep", 35, 0.6f, true},
                                           SlopeCase{"Sliding", 30, 0.05f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ball controller's ground steering: torque -(camera forward) * x * k plus
// (camera right) * y * k, for a drag of (x, y).
class Steer final : public Behaviour {
  RB_COMPONENT(Steer)

 public:
  // Both pointers must be set before the first frame, because Update uses them unchecked.
  Rigidbody* ball = nullptr;
  Transform* cameraRoot = nullptr;
  Vec2 drag{0};

 protected:
  // Torque is added per frame, not per step. The test's frames of 1/60 s are shorter than a 0.02 s
  // step, so torque from a frame without a step has to wait for the next one.
  void Update() override {
    constexpr float kInitialTorque = 1000;
    // Turning about minus forward rolls the ball to the right, and turning about right rolls it
    // forward.
    ball->AddTorque(-cameraRoot->forward() * (drag.x * kInitialTorque));
    ball->AddTorque(cameraRoot->right() * (drag.y * kInitialTorque));
  }
};

struct SteerCase {
  const char* name;
  float cameraYaw;
  Vec2 drag;
};

class SteeringTest : public PhysicsTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteeringTest, TorqueRollsTheBallWhereTheDragPointsSeenFromTheCamera) {
  const SteerCase& c = GetParam();
  Ground();
  Rigidbody* ball = Ball("Ball_Rg", {0, 0.5f, 0}, 0.5f, 100);
  ball->setMaxAngularVelocity(50);
  GameObject* root = Object("CameraRoot", {0, 1, -6}, math::Euler(0, c.cameraYaw, 0));
  auto* steer = Object("Input", {0, 0, 0})->AddComponent<Steer>();
  steer->ball = ball;
  steer->cameraRoot = &root->transform();
  steer->drag = c.drag;
  const Vec3 start = ball->transform().position();

  for (int frame = 0; frame < 60; ++frame) World::Get().RunFrame(1 / 60.0f);

  const Vec3 moved = ball->transform().position() - start;
  // Drag x maps to the camera's right and drag y to its forward. With a yaw of 90, an upward drag
  // therefore points along world +x.
  const Vec3 expected = root->transform().TransformDirection(glm::normalize(Vec3(c.drag.x, 0, c.drag.y)));
  // A direction means little for a ball that has hardly moved, so the distance is checked before
  // the angle.
  ASSERT_GT(glm::length(moved), 0.5f);
  EXPECT_LT(math::Angle(moved, expected), 3.0f) << "moved " << moved.x << ", " << moved.y << ", " << moved.z;
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Drags, SteeringTest,
                         ::testing::Values(SteerCase{"UpRollsForward", 0, {0, 5}},
                                           SteerCase{"RightRollsRight", 0, {5, 0}},
                                           SteerCase{"DownRollsBack", 0, {0, -5}},
                                           SteerCase{"CameraTurnedRight", 90, {0, 5}},
                                           SteerCase{"CameraTurnedLeftDiagonal", -30, {-3, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rb::physics_test
