// Same scene, same inputs, same fixed step: the same run, bit for bit.
#include <cmath>

#include "physics_fixture.h"
#include "platform/scene/transform.h"

namespace rb::physics_test {
namespace {

// Everything observable about one run: the ball's state and the callbacks it heard.
struct Recording {
  // Thirteen floats a frame: position, rotation, velocity and angular velocity, 2600 in all for
  // 200 frames. The final check relies on this layout: size() - 11 is the last frame's z and index
  // 2 the first's.
  std::vector<float> trajectory;
  std::vector<int> events;
};

// Reset comes first so that nothing from an earlier run remains, and the objects are then made in
// the same order each time, as order can affect a solver's result.
Recording PlayScene() {
  World::Get().Reset();
  physics::Install();
  Physics::setGravity({0, -19.62f, 0});
  auto* slope = Object("Slope", {0, 0, 0}, math::Euler(15, 0, 0))->AddComponent<BoxCollider>();
  slope->setSize({8, 1, 60});
  slope->gameObject()->setTag("Collision_path");
  // A point `height` above the slope's surface, `along` metres downhill from its middle.
  const Vec3 normal = slope->transform().up(), downhill = slope->transform().forward();
  // 0.5 is half the slope's thickness: onSlope(0, 5, 1) is 1.5 along the normal from the slope's
  // middle and 5 downhill.
  auto onSlope = [&](float across, float along, float height) {
    return Vec3(across, 0, 0) + normal * (0.5f + height) + downhill * along;
  };
  for (int i = 0; i < 12; ++i) {
    // Posts cycle through across values -3, -1, 1 and 3 while each stands 3 units further
    // downhill, from -10 to 23. Height 1 is half their length, so they stand on the surface.
    GameObject* post = Object("Post", onSlope(-3.0f + (i % 4) * 2.0f, -10.0f + i * 3.0f, 1), slope->transform().rotation());
    post->AddComponent<BoxCollider>()->setSize({0.4f, 2, 0.4f});
  }
  GameObject* coin = Object("Coin", onSlope(0, 5, 1));
  coin->AddComponent<SphereCollider>()->setIsTrigger(true);
  GameObject* hammer = Object("Hammer", onSlope(0, 0, 2.5f));
  hammer->AddComponent<BoxCollider>()->setSize({0.5f, 5, 0.5f});
  auto* hammerBody = hammer->AddComponent<Rigidbody>();
  hammerBody->setIsKinematic(true);
  GameObject* ballObject = Object("Ball_Rg", onSlope(0.3f, -20, 0.5f));
  ballObject->AddComponent<SphereCollider>();
  auto* ball = ballObject->AddComponent<Rigidbody>();
  ball->setMass(100);
  ball->setMaxAngularVelocity(50);
  auto log = Listen(ballObject);

  int step = 0;
  // The torque and the hammer's turn depend on the step count and body state, not on a clock or
  // random source, so both runs get equal input. The lambda refers to locals here, so its frames
  // have to run before this function returns.
  AtEveryStep(ballObject, [&] {
    ++step;
    ball->AddTorque({1000 * std::sin(step * 0.1f), 0, 300 * std::cos(step * 0.05f)});
    hammerBody->MoveRotation(hammerBody->rotation() * math::Euler(0, 0, 3));
  });

  Recording run;
  for (int i = 0; i < 200; ++i) {
    World::Get().RunFrame(1 / 60.0f);
    const Vec3 p = ball->transform().position();
    const Quat q = ball->transform().rotation();
    const Vec3 v = ball->velocity();
    const Vec3 w = ball->angularVelocity();
    run.trajectory.insert(run.trajectory.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z, w.x, w.y, w.z});
  }
  for (auto& e : log->entries) run.events.push_back(static_cast<int>(e.event));
  return run;
}

TEST_F(PhysicsTest, TwoIdenticalRunsGiveIdenticalTrajectories) {
  Recording first = PlayScene();
  Recording second = PlayScene();

  ASSERT_EQ(first.trajectory.size(), second.trajectory.size());
  // Exact float comparison with no tolerance: a rounding difference in a single value fails.
  EXPECT_TRUE(first.trajectory == second.trajectory);
  EXPECT_EQ(first.events, second.events);
  // The scene did something worth comparing: the ball rolled and touched things.
  EXPECT_GT(std::abs(first.trajectory[first.trajectory.size() - 11] - first.trajectory[2]), 5.0f);
  EXPECT_GT(first.events.size(), 100u);
}

}  // namespace
}  // namespace rb::physics_test
