// The track's triggers that act on the ball itself: mass zones, spring pads and the
// start-stop trigger of the start gates.
#include <gtest/gtest.h>

#include "gameplay/track/mass_zone.h"
#include "gameplay/track/obj_spring.h"
#include "gameplay/track/start_stop.h"
#include "track_fixture.h"

namespace track_test {
namespace {

using rb::Vec3;

// A trigger box of the given component, 2 m across, at `at`.
template <class T>
T* Trigger(const std::string& name, const Vec3& at, rb::Transform* parent = nullptr) {
  rb::GameObject* go = rb::GameObject::Create(name, parent);
  go->transform().setPosition(at);
  auto* box = go->AddComponent<rb::BoxCollider>();
  box->setSize(Vec3(2));
  box->setIsTrigger(true);
  return go->AddComponent<T>();
}

class Triggers : public TrackTest {};

class MassZones : public TrackTest {
 protected:
  // The game root as the level root holds it: "LevelRoot" with levels (the first child
  // being the previous level, as in the chain), and the ball under "PlayerRoot".
  void SetUp() override {
    TrackTest::SetUp();
    rb::GameObject* root = rb::GameObject::Create("GameRoot(Clone)");
    levelRoot_ = rb::GameObject::Create("LevelRoot", &root->transform());
    rb::GameObject* player = rb::GameObject::Create("PlayerRoot", &root->transform());
    ball_ = Ball(Vec3(0, 0.5f, -20));
    ball_->transform().SetParent(&player->transform());
  }
  rb::Transform* Level(const std::string& name) {
    return &rb::GameObject::Create(name, &levelRoot_->transform())->transform();
  }
  // The ball rolls into a zone of the level and out again.
  template <class Zone>
  void Cross(rb::Transform* level) {
    rb::Transform* track = &rb::GameObject::Create("Track", level)->transform();
    Zone* zone = Trigger<Zone>("MassZone", Vec3(0, 0.5f, 0), track);
    Steps(1);
    ball_->transform().setPosition(zone->transform().position());
    Steps(1);
    ball_->transform().setPosition(Vec3(0, 0.5f, -20));
    Steps(1);
  }

  rb::GameObject* levelRoot_ = nullptr;
  rb::Rigidbody* ball_ = nullptr;
};

TEST_F(MassZones, TheZonesLevelDecidesTheMass) {
  struct Case {
    const char* level;
    bool heavy;  // addPlayerMass, else cutPlayerMass
    float before, after;
  };
  const Case cases[] = {
      {"Level37(Clone)", true, 100, 200}, {"Level40(Clone)", true, 100, 200}, {"Level46(Clone)", true, 100, 200},
      {"Level50(Clone)", true, 75, 200},  {"Level38(Clone)", true, 100, 100}, {"Level12(Clone)", true, 75, 75},
      {"Level37(Clone)", false, 200, 100}, {"Level12(Clone)", false, 75, 100}, {"Level50(Clone)", false, 200, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + (c.heavy ? " add" : " cut"));
    // The level before it comes first under LevelRoot, as in the chain.
    Level("Level36(Clone)");
    rb::Transform* level = Level(c.level);
    ball_->setMass(c.before);
    if (c.heavy) {
      Cross<addPlayerMass>(level);
    } else {
      Cross<cutPlayerMass>(level);
    }
    EXPECT_FLOAT_EQ(ball_->mass(), c.after);
    TearDown();
    SetUp();
  }
}

TEST_F(MassZones, OnlyThePlayerBallIsChanged) {
  rb::Transform* level = Level("Level37(Clone)");
  ball_->gameObject()->setTag("Untagged");
  Cross<addPlayerMass>(level);
  EXPECT_FLOAT_EQ(ball_->mass(), 100);
}

TEST_F(Triggers, ASpringGivesTheSameVelocityChangeToAHeavyAndALightBall) {
  for (float mass : {75.0f, 100.0f, 200.0f}) {
    SCOPED_TRACE(mass);
    Obj_Spring* spring = Trigger<Obj_Spring>("Spring", Vec3(0, 0, 0));
    spring->addForce = Vec3(1, 12, 3);
    rb::Rigidbody* ball = Ball(Vec3(0, 0, -10));
    ball->setMass(mass);
    ball->setVelocity(Vec3(0, 0, 5));
    Steps(1);
    ball->transform().setPosition(Vec3(0, 0, 0));
    Steps(2);
    EXPECT_NEAR(glm::distance(ball->velocity(), Vec3(1, 12, 8)), 0, 1e-3f);
    EXPECT_EQ(spring->_rigidbody.get(), ball);
    TearDown();
    SetUp();
  }
}

TEST_F(Triggers, TheStartStopTriggerDecaysItsNoteOfTheBallsSpinAndLeavesTheBallAlone) {
  rb::test::LogCapture log;
  StartStop* stop = Trigger<StartStop>("StartStop", Vec3(0, 0, 0));
  rb::Rigidbody* ball = Ball(Vec3(0, 0, -10));
  ball->setMaxAngularVelocity(50);
  ball->setVelocity(Vec3(0, 0, 2));
  ball->setAngularVelocity(Vec3(4, 0, 0));
  Steps(1);
  ball->transform().setPosition(Vec3(0, 0, 0));
  Steps(1);
  EXPECT_TRUE(stop->isEndCollide);
  const float entered = stop->playerSpeed;
  Steps(3);
  EXPECT_TRUE(stop->isEndCollide);
  EXPECT_NEAR(stop->playerSpeed, entered * 1e-3f, 1e-6f);
  EXPECT_TRUE(entered == 50 || entered == 5) << "50 on entry, at most one decay in the entry step: " << entered;
  ball->transform().setPosition(Vec3(0, 0, 10));
  Steps(1);
  EXPECT_FALSE(stop->isEndCollide);
  EXPECT_NEAR(glm::distance(ball->velocity(), Vec3(0, 0, 2)), 0, 1e-4f);
  EXPECT_NEAR(ball->angularVelocity().x, 4, 0.05f);
  int entries = 0, decays = 0;
  for (auto& [level, text] : log.lines) {
    entries += text == "碰到起点，速度衰减";
    decays += text.rfind("衰减中----", 0) == 0;
  }
  EXPECT_EQ(entries, 1);
  EXPECT_GE(decays, 3);
}

}  // namespace
}  // namespace track_test
