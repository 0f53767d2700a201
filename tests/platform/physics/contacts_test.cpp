// Contact and trigger callbacks: who gets which, once, and what they say.
#include <gmock/gmock.h>

#include "physics_fixture.h"
#include "platform/scene/transform.h"

namespace rb::physics_test {
namespace {

using Event = World::ContactEvent;

// What the test does to the crossing while the ball is inside the trigger.
enum class Interrupt { None, DestroyTrigger, DisableTriggerCollider, DeactivateBall };

// An object that is itself destroyed or deactivated does not hear the exit, but the other side
// does. Disabling just the collider leaves its object listening, so both hear it.
struct TriggerCase {
  const char* name;
  Interrupt interrupt;
  bool ballHearsExit;
  bool triggerHearsExit;
};

class TriggerCrossingTest : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerCrossingTest, GivesExactlyOneEnterAndOneExit) {
  const TriggerCase& c = GetParam();
  // Without gravity the ball flies straight along x, so its velocity can be compared exactly at
  // the end.
  Physics::setGravity({0, 0, 0});
  BoxCollider* coin = Box("Coin", {0, 0, 0}, {1, 1, 1});
  coin->setIsTrigger(true);
  auto coinLog = Listen(coin->gameObject());
  Rigidbody* ball = Ball("Ball_Rg", {-3, 0, 0});
  ball->gameObject()->setTag("Player");
  auto ballLog = Listen(ball->gameObject());
  // The ball's radius is 0.5 and the box is 1 wide, so they overlap from about x = -1 to x = 1.
  ball->setVelocity({5, 0, 0});

  bool interrupted = false;
  for (int i = 0; i < 80; ++i) {
    RunSteps(1);
    // Waits for the ball's first enter and then acts once, between two steps. The steps after it
    // give time for the exit and would show a second enter or exit.
    if (interrupted || ballLog->Count(Event::TriggerEnter) == 0) continue;
    interrupted = true;
    switch (c.interrupt) {
      case Interrupt::None: break;
      case Interrupt::DestroyTrigger: Destroy(coin->gameObject()); break;
      case Interrupt::DisableTriggerCollider: coin->setEnabled(false); break;
      case Interrupt::DeactivateBall: ball->gameObject()->SetActive(false); break;
    }
  }

  EXPECT_EQ(ballLog->Count(Event::TriggerEnter), 1);
  EXPECT_EQ(ballLog->Count(Event::TriggerExit), c.ballHearsExit ? 1 : 0);
  EXPECT_EQ(coinLog->Count(Event::TriggerEnter), 1);
  EXPECT_EQ(coinLog->Count(Event::TriggerExit), c.triggerHearsExit ? 1 : 0);
  EXPECT_EQ(ballLog->Count(Event::CollisionEnter) + coinLog->Count(Event::CollisionEnter), 0);
  if (c.interrupt == Interrupt::None) {
    EXPECT_GE(ballLog->Count(Event::TriggerStay), 1);
    // Nothing pushed the ball.
    EXPECT_EQ(ball->velocity(), Vec3(5, 0, 0));
  }
  // First gives null when the ball heard no exit, as in the case that deactivates it.
  if (const Collision* exit = ballLog->First(Event::TriggerExit)) {
    EXPECT_EQ(exit->name, "Coin");  // named even when the coin is already gone
  }
  const Collision* enter = coinLog->First(Event::TriggerEnter);
  ASSERT_NE(enter, nullptr);
  EXPECT_EQ(enter->name, "Ball_Rg");
  EXPECT_EQ(enter->tag, "Player");
  EXPECT_TRUE(enter->contacts.empty());
}

// The names become part of the test names, so each has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Crossings, TriggerCrossingTest,
    ::testing::Values(TriggerCase{"Straight", Interrupt::None, true, true},
                      TriggerCase{"TriggerDestroyedInside", Interrupt::DestroyTrigger, true, false},
                      TriggerCase{"TriggerColliderDisabledInside", Interrupt::DisableTriggerCollider, true, true},
                      TriggerCase{"BallDeactivatedInside", Interrupt::DeactivateBall, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ContactEnterReportsTheOthersNameTagPointsAndVelocity) {
  BoxCollider* ground = Ground();
  ground->gameObject()->setTag("Collision_path");
  auto groundLog = Listen(ground->gameObject());
  Rigidbody* ball = Ball("Ball_Rg", {0, 2, 0});
  ball->gameObject()->setTag("Player");
  auto ballLog = Listen(ball->gameObject());

  RunSteps(50);

  // Asserted, not just expected: the result of First is dereferenced below without a null check.
  ASSERT_EQ(ballLog->Count(Event::CollisionEnter), 1);
  EXPECT_EQ(ballLog->Count(Event::CollisionExit), 0);
  EXPECT_GT(ballLog->Count(Event::CollisionStay), 10);
  const Collision& toBall = *ballLog->First(Event::CollisionEnter);
  EXPECT_EQ(toBall.name, "Ground");
  EXPECT_EQ(toBall.tag, "Collision_path");
  EXPECT_EQ(toBall.gameObject.get(), ground->gameObject());
  EXPECT_EQ(toBall.collider.get(), ground);
  // Empty because the ground has a collider but no body.
  EXPECT_FALSE(toBall.rigidbody);
  ASSERT_FALSE(toBall.contacts.empty());
  for (const ContactPoint& p : toBall.contacts) {
    EXPECT_GT(glm::dot(p.normal, Vec3(0, 1, 0)), 0.99f);  // from the ground toward the ball
    EXPECT_NEAR(p.point.y, 0, 0.05f);
  }
  // Fallen 1.5 m: about sqrt(2 g h) = 5.4 m/s downward at impact.
  EXPECT_NEAR(toBall.relativeVelocity.y, -5.4f, 0.3f);

  ASSERT_EQ(groundLog->Count(Event::CollisionEnter), 1);
  const Collision& toGround = *groundLog->First(Event::CollisionEnter);
  EXPECT_EQ(toGround.name, "Ball_Rg");
  EXPECT_EQ(toGround.tag, "Player");
  EXPECT_EQ(toGround.rigidbody.get(), ball);
  ASSERT_FALSE(toGround.contacts.empty());
  // Each side gets the contact from its own view: the ground's normal points down, away from the
  // ball, and the relative velocity changes sign as well.
  EXPECT_LT(glm::dot(toGround.contacts[0].normal, Vec3(0, 1, 0)), -0.99f);
  EXPECT_NEAR(toGround.relativeVelocity.y, 5.4f, 0.3f);
}

TEST_F(PhysicsTest, ChildCollidersMoveAsOneBodyAndReportToBothObjects) {
  auto groundLog = Listen(Ground()->gameObject());
  GameObject* cart = Object("Cart", {0, 2, 0});
  auto cartLog = Listen(cart);
  // The cart has a body but no collider; the boxes on its children form its shape.
  cart->AddComponent<Rigidbody>()->setMass(10);
  GameObject* left = GameObject::Create("Left", &cart->transform());
  left->transform().setLocalPosition({-1, 0, 0});
  left->AddComponent<BoxCollider>();
  auto leftLog = Listen(left);
  // The right box has no log of its own; its enter is seen through the cart, which counts two.
  GameObject* right = GameObject::Create("Right", &cart->transform());
  right->transform().setLocalPosition({1, 0, 0});
  right->AddComponent<BoxCollider>();

  RunSteps(100);

  // Unit boxes on both sides: the cart rests level, half a metre up.
  EXPECT_NEAR(cart->transform().position().y, 0.5f, 0.02f);
  EXPECT_LT(math::Angle(cart->transform().rotation(), Quat(1, 0, 0, 0)), 1.0f);
  EXPECT_NEAR(left->transform().position().x, -1, 0.02f);
  EXPECT_EQ(cart->GetComponentInChildren<BoxCollider>()->attachedRigidbody(), cart->GetComponent<Rigidbody>());
  // One enter per touching collider, to the collider's object and to the body's.
  EXPECT_EQ(leftLog->Count(Event::CollisionEnter), 1);
  EXPECT_EQ(cartLog->Count(Event::CollisionEnter), 2);
  ASSERT_EQ(groundLog->Count(Event::CollisionEnter), 2);
  // The two boxes land together, so the order of their enters is left open.
  std::vector<std::string> names;
  for (auto& e : groundLog->entries) {
    if (e.event == Event::CollisionEnter) names.push_back(e.info.name);
  }
  EXPECT_THAT(names, ::testing::UnorderedElementsAre("Left", "Right"));
}

// Four ways to take the ground away under a resting ball, each of which has to end the contact
// with one exit.
enum class Removal { DisableCollider, DeactivateObject, DestroyObject, DestroyCollider };

class GroundRemovalTest : public PhysicsTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(GroundRemovalTest, BallFallsThroughAndHearsOneExit) {
  BoxCollider* ground = Ground();
  Rigidbody* ball = Ball("Ball_Rg", {0, 0.5f, 0});
  auto ballLog = Listen(ball->gameObject());
  // The ball starts at its resting height; these steps let the contact begin, since an exit needs
  // an earlier enter.
  RunSteps(20);
  ASSERT_EQ(ballLog->Count(Event::CollisionEnter), 1);

  switch (GetParam()) {
    case Removal::DisableCollider: ground->setEnabled(false); break;
    case Removal::DeactivateObject: ground->gameObject()->SetActive(false); break;
    case Removal::DestroyObject: Destroy(ground->gameObject()); break;
    case Removal::DestroyCollider: Destroy(ground); break;
  }
  RunSteps(50);

  // The ground's surface is at 0, where the ball rested at 0.5, so below -1 it has passed right
  // through.
  EXPECT_LT(ball->transform().position().y, -1);
  ASSERT_EQ(ballLog->Count(Event::CollisionExit), 1);
  // The event still carries the name when the ground object has been destroyed.
  EXPECT_EQ(ballLog->First(Event::CollisionExit)->name, "Ground");
}

INSTANTIATE_TEST_SUITE_P(Removals, GroundRemovalTest,
                         ::testing::Values(Removal::DisableCollider, Removal::DeactivateObject,
                                           Removal::DestroyObject, Removal::DestroyCollider));

TEST_F(PhysicsTest, KinematicBallMovedThroughATriggerEntersAndLeaves) {
  Physics::setGravity({0, 0, 0});
  BoxCollider* coin = Box("Coin", {0, 0, 0}, {1, 1, 1});
  coin->setIsTrigger(true);
  auto coinLog = Listen(coin->gameObject());
  Rigidbody* ball = Ball("Ball_Rg", {-3, 0, 0});
  ball->setIsKinematic(true);
  // Forces do not move a kinematic body, so each step moves it by hand: 60 steps of 0.1 go from -3
  // to 3, through the whole trigger.
  AtEveryStep(ball->gameObject(), [&] { ball->MovePosition(ball->position() + Vec3(0.1f, 0, 0)); });

  RunSteps(60);

  EXPECT_EQ(coinLog->Count(Event::TriggerEnter), 1);
  EXPECT_EQ(coinLog->Count(Event::TriggerExit), 1);
  EXPECT_NEAR(ball->transform().position().x, 3, 1e-4f);
}

TEST_F(PhysicsTest, TriggerRidingOnABodyMeetsTheGroundButNotItsOwnBody) {
  auto groundLog = Listen(Ground()->gameObject());
  Rigidbody* ball = Ball("Ball_Rg", {0, 3, 0});
  auto ballLog = Listen(ball->gameObject());
  GameObject* sensor = GameObject::Create("Sensor", &ball->transform());
  // With radius 1.5 against the ball's 0.5, the sensor touches the ground while the ball is still
  // a full unit above it.
  sensor->AddComponent<SphereCollider>()->setRadius(1.5f);
  sensor->GetComponent<SphereCollider>()->setIsTrigger(true);
  auto sensorLog = Listen(sensor);

  RunSteps(60);

  // The sensor reaches the ground first and never pushes; the ball lands.
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
  // One enter, for the ground; a second would mean that the sensor had also met the ball it sits
  // on.
  EXPECT_EQ(sensorLog->Count(Event::TriggerEnter), 1);
  EXPECT_EQ(ballLog->Count(Event::TriggerEnter), 1);  // heard through its body
  EXPECT_EQ(groundLog->Count(Event::TriggerEnter), 1);
  EXPECT_EQ(groundLog->First(Event::TriggerEnter)->name, "Sensor");
  EXPECT_EQ(ballLog->Count(Event::CollisionEnter), 1);
  for (auto& e : sensorLog->entries) EXPECT_NE(e.info.name, "Ball_Rg");
}

TEST_F(PhysicsTest, BallAtRestForLongStillMeetsATriggerMovedOntoIt) {
  Ground();
  Rigidbody* ball = Ball("Ball_Rg", {0, 0.5f, 0});
  auto ballLog = Listen(ball->gameObject());
  // Spans x from 9 to 11, well clear of the ball at 0.
  BoxCollider* zone = Box("Zone", {10, 0.5f, 0}, {2, 2, 2});
  zone->setIsTrigger(true);
  // Bullet can put a body that stays still to sleep, and a sleeping ball must still notice the
  // zone.
  RunSteps(300);
  ASSERT_EQ(ballLog->Count(Event::TriggerEnter), 0);

  // Moved through its transform and not by a physics call; two steps have to be enough for the
  // move and the overlap to be noticed.
  zone->transform().setPosition({0, 0.5f, 0});
  RunSteps(2);

  EXPECT_EQ(ballLog->Count(Event::TriggerEnter), 1);
}

}  // namespace
}  // namespace rb::physics_test
