// The moving track pieces: how hammers, seesaws, rotating pieces, moving platforms and
// pulsing decorations move, and what that motion does to a real ball on real physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gameplay/track/cylinder.h"
#include "gameplay/track/hammer.h"
#include "gameplay/track/moving_platform.h"
#include "gameplay/track/obj_box.h"
#include "gameplay/track/obj_qiaoqiaoban.h"
#include "gameplay/track/tween_local_scale.h"
#include "platform/core/math.h"
#include "track_fixture.h"

namespace track_test {
namespace {

using rb::Vec3;

// A piece whose first child is its moving body.
template <class T>
T* WithBody(const std::string& name, const Vec3& bodyEuler = Vec3(0)) {
  rb::GameObject* go = rb::GameObject::Create(name);
  rb::GameObject* body = rb::GameObject::Create("Body", &go->transform());
  body->transform().setLocalEulerAngles(bodyEuler);
  return go->AddComponent<T>();
}

// The signed angle of a read-back Euler component around `centre`.
float Around(float centre, float angle) { return centre + rb::math::DeltaAngle(centre, angle); }

class Motion : public TrackTest {};

struct Range {
  float lo = 1e9f, hi = -1e9f;
  void Add(float v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
};

TEST_F(Motion, AHammerSwingsBetweenItsLimitsEasingIntoEachEnd) {
  struct Case {
    float start, swing, speed;
  };
  // The second swings across 0 degrees, where the read-back yaw wraps.
  const Case cases[] = {{180, 45, 2}, {0, 30, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    Hammer* hammer = WithBody<Hammer>("Hammer", Vec3(0, c.start, 0));
    hammer->startRotaNum = c.start;
    hammer->MaxRota = c.swing;
    hammer->Speed = c.speed;
    Range yaw;
    int flips = 0;
    bool left = hammer->left;
    for (int i = 0; i < 60 * 12; ++i) {
      Steps(1, 1.0f / 60);
      yaw.Add(Around(c.start, hammer->body->localEulerAngles().y));
      flips += hammer->left != left;
      left = hammer->left;
    }
    // Each stroke ends within 3 degrees of its goal, never past it.
    EXPECT_GE(yaw.lo, c.start - c.swing);
    EXPECT_LE(yaw.lo, c.start - c.swing + Hammer::kTurnMargin);
    EXPECT_LE(yaw.hi, c.start + c.swing);
    EXPECT_GE(yaw.hi, c.start + c.swing - Hammer::kTurnMargin);
    EXPECT_GE(flips, 6);
    EXPECT_NEAR(hammer->body->localEulerAngles().x, 0, 1e-3f);
    TearDown();
    SetUp();
  }
}

TEST_F(Motion, ASpinningHammerTurnsFiftyTimesItsSpeedInDegreesASecond) {
  Hammer* hammer = WithBody<Hammer>("Hammer");
  hammer->isCircle = true;
  hammer->Speed = 1.5f;
  Steps(30);  // 0.6 s
  EXPECT_NEAR(hammer->body->localEulerAngles().y, 1.5f * 50 * 0.6f, 0.05f);
}

TEST_F(Motion, ASeesawTiltsByItsLimitAroundItsStartAngle) {
  // A level board starts at 0, where the read-back angle wraps to 350.
  for (float start : {0.0f, 30.0f}) {
    SCOPED_TRACE(start);
    auto* seesaw = WithBody<Obj_QiaoQiaoBan>("Seesaw", Vec3(start, 0, 0));
    seesaw->Speed = 8;
    seesaw->MaxRota = 10;
    Range tilt;
    for (int i = 0; i < 60 * 8; ++i) {
      Steps(1, 1.0f / 60);
      tilt.Add(Around(start, seesaw->body->localEulerAngles().x));
    }
    EXPECT_FLOAT_EQ(seesaw->startRotaNum, start);
    EXPECT_NEAR(tilt.lo, start - 10, 8.0f / 60 + 1e-3f);
    EXPECT_NEAR(tilt.hi, start + 10, 8.0f / 60 + 1e-3f);
    TearDown();
    SetUp();
  }
}

TEST_F(Motion, ARotatingPieceTurnsItsSpeedEveryPhysicsStep) {
  auto* piece = rb::GameObject::Create("Windmill")->AddComponent<Cylinder>();
  piece->speed = 1.5f;
  // Frames of 0.05 s run two or three 0.02 s steps: 1 s is 50 steps.
  Steps(20, 0.05f);
  EXPECT_NEAR(piece->transform().localEulerAngles().z, 75, 0.05f);
}

TEST_F(Motion, AMovingPlatformShuttlesWithAPauseAtEachEnd) {
  struct Case {
    float endX, stopTime;
    int restFrames;  // frames spent on each end (the arrival frame included)
  };
  const Case cases[] = {{4, 1, 51}, {4, 0, 1}, {0, 0.5f, -1}};  // the last one's end is its start
  constexpr float kSpeed = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stopTime);
    auto* platform = rb::GameObject::Create("Mover")->AddComponent<MovingPlatform>();
    platform->transform().setLocalPosition(Vec3(0, 1, 0));
    platform->EndPosition = Vec3(c.endX, 1, 0);
    platform->speed = kSpeed;
    platform->stopTime = c.stopTime;
    std::vector<float> xs;
    for (int i = 0; i < 800; ++i) {
      Steps(1);
      xs.push_back(platform->transform().localPosition().x);
    }
    if (c.restFrames < 0) {
      EXPECT_TRUE(std::all_of(xs.begin(), xs.end(), [](float x) { return x == 0; }));
      TearDown();
      SetUp();
      continue;
    }
    // Runs of frames on one end, and the steps between them.
    std::vector<int> rests;
    int run = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
      ASSERT_GE(xs[i], 0);
      ASSERT_LE(xs[i], c.endX);
      const bool atEnd = xs[i] == 0 || xs[i] == c.endX;
      if (atEnd) {
        ++run;
      } else {
        if (run > 0) rests.push_back(run);
        run = 0;
        if (i > 0 && xs[i - 1] != 0 && xs[i - 1] != c.endX) {
          EXPECT_NEAR(std::abs(xs[i] - xs[i - 1]), kSpeed * kStep, 1e-4f) << "frame " << i;
        }
      }
    }
    // The first rest is the pause before it first sets off (without an arrival frame).
    ASSERT_GE(rests.size(), 4u);
    for (size_t i = 1; i < rests.size(); ++i) EXPECT_NEAR(rests[i], c.restFrames, 1) << "rest " << i;
    TearDown();
    SetUp();
  }
}

TEST_F(Motion, APulsingDecorationScalesBackAndForthWhileEnabled) {
  rb::GameObject* gem = rb::GameObject::Create("Crystal");
  auto* pulse = gem->AddComponent<TweenLocalScale>();
  pulse->tarScale = Vec3(2, 3, 2);
  pulse->setEnabled(false);
  pulse->setEnabled(true);
  Steps(50);
  EXPECT_NEAR(gem->transform().localScale().y, 3, 0.05f);
  Steps(50);
  EXPECT_NEAR(gem->transform().localScale().y, 1, 0.05f);
  Steps(25);
  pulse->setEnabled(false);
  const Vec3 held = gem->transform().localScale();
  Steps(20);
  EXPECT_EQ(gem->transform().localScale(), held);
  EXPECT_GT(held.y, 1.5f);
}

// ---- on real physics ----

class MotionOnPhysics : public TrackTest {
 protected:
  // A solid block child of `parent`, tagged as an obstacle.
  static void Block(rb::Transform& parent, const Vec3& at, const Vec3& size) {
    rb::GameObject* go = rb::GameObject::Create("Block", &parent);
    go->setTag("Collision_obstacle");
    go->transform().setLocalPosition(at);
    go->AddComponent<rb::BoxCollider>()->setSize(size);
  }
};

TEST_F(MotionOnPhysics, AHammersHeadKnocksABallInItsArcAside) {
  // The head sits 4 m out along the arm; at yaw 180 it points along -z from the post.
  // The ball rests 25 degrees into the first (leftward) stroke, clear of the head.
  const Vec3 rest(-4 * std::sin(25 * rb::math::kDeg2Rad), 0.5f, 4 - 4 * std::cos(25 * rb::math::kDeg2Rad));
  for (float speed : {3.0f, 0.0f}) {
    SCOPED_TRACE(speed);
    Floor();
    Hammer* hammer = WithBody<Hammer>("Hammer", Vec3(0, 180, 0));
    hammer->transform().setPosition(Vec3(0, 0, 4));
    hammer->Speed = speed;
    Block(*hammer->body, Vec3(0, 0.8f, 4), Vec3(1.2f, 1.6f, 1.2f));
    rb::Rigidbody* ball = Ball(rest, true);
    Steps(100);
    EXPECT_EQ(glm::distance(ball->transform().position(), rest) > 1.0f, speed > 0);
    TearDown();
    SetUp();
  }
}

TEST_F(MotionOnPhysics, ABallOnATiltedSeesawRollsTowardTheLowSide) {
  auto* seesaw = WithBody<Obj_QiaoQiaoBan>("Seesaw");
  seesaw->transform().setEulerAngles(Vec3(0, 90, 0));  // its x axis along the world's -z
  seesaw->Speed = 6;
  seesaw->MaxRota = 8;
  Block(*seesaw->transform().GetChild(0), Vec3(0, -0.25f, 0), Vec3(10, 0.5f, 6));
  rb::Rigidbody* ball = Ball(Vec3(0, 0.55f, 0), true);
  Steps(75);  // 1.5 s: tilted by 9 degrees, its +z side (the world's +x) up
  const float tilt = Around(0, seesaw->body->localEulerAngles().x);
  ASSERT_LT(tilt, -5);
  EXPECT_LT(ball->transform().position().x, -0.2f);
}

TEST_F(MotionOnPhysics, ASlidingBlockPushesABallInItsWay) {
  Floor();
  auto* mover = rb::GameObject::Create("Mover")->AddComponent<MovingPlatform>();
  mover->transform().setPosition(Vec3(-4, 0, 0));
  mover->EndPosition = Vec3(2, 0, 0);
  mover->speed = 2;
  Block(mover->transform(), Vec3(0, 0.6f, 0), Vec3(1.6f, 1.2f, 1.6f));
  rb::Rigidbody* ball = Ball(Vec3(0, 0.5f, 0), true);
  Steps(100);  // 2 s: the block has moved 4 m toward +x
  EXPECT_GT(ball->transform().position().x, 0.8f);
}

TEST_F(MotionOnPhysics, ACrateGoesWhenItLandsOnTheKillPlaneOnly) {
  rb::GameObject* dead = Floor(-20, "DeadCollider");
  dead->setTag("Untagged");
  rb::GameObject* ledge = rb::GameObject::Create("Floor");
  ledge->transform().setPosition(Vec3(10, -0.5f, 0));
  ledge->AddComponent<rb::BoxCollider>()->setSize(Vec3(4, 1, 4));
  rb::Ref<rb::GameObject> falling = Place("Prop/Obj_Box");
  falling->transform().setPosition(Vec3(0, 0, 0));
  rb::Ref<rb::GameObject> resting = Place("Prop/Obj_Box");
  resting->transform().setPosition(Vec3(10, 0.5f, 0));
  ASSERT_NE(falling->GetComponent<Obj_Box>(), nullptr);
  Steps(150);
  EXPECT_FALSE(falling);
  EXPECT_TRUE(resting);
}

}  // namespace
}  // namespace track_test
