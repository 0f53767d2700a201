// The pieces moved through the physics engine: the swing (Tessel's hammer, and the
// swinging obstacles built on the same step), the kinematic platform and Tessel's loose
// props, on real physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gameplay/track/hammer_tessel.h"
#include "gameplay/track/kinematic_platform.h"
#include "gameplay/track/prop_box_or_ball.h"
#include "platform/core/math.h"
#include "track_fixture.h"

namespace track_test {
namespace {

using rb::Quat;
using rb::Vec3;

// A hammer as a level holds it: a kinematic body at the pivot, its head hanging below.
Hammer_Tessel* Pendulum(const Vec3& restEuler) {
  rb::GameObject* go = rb::GameObject::Create("Hammer_Tessel");
  go->transform().setPosition(Vec3(0, 6, 0));
  go->transform().setEulerAngles(restEuler);
  go->AddComponent<rb::Rigidbody>()->setIsKinematic(true);
  rb::GameObject* head = rb::GameObject::Create("Head", &go->transform());
  head->transform().setLocalPosition(Vec3(0, -4, 0));
  head->AddComponent<rb::SphereCollider>()->setRadius(0.6f);
  return go->AddComponent<Hammer_Tessel>();
}

// Degrees the body is turned from its rest pose about its own forward axis.
float TurnAboutForward(const Hammer_Tessel* hammer, const Quat& rest) {
  Quat turn = glm::inverse(rest) * hammer->transform().rotation();
  if (turn.w < 0) turn = -turn;
  return 2 * std::asin(std::clamp(turn.z, -1.0f, 1.0f)) * rb::math::kRad2Deg;
}

TEST_F(TrackTest, ATesselHammerSwingsAbout47DegreesEachWayFromAnyRestPose) {
  // Level, and on a track heading east down a slope: the quaternion's own z would
  // reach 0.4 only at about 69 degrees there.
  for (const Vec3& rest : {Vec3(0), Vec3(10, 90, 0)}) {
    SCOPED_TRACE(rest.y);
    Hammer_Tessel* hammer = Pendulum(rest);
    const Quat restRotation = rb::math::Euler(rest);
    const float limit = 2 * std::asin(0.4f) * rb::math::kRad2Deg;  // 47.16
    float lo = 0, hi = 0;
    int flips = 0;
    bool left = hammer->left;
    for (int i = 0; i < 50 * 12; ++i) {
      Steps(1);
      const float turn = TurnAboutForward(hammer, restRotation);
      lo = std::min(lo, turn);
      hi = std::max(hi, turn);
      flips += hammer->left != left;
      left = hammer->left;
      // It only ever turns about its forward axis.
      ASSERT_LT(glm::length(hammer->transform().forward() - restRotation * rb::math::kForward), 1e-3f);
    }
    // A stroke ends on the step that finds it past the limit: at most two steps over
    // at the boosted speed (2 degrees a step).
    EXPECT_GE(hi, limit);
    EXPECT_LE(hi, limit + 4.1f);
    EXPECT_LE(lo, -limit);
    EXPECT_GE(lo, -limit - 4.1f);
    EXPECT_GE(flips, 8);
    TearDown();
    SetUp();
  }
}

TEST_F(TrackTest, EachStrokeStartsTwiceAsFastAndEasesToItsSpeedWithinASecond) {
  Hammer_Tessel* hammer = Pendulum(Vec3(0));
  const Quat rest(1, 0, 0, 0);
  EXPECT_FLOAT_EQ(hammer->addSpeed, 2);
  // Wait for a reversal, then follow the stroke.
  bool left = hammer->left;
  while (hammer->left == left) Steps(1);
  EXPECT_FLOAT_EQ(hammer->addSpeed, 2);
  std::vector<float> boost, turned;
  float last = TurnAboutForward(hammer, rest);
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    boost.push_back(hammer->addSpeed);
    const float now = TurnAboutForward(hammer, rest);
    turned.push_back(std::abs(now - last));
    last = now;
  }
  EXPECT_NEAR(boost[0], 2 - kStep, 1e-4f);
  EXPECT_NEAR(boost[24], 1.5f, 1e-3f);  // half a second in
  EXPECT_NEAR(boost[49], 1, 1e-4f);     // a second in
  EXPECT_FLOAT_EQ(boost[59], 1);
  // The body turns Speed x dt x addSpeed degrees a step: from 2 degrees down to 1.
  EXPECT_NEAR(turned[2], 50 * kStep * boost[2], 0.01f);
  EXPECT_NEAR(turned[55], 50 * kStep, 0.01f);
}

TEST_F(TrackTest, ASpinningTesselHammerTurnsItsSpeedInDegreesASecond) {
  Hammer_Tessel* hammer = Pendulum(Vec3(0, 90, 0));
  hammer->isCircle = true;
  hammer->Speed = 60;
  Steps(50);  // 1 s
  EXPECT_NEAR(TurnAboutForward(hammer, rb::math::Euler(0, 90, 0)), 60, 0.05f);
}

TEST_F(TrackTest, ASwingingHeadKnocksABallInItsArc) {
  Floor();
  rb::GameObject* pivot = rb::GameObject::Create("Hammer_Tessel");
  pivot->transform().setPosition(Vec3(0, 4.5f, 0));
  pivot->AddComponent<rb::Rigidbody>()->setIsKinematic(true);
  rb::GameObject* head = rb::GameObject::Create("Head", &pivot->transform());
  head->setTag("Collision_obstacle");
  head->transform().setLocalPosition(Vec3(0, -3.9f, 0));
  head->AddComponent<rb::SphereCollider>()->setRadius(0.6f);
  pivot->AddComponent<Hammer_Tessel>();
  rb::Rigidbody* ball = Ball(Vec3(1.2f, 0.5f, 0), true);
  Steps(100);
  EXPECT_GT(glm::length(ball->velocity()) + std::abs(ball->position().x - 1.2f), 1.0f) << "the head passed through";
}

// ---- the kinematic platform ----

MovingPlatform_Tessel* Deck(rb::Transform* parent, const Vec3& from, const Vec3& to, float speed, float stop) {
  rb::GameObject* go = rb::GameObject::Create("Bridge", parent);
  go->setTag("Collision_path");
  go->transform().setLocalPosition(from);
  go->AddComponent<rb::BoxCollider>()->setSize(Vec3(8, 1, 4));
  go->AddComponent<rb::Rigidbody>()->setIsKinematic(true);
  auto* platform = go->AddComponent<MovingPlatform_Tessel>();
  platform->EndPosition = to;
  platform->speed = speed;
  platform->stopTime = stop;
  return platform;
}

TEST_F(TrackTest, AKinematicPlatformCarriesABallRestingOnIt) {
  // A ball rolls: a floor setting off under it takes it along at 2/7 of its speed.
  // Moved through its transform (DidUdiv's platform), the floor slides away beneath.
  for (bool kinematic : {true, false}) {
    SCOPED_TRACE(kinematic);
    MovingPlatform* platform;
    if (kinematic) {
      platform = Deck(nullptr, Vec3(0, -0.5f, 0), Vec3(3, -0.5f, 0), 1.5f, 0.4f);
    } else {
      rb::GameObject* go = rb::GameObject::Create("Bridge");
      go->transform().setPosition(Vec3(0, -0.5f, 0));
      go->AddComponent<rb::BoxCollider>()->setSize(Vec3(8, 1, 4));
      platform = go->AddComponent<MovingPlatform>();
      platform->EndPosition = Vec3(3, -0.5f, 0);
      platform->speed = 1.5f;
      platform->stopTime = 0.4f;
    }
    platform->gameObject()->setTag("Collision_path");
    rb::Rigidbody* ball = Ball(Vec3(0, 0.5f, 0), true);
    Steps(15);  // it settles while the platform waits
    const float before = ball->position().x;
    Steps(110);  // out to the end: 0.4 s more, then 2 s
    EXPECT_FLOAT_EQ(platform->transform().position().x, 3);
    const float carried = ball->position().x - before;
    if (kinematic) {
      EXPECT_NEAR(carried, 3 * 2.0f / 7, 0.25f);
    } else {
      EXPECT_NEAR(carried, 0, 0.05f);
    }
    EXPECT_NEAR(ball->position().y, 0.5f, 0.05f) << "it stays on the deck";
    TearDown();
    SetUp();
  }
}

TEST_F(TrackTest, AKinematicPlatformShuttlesUnderItsParentWithAPauseAtEachEnd) {
  // Its ends are local to its parent, which stands turned and away from the origin.
  rb::GameObject* level = rb::GameObject::Create("Level");
  level->transform().setPosition(Vec3(30, 5, -10));
  level->transform().setEulerAngles(Vec3(0, 90, 0));
  MovingPlatform_Tessel* platform = Deck(&level->transform(), Vec3(0), Vec3(0, 0, 4), 2, 0.5f);
  const Vec3 start = level->transform().TransformPoint(Vec3(0)), end = level->transform().TransformPoint(Vec3(0, 0, 4));
  std::vector<Vec3> at;
  for (int i = 0; i < 400; ++i) {
    Steps(1);
    at.push_back(platform->transform().position());
  }
  int onStart = 0, onEnd = 0, between = 0;
  for (const Vec3& p : at) {
    ASSERT_LT(glm::distance(p, start) + glm::distance(p, end), 4.001f) << "off the line between its ends";
    if (glm::distance(p, start) < 1e-4f) {
      ++onStart;
    } else if (glm::distance(p, end) < 1e-4f) {
      ++onEnd;
    } else {
      ++between;
    }
  }
  // 8 s of 0.02 s steps: a pause of 25 steps, then legs of 100 steps (4 m at 2 m/s)
  // each followed by a pause; the step arriving counts on its end.
  EXPECT_NEAR(onStart, 2 * 25, 3);
  EXPECT_NEAR(onEnd, 2 * 25, 3);
  EXPECT_NEAR(between, 3 * 100, 4);
}

// ---- Tessel's loose props ----

TEST_F(TrackTest, ALooseTesselPropGoesWhenItLandsOnADeadlySurfaceOnly) {
  struct Case {
    const char* prop;
    const char* floorName;
    const char* floorTag;
    bool stays;
  };
  const Case cases[] = {
      {"Tessel/Prop_Tessel/Prop_Box_Tessel", "Space", "Collision_DeadPanel", false},
      {"Tessel/Prop_Tessel/Prop_Ball_Tessel", "Space", "Collision_DeadPanel", false},
      {"Tessel/Prop_Tessel/Prop_Box_Tessel", "Floor", "Collision_path", true},
      // DidUdiv's kill plane is known by its name; Tessel's deadly surfaces by their tag.
      {"Tessel/Prop_Tessel/Prop_Box_Tessel", "DeadCollider", "Untagged", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prop) + " on " + c.floorTag);
    Floor(-3, c.floorName)->setTag(c.floorTag);
    rb::Ref<rb::GameObject> prop = Place(c.prop);
    ASSERT_TRUE(prop);
    ASSERT_NE(prop->GetComponent<Prop_BoxOrBall_Tessel>(), nullptr);
    prop->transform().setPosition(Vec3(0, 1, 0));
    Steps(100);
    EXPECT_EQ(static_cast<bool>(prop), c.stays);
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace track_test
