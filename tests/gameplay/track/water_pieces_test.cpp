// VozedOvud's obstacles and props on real physics: the blades' shuttle and spin, the
// swings' limits and boosts, the blower's bursts and lift, the bumper ring, the loose
// obstacle, the shark's swim, the size pickup and the checkpoint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "gameplay/level_root/level_run.h"
#include "gameplay/track/water/ball_size_change.h"
#include "gameplay/track/water/obj_update_ball_water.h"
#include "gameplay/track/water/obstacke_unset_water.h"
#include "gameplay/track/water/obstacle_blades_water.h"
#include "gameplay/track/water/obstacle_hair_dryer_water.h"
#include "gameplay/track/water/obstacle_shark_water.h"
#include "gameplay/track/water/obstacle_torus_water.h"
#include "gameplay/track/water/point_resurgence_water.h"
#include "gameplay/track/water/water_swings.h"
#include "platform/core/math.h"
#include "track_fixture.h"

namespace track_test {
namespace {

using rb::Quat;
using rb::Vec3;
namespace Freeze = rb::RigidbodyConstraints;

constexpr float kDeg = rb::math::kRad2Deg;

// A component on a fresh object built by `build`, waking only after `fields` has set
// its values, as a level's authored values are in place before the piece wakes.
template <class T>
T* Piece(const std::string& name, const Vec3& at, const std::function<void(rb::GameObject*)>& build,
         const std::function<void(T*)>& fields = {}) {
  // Created inactive so that nothing wakes while it is half built. The order matters: position
  // first, then `build` for colliders, bodies and children the piece may look up, then the
  // component, then its values, and activation last. Adding T to an active object would wake it
  // with default values.
  rb::GameObject* go = rb::GameObject::Create(name);
  go->SetActive(false);
  go->transform().setPosition(at);
  build(go);
  T* piece = go->AddComponent<T>();
  // `fields` defaults to an empty std::function, and calling an empty one throws, hence the test.
  if (fields) fields(piece);
  go->SetActive(true);
  return piece;
}

// The centre is in the object's own space, so a piece whose origin is on the ground passes half
// the height: size (3, 8, 3) with centre (0, 4, 0) covers y from 0 to 8. As a trigger it reports
// overlaps without blocking the ball.
rb::BoxCollider* TriggerBox(rb::GameObject* go, const Vec3& size, const Vec3& centre = Vec3(0)) {
  auto* box = go->AddComponent<rb::BoxCollider>();
  box->setSize(size);
  box->setCenter(centre);
  box->setIsTrigger(true);
  return box;
}

// Signed yaw of a transform, degrees.
float Yaw(const rb::Transform& t) {
  // Facing +z gives 0 and facing +x gives 90. The result wraps at 180, so differences between two
  // yaws have to go through DeltaAngle.
  const Vec3 f = t.forward();
  return std::atan2(f.x, f.z) * kDeg;
}

TEST_F(TrackTest, BladesShuttleWithoutPauseAndReverseTheirSpinAfterEveryFullTurn) {
  // No `fields` are passed, so the values below are set after the piece has woken but before the
  // first step runs.
  auto* blades = Piece<Obstacle_Blades_Water>("Blades", Vec3(0), [](rb::GameObject*) {});
  blades->speed = 2;
  blades->stopTime = 5;  // not used by blades
  blades->EndPosition = Vec3(4, 0, 0);
  std::vector<float> flips;
  bool left = blades->left;
  float previousYaw = 0;
  int against = 0;
  for (int frame = 1; frame <= 400; ++frame) {  // 8 s
    Steps(1);
    const float t = frame * kStep;
    if (frame == 50) {
      EXPECT_NEAR(blades->transform().position().x, 2, 1e-3f);
    }
    if (frame == 100) {
      EXPECT_NEAR(blades->transform().position().x, 4, 1e-3f);
    }
    // Back without a pause (a frame's rounding late at the end).
    if (frame == 150) {
      // At speed 2 a step covers 0.04, so the tolerance of 0.041 allows for one step lost in
      // turning round. A pause of stopTime would leave the blades still at 4 here.
      EXPECT_NEAR(blades->transform().position().x, 2, 0.041f) << "no pause at the end";
    }
    if (frame == 200) {
      EXPECT_NEAR(blades->transform().position().x, 0, 0.041f);
    }
    if (blades->left != left) {
      flips.push_back(t);
      left = blades->left;
    }
    // Between flips it turns 4 degrees a frame the way `left` says.
    const float turned = rb::math::DeltaAngle(previousYaw, Yaw(blades->transform()));
    // Stored before the next pass so that `turned` is one step's change, not the total since the
    // start.
    previousYaw = Yaw(blades->transform());
    // Steps that did not turn a full 4 degrees, such as one cut short at a flip, are left out. In
    // the others a positive yaw change must go with `left` being true; each mismatch adds one to
    // `against`.
    if (std::abs(std::abs(turned) - 4) < 0.01f) against += (turned > 0) != blades->left;
  }
  // A full turn at 4 degrees a step takes 90 steps, or 1.8 s. The flips therefore fall near 1.8,
  // 3.6, 5.4 and 7.2 s, and a fifth, at 9 s, lies beyond the 8 s played.
  ASSERT_EQ(flips.size(), 4u);
  for (size_t i = 0; i < flips.size(); ++i) EXPECT_NEAR(flips[i], 1.8f * (i + 1), kStep + 1e-4f);
  EXPECT_EQ(against, 0);
}

// A swing's pivot as a level holds it: a kinematic body with an arm below.
template <class T>
T* Pivot(const Vec3& restEuler = Vec3(0)) {
  // The rest rotation is set inside `build`, before the swing component exists, so the piece wakes
  // already in the pose its limits are measured from. The body is kinematic, so gravity does not
  // move it and any turn comes from the swing's own code.
  return Piece<T>("Pivot", Vec3(0, 6, 0), [&](rb::GameObject* go) {
    go->transform().setEulerAngles(restEuler);
    go->AddComponent<rb::Rigidbody>()->setIsKinematic(true);
    rb::GameObject* head = rb::GameObject::Create("Head", &go->transform());
    head->transform().setLocalPosition(Vec3(0, -4, 0));
    head->AddComponent<rb::SphereCollider>()->setRadius(0.6f);
  });
}

// Degrees the body is turned from its rest pose about its local z (or x).
float Turned(const rb::Transform& t, const Quat& rest, bool aboutX) {
  // Multiplying by the inverse of the rest pose on the left gives the turn in the pivot's own
  // axes, so a pivot facing east is measured like one facing north.
  Quat turn = glm::inverse(rest) * t.rotation();
  // q and -q are the same rotation. Keeping w at or above zero picks the shorter one, so the angle
  // stays signed and within 180 degrees.
  if (turn.w < 0) turn = -turn;
  // For a turn about one axis that component is sin(angle / 2): at 60 degrees it is 0.5, asin
  // gives 30, and doubling restores 60. The clamp keeps a rounding excess over 1 from turning into
  // NaN.
  return 2 * std::asin(std::clamp(aboutX ? turn.x : turn.z, -1.0f, 1.0f)) * kDeg;
}

// What a run of steps showed: the extreme angles in degrees, which start at 0 and so include the
// rest pose, and how often `left` changed.
struct SwingRun {
  float lo = 0, hi = 0;
  std::vector<float> boosts;  // addSpeed over the stroke after the first reversal
  int flips = 0;
};

// Steps the swing and samples it after each step. `rest` has to be the rotation read before the
// swing moved; the default is the identity.
template <class T>
SwingRun Swing(T* swing, bool aboutX, int steps, const Quat& rest = Quat(1, 0, 0, 0)) {
  SwingRun run;
  bool left = swing->left;
  for (int i = 0; i < steps; ++i) {
    Steps(1);
    const float turn = Turned(swing->transform(), rest, aboutX);
    run.lo = std::min(run.lo, turn);
    run.hi = std::max(run.hi, turn);
    if (swing->left != left) ++run.flips;
    left = swing->left;
    // The flip is counted just above, so the step that reverses the swing is itself sampled. That
    // makes boosts[0] the freshly reset boost, and boosts[n] the value n steps later.
    if (run.flips == 1) run.boosts.push_back(swing->addSpeed);
  }
  return run;
}

TEST_F(TrackTest, ABolaAndAHammerSwingBetweenTheirLimitsAndTheirBoostDecays) {
  struct Case {
    const char* name;
    std::function<PhysicsSwing*()> make;
    float limitDegrees, speed, decayPerSecond;
  };
  // The cases hold factories, not built swings, because the world is torn down between cases and a
  // swing made up front would not outlive the first one.
  const Case cases[] = {
      {"bola", [] { return Pivot<Obstacle_Bola_Water>(); }, 60, 50, 0.5f},
      {"hammer", [] { return Pivot<Obstacle_Hammer_Water>(); }, 60, 100, 1},
      // On a track heading east and sloping: the limit is read from the rest pose.
      {"hammer, turned rest pose", [] { return Pivot<Obstacle_Hammer_Water>(Vec3(10, 90, 0)); }, 60, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsSwing* swing = c.make();
    // Read before the first step, while the pivot still stands in its rest pose.
    const Quat rest = swing->transform().rotation();
    EXPECT_FLOAT_EQ(swing->addSpeed, 2);
    const SwingRun run = Swing(swing, false, 50 * 15, rest);
    // A stroke ends on the step found past the limit: at most two boosted steps over.
    const float over = 2 * c.speed * 2 * kStep + 0.1f;
    // A reversal comes after the limit is passed, so the extreme lies at or beyond 60, never short
    // of it. The overshoot allowed is 4.1 degrees for the bola (two steps of 50 x 2 x 0.02, plus
    // 0.1) and 8.1 for the hammer.
    EXPECT_GE(run.hi, c.limitDegrees);
    EXPECT_LE(run.hi, c.limitDegrees + over);
    EXPECT_LE(run.lo, -c.limitDegrees);
    EXPECT_GE(run.lo, -c.limitDegrees - over);
    EXPECT_GE(run.flips, 4);
    // Each stroke starts at 2 and loses decayPerSecond a second, down to 1.
    ASSERT_GE(run.boosts.size(), 10u);
    EXPECT_FLOAT_EQ(run.boosts[0], 2);
    EXPECT_NEAR(run.boosts[1], 2 - c.decayPerSecond * kStep, 1e-4f);
    // Nine steps are 0.18 s, so the bola is expected at 2 - 0.09 = 1.91 and the hammer at 1.82.
    EXPECT_NEAR(run.boosts[9], 2 - 9 * c.decayPerSecond * kStep, 1e-3f);
    EXPECT_GE(*std::min_element(run.boosts.begin(), run.boosts.end()), 1.0f);
    // Gives the next case an empty world. The loop ends on SetUp so that the TearDown googletest
    // runs after the test has a matching scene to clear.
    TearDown();
    SetUp();
  }
}

TEST_F(TrackTest, TheCurveAndTheSeesawsTiltAboutXAndWaitASecondAtEachEnd) {
  struct Case {
    const char* name;
    std::function<PhysicsSwing*()> make;
    float limitDegrees;
  };
  const Case cases[] = {
      {"curve", [] { return Pivot<Obstacle_Curve_Water>(); }, 60},
      {"seesaw", [] { return Pivot<Obstacle_QiaoQiaoBan>(); }, 23.07f},
      {"seesaw (water)", [] { return Pivot<Obstacle_QiaoQiaoBan_Water>(); }, 23.07f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsSwing* swing = c.make();
    const Quat rest = swing->transform().rotation();
    // One step short of the 50 that make a second, so the swing must not have moved yet.
    Steps(49);
    EXPECT_NEAR(Turned(swing->transform(), rest, true), 0, 1e-3f) << "it waits a second before it starts";
    const SwingRun run = Swing(swing, true, 50 * 20, rest);
    EXPECT_GE(run.hi, c.limitDegrees);
    // The margin is 0.9 degrees: two steps at 20 degrees a second, plus 0.1 for rounding.
    EXPECT_LE(run.hi, c.limitDegrees + 2 * 20 * kStep + 0.1f);
    EXPECT_LE(run.lo, -c.limitDegrees);
    EXPECT_GE(run.flips, 2);
    // Standing at an end for a second after a reversal.
    bool left = swing->left;
    while (swing->left == left) Steps(1);
    // Taken on the very step that reversed `left`, so the 49 steps that follow lie wholly inside
    // the one-second wait.
    const float atEnd = Turned(swing->transform(), rest, true);
    Steps(49);
    EXPECT_NEAR(Turned(swing->transform(), rest, true), atEnd, 1e-3f);
    // Brings the count to 53 steps, just past the wait, by which time the swing must be moving
    // back.
    Steps(4);
    EXPECT_GT(std::abs(Turned(swing->transform(), rest, true) - atEnd), 0.2f);
    TearDown();
    SetUp();
  }
}

Obstacle_HairDryer_Water* Blower(bool up, float speed, float interval = 0, float length = 0) {
  return Piece<Obstacle_HairDryer_Water>(
      "HairDryer", Vec3(0),
      [](rb::GameObject* go) {
        // Reaches from the ground to 8 up and 1.5 to each side, so a ball at x = 10 is well
        // outside it.
        TriggerBox(go, Vec3(3, 8, 3), Vec3(0, 4, 0));
        rb::GameObject::Create("shanYe", &go->transform());
        rb::GameObject* wind = rb::GameObject::Create("Effect_HairDryer", &go->transform());
        rb::GameObject::Create("Puff", &wind->transform());
      },
      [&](Obstacle_HairDryer_Water* blower) {
        blower->isGoUp = up;
        blower->speed = speed;
        blower->time_interval = interval;
        blower->time_length = length;
      });
}

TEST_F(TrackTest, ALiftingBlowerLiftsTheBallWithoutSpinAndGivesBackOnlyWhatItFroze) {
  Obstacle_HairDryer_Water* blower = Blower(true, 3000);
  EXPECT_TRUE(blower->transform().Find("Effect_HairDryer")->gameObject()->activeSelf());
  rb::Rigidbody* ball = Ball(Vec3(10, 0.5f, 0), true);
  // One flag the blower also sets and one it does not touch. Restoring by clearing all rotation
  // flags would lose FreezeRotationY, which the last check would catch.
  ball->setConstraints(Freeze::FreezePositionZ | Freeze::FreezeRotationY);
  Steps(1);
  ball->transform().setPosition(Vec3(0, 1, 0));
  ball->setVelocity(Vec3(0));
  Steps(1);
  EXPECT_EQ(ball->constraints(), Freeze::FreezePositionZ | Freeze::FreezeRotation);
  // Spin is put in by hand after the freeze, so the check below shows it being removed and not
  // merely never starting.
  ball->setAngularVelocity(Vec3(5, 0, 5));
  Steps(25);
  EXPECT_GT(ball->position().y, 1.5f) << "lifted";
  EXPECT_LT(glm::length(ball->angularVelocity()), 1e-3f) << "no spin inside";
  // Out again, to the side: the flags it had before are kept.
  ball->transform().setPosition(Vec3(10, 0.5f, 0));
  Steps(2);
  EXPECT_EQ(ball->constraints(), Freeze::FreezePositionZ | Freeze::FreezeRotationY);
}

TEST_F(TrackTest, ABlowerBlowsInBurstsOfItsLengthAfterPausesOfItsInterval) {
  Obstacle_HairDryer_Water* blower = Blower(false, 800, 1.0f, 0.5f);
  const rb::GameObject* wind = blower->transform().Find("Effect_HairDryer")->gameObject();
  std::string timeline;  // one mark a tenth of a second: '-' still, 'B' blowing
  for (int frame = 1; frame <= 50 * 4; ++frame) {
    Steps(1);
    EXPECT_EQ(wind->activeSelf(), blower->Blowing());
    if (frame % 5 == 0) timeline += blower->Blowing() ? 'B' : '-';
  }
  // 200 steps at one mark per five give 40 marks: ten still for the 1 s interval, five blowing for
  // the 0.5 s length, and so on, starting with a pause.
  EXPECT_EQ(timeline, "----------BBBBB----------BBBBB----------");
  // Blowing, it pushes the ball away across the ground only.
  while (!blower->Blowing()) Steps(1);
  // Placed as a burst begins. A burst lasts 25 steps, so the three below fall inside it. The ball
  // stands on the +x side, so being pushed away means a positive x speed.
  rb::Rigidbody* ball = Ball(Vec3(1, 0.5f, 0));
  Steps(3);
  EXPECT_GT(ball->velocity().x, 0.1f);
  EXPECT_NEAR(ball->velocity().y, 0, 1e-4f);
}

TEST_F(TrackTest, ABumperRingChangesTheBallsVelocityOncePerContact) {
  auto* ring = Piece<Obstacle_Torus_Water>("Torus", Vec3(0, 0.5f, 0), [](rb::GameObject* go) {
    auto* post = go->AddComponent<rb::CapsuleCollider>();
    post->setRadius(0.5f);
    post->setHeight(2);
  });
  ring->speed = 8;
  // Less than a whole unit from the axis of a post of radius 0.5, the ball touches at once and at
  // rest, so the speed measured comes from the ring and not from a rebound.
  rb::Rigidbody* ball = Ball(Vec3(-0.99f, 0.5f, 0));
  // The contact begins in the first step; the change comes with the next.
  Steps(2);
  EXPECT_NEAR(ball->velocity().x, -8, 0.5f) << "knocked away from the ring";
  EXPECT_NEAR(ball->velocity().y, 0, 1e-3f);
  // Held against the ring: no second knock while the contact lasts.
  for (int i = 0; i < 5; ++i) {
    ball->transform().setPosition(Vec3(-0.99f, 0.5f, 0));
    ball->setVelocity(Vec3(0));
    Steps(1);
    // Putting the ball back into contact may give it a small push apart, which the bound of -1
    // tolerates; a second knock would show as about -8.
    EXPECT_GT(ball->velocity().x, -1.0f) << "step " << i;
  }
  // A new contact knocks again.
  ball->transform().setPosition(Vec3(-5, 0.5f, 0));
  // A step with the ball far away is needed for physics to see the contact end. Moving it out and
  // back between steps would look like one unbroken contact.
  Steps(1);
  ball->transform().setPosition(Vec3(-0.99f, 0.5f, 0));
  ball->setVelocity(Vec3(0));
  Steps(2);
  EXPECT_NEAR(ball->velocity().x, -8, 0.5f);
}

TEST_F(TrackTest, ALooseObstacleRollsOnItsCapsuleOnceHitAndGoesInTheWater) {
  // Two floors: the plain one at 0 that the barrel stands on, and the tagged one at -5 that counts
  // as water.
  rb::GameObject* water = Floor(-5, "Water");
  water->setTag("Collision_DeadPanel");
  Floor(0);
  auto* loose = Piece<Obstacke_Unset_Water>("Barrel", Vec3(0, 0.6f, 0), [](rb::GameObject* go) {
    go->setTag("Collision_obstacle");
    go->AddComponent<rb::BoxCollider>()->setSize(Vec3(1, 1.2f, 1));
    auto* capsule = go->AddComponent<rb::CapsuleCollider>();
    capsule->setRadius(0.5f);
    capsule->setHeight(1.2f);
    go->AddComponent<rb::Rigidbody>()->setMass(5);
  });
  // A Ref turns false once its object is destroyed, which the raw `loose` pointer cannot show.
  // After the last steps `loose`, `box` and `capsule` must not be used.
  rb::Ref<rb::GameObject> alive = loose->gameObject();
  auto* box = loose->GetComponent<rb::BoxCollider>();
  auto* capsule = loose->GetComponent<rb::CapsuleCollider>();
  EXPECT_TRUE(box->enabled());
  EXPECT_FALSE(capsule->enabled());
  Steps(10);
  EXPECT_TRUE(box->enabled()) << "the floor is not the player";
  rb::Rigidbody* ball = Ball(Vec3(-3, 0.6f, 0));
  ball->setVelocity(Vec3(6, 0, 0));
  Steps(30);
  EXPECT_FALSE(box->enabled());
  EXPECT_TRUE(capsule->enabled());
  ASSERT_TRUE(alive);
  // Dropped into the water, it goes.
  loose->transform().setPosition(Vec3(10, -3, 0));
  Steps(80);
  EXPECT_FALSE(alive);
}

TEST_F(TrackTest, TheSharkSwimsAboutItsRootAtItsHeightAndStopsWhileAttacking) {
  rb::GameObject* root = rb::GameObject::Create("SharkRoot");
  // The root is off the origin so that local and world positions differ: a swim measured in world
  // space would break the 30 limit at once.
  root->transform().setPosition(Vec3(100, 0, 50));
  auto* shark = Piece<Obstacle_Shark_Water>("Shark", Vec3(100, -0.3f, 50), [&](rb::GameObject* go) {
    // The world position is already set when the parent is assigned, so the shark sits at (0,
    // -0.3, 0) under its root.
    go->transform().SetParent(&root->transform());
  });
  shark->speed = 12;
  const Vec3 first = shark->endPos;
  EXPECT_LE(std::max(std::abs(first.x), std::abs(first.z)), 30);
  EXPECT_FLOAT_EQ(first.y, -0.3f);
  // Heading for its point.
  const Vec3 toward = rb::math::SafeNormalize(first - shark->transform().localPosition());
  EXPECT_GT(glm::dot(shark->transform().forward(), toward), 0.999f);
  int points = 0;
  Vec3 end = first;
  for (int i = 0; i < 50 * 30; ++i) {
    Steps(1);
    const Vec3 at = shark->transform().localPosition();
    ASSERT_LE(std::max(std::abs(at.x), std::abs(at.z)), 30 + 1e-3f);
    ASSERT_FLOAT_EQ(at.y, -0.3f);
    if (shark->endPos != end) {
      ++points;
      end = shark->endPos;
    }
  }
  // In 30 s at speed 12 the shark can cover 360 m, while the longest leg across the 60 by 60
  // square is about 85 m, so three changes of point fit even with the longest legs.
  EXPECT_GE(points, 3);
  shark->mState = Obstacle_Shark_Water::state::attack;
  const Vec3 held = shark->transform().localPosition();
  Steps(20);
  EXPECT_EQ(shark->transform().localPosition(), held);
}

// The ball's controller as the pickup sees it.
class SizeChangeStandIn final : public rb::Behaviour, public BallSizeChange {
  // Sits on the ball's object and records the calls in order, so a test can check their number as
  // well as their content.
  RB_COMPONENT(SizeChangeStandIn)
 public:
  std::vector<std::pair<std::string, Vec3>> calls;
  void gameUpdateBall(const std::string& type, const Vec3& pos) override { calls.emplace_back(type, pos); }
};

TEST_F(TrackTest, ASizePickupArmedAtRunStartHandsItsSizeToTheBallOnce) {
  struct Case {
    int ballType;
    const char* size;  // nullptr: none
    const char* model;
  };
  const Case cases[] = {
      {0, "normalBall", "Ball_Beach_Water(Clone)"},
      {1, "smallBall", "updateBall_Small_Water(Clone)"},
      {2, "bigBall", "updateBall_Big_Water(Clone)"},
      {3, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ballType);
    auto* pickup = Piece<Obj_UpdateBall_Water>("UpdateBall", Vec3(0, 0, 5), [](rb::GameObject* go) {
      TriggerBox(go, Vec3(2), Vec3(0, 1, 0));
      rb::GameObject* effect = rb::GameObject::Create("Effect_ResetBall", &go->transform());
      rb::GameObject::Create("Ring", &effect->transform());
    });
    pickup->ballType = c.ballType;
    pickup->speed = 90;
    rb::Rigidbody* ball = Ball(Vec3(0, 1, 5));
    auto* controller = ball->gameObject()->AddComponent<SizeChangeStandIn>();
    Steps(2);
    EXPECT_FALSE(pickup->_isEat) << "not armed before the run";
    // Out of the trigger before arming, so that the first pass below is a fresh entry.
    ball->transform().setPosition(Vec3(20, 1, 5));
    Steps(1);

    pickup->updateBall();
    // A missing model is mapped to "(none)" on both sides, so type 3 goes through the same
    // comparison as the others.
    EXPECT_EQ(pickup->_ball ? pickup->_ball->name() : "(none)", c.model ? c.model : "(none)");
    if (pickup->_ball) {
      EXPECT_EQ(pickup->_ball->transform().localPosition(), Vec3(0, 1, 0));
    }
    // Two full passes through the trigger, with a step at each place so that entry and exit are
    // both seen. The second must add no call.
    for (int i = 0; i < 2; ++i) {
      ball->transform().setPosition(Vec3(0, 1, 5));
      Steps(1);
      ball->transform().setPosition(Vec3(20, 1, 5));
      Steps(1);
    }
    // Holds for type 3 too: it counts as taken although it has no model and hands over no size.
    EXPECT_TRUE(pickup->_isEat);
    if (pickup->_ball) {
      EXPECT_FALSE(pickup->_ball->activeSelf());
    }
    EXPECT_FALSE(pickup->transform().Find("Effect_ResetBall/Ring")->gameObject()->activeSelf());
    if (c.size) {
      ASSERT_EQ(controller->calls.size(), 1u);
      EXPECT_EQ(controller->calls[0].first, c.size);
      // The position handed over is the pickup's own, (0, 0, 5), not the ball's, (0, 1, 5).
      EXPECT_EQ(controller->calls[0].second, Vec3(0, 0, 5));
    } else {
      EXPECT_TRUE(controller->calls.empty());
    }
    TearDown();
    SetUp();
  }
}

// The level root as a checkpoint sees it.
class SpawnPoseStandIn final : public rb::Behaviour, public LevelRun {
  RB_COMPONENT(SpawnPoseStandIn)
 public:
  Vec3 position{0}, euler{0};
  rb::Rigidbody* runBall() const override { return nullptr; }
  bool runBallGrounded() const override { return true; }
  rb::Transform* runCameraRoot() const override { return nullptr; }
  rb::GameObject* runLevel() const override { return nullptr; }
  bool runLive() const override { return true; }
  void setSpawnPose(const Vec3& p, const Vec3& e) override {
    position = p;
    euler = e;
  }
};

TEST_F(TrackTest, ACheckpointMovesTheRespawnPointOnceEvenBack) {
  auto* root = rb::GameObject::Create("GameRoot")->AddComponent<SpawnPoseStandIn>();
  auto checkpoint = [&](const Vec3& at, float yaw) {
    auto* point = Piece<Point_Resurgence_Water>("Checkpoint", at, [&](rb::GameObject* go) {
      go->transform().setEulerAngles(Vec3(0, yaw, 0));
      TriggerBox(go, Vec3(4, 2, 1), Vec3(0, 1, 0));
    });
    return point;
  };
  Point_Resurgence_Water* early = checkpoint(Vec3(0, 0, 10), 0);
  Point_Resurgence_Water* late = checkpoint(Vec3(0, 0, 30), 90);
  rb::Rigidbody* ball = Ball(Vec3(0, 0.5f, 10));
  Steps(2);
  EXPECT_FALSE(early->_isEat) << "not armed before the run";
  // Setting this pointer is what arms a checkpoint. The ball is still inside the early one, which
  // `pass` handles by moving it away first.
  early->_gameRootCtrl = root;
  late->_gameRootCtrl = root;
  auto pass = [&](const Vec3& at) {
    ball->transform().setPosition(Vec3(20, 0.5f, 0));
    Steps(1);
    ball->transform().setPosition(at);
    Steps(1);
  };
  pass(Vec3(0, 0.5f, 30));
  EXPECT_EQ(root->position, Vec3(0, 0.5f, 30));
  // The yaw is that of the late checkpoint, which was built turned by 90; the ball was never
  // turned.
  EXPECT_NEAR(root->euler.y, 90, 1e-3f);
  pass(Vec3(0, 0.5f, 10));
  EXPECT_EQ(root->position, Vec3(0, 0.5f, 10)) << "an earlier checkpoint taken later moves it back";
  pass(Vec3(0, 0.5f, 30));
  EXPECT_EQ(root->position, Vec3(0, 0.5f, 10)) << "each is taken once";
}

}  // namespace
}  // namespace track_test
