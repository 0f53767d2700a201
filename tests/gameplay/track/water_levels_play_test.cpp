// Every VozedOvud level played to its boat: the autopilot's guide follower drags, the
// Tessel / VozedOvud steering rule rolls a ball of the level start's mass and radius, a
// plain chase keeps the camera root behind it, and the size pickups and checkpoints are
// armed as the level root arms them at run start. The full flow (the level root, the
// ball controller and its chase) is played by --check-levels VozedOvud.
#include <gtest/gtest.h>


#include "gameplay/autopilot/autopilot_guide.h"
#include "gameplay/autopilot/guide_follower.h"
#include "gameplay/ball/unified_steering.h"
#include "gameplay/level_root/level_run.h"
#include "gameplay/track/water/ball_size_change.h"
#include "gameplay/track/water/obstacle_blades_water.h"
#include "gameplay/track/water/obj_update_ball_water.h"
#include "gameplay/track/water/point_resurgence_water.h"
#include "platform/core/math.h"
#include "track_fixture.h"

namespace track_test {
namespace {
using rb::Vec3;

constexpr int kLevels = 20;
// The fixture's blades: shuttling between -from and from across the course.
constexpr float kBladesFrom = -5, kBladesSpeed = 2, kBladesReach = 1.2f;

// The ball as the steering rule, the pickups and the checkpoints see it: sizes as the
// level root sets them, a death respawns at the spawn pose.
class PlayBall final : public rb::Behaviour, public BallSizeChange, public LevelRun {
  RB_COMPONENT(PlayBall)
 public:
  rb::Transform* _cameraRoot = nullptr;
  float addIncrement = 0, GroundTime = 0, forceScale = 2000, angle = 0;
  bool isGround = true;
  rb::Rigidbody* body = nullptr;
  GuideFollower follower;
  rb::GameObject* level = nullptr;
  Vec3 spawn{0}, spawnEuler{0};
  bool won = false;
  int deaths = 0;
  std::string lastDeath;
  std::vector<std::string> sizes;
  void Brake(float yc) {
    if (yc < 0 && std::abs(angle) < 10) {
      const Vec3 w = body->angularVelocity();
      body->setAngularVelocity(Vec3(0.9f * w.x, 0, 0.9f * w.z));
    }
  }
  void RollTorque(float tx, float ty) {
    body->AddTorque(-_cameraRoot->forward() * (tx * 1000));
    body->AddTorque(_cameraRoot->right() * (ty * 1000));
  }
  void Push(const Vec3& f) { body->AddForce(f); }
  void gameUpdateBall(const std::string& type, const Vec3&) override {
    const float mass = type == "smallBall" ? 220 : type == "bigBall" ? 380 : 300;
    const float radius = type == "smallBall" ? 0.25f : type == "bigBall" ? 0.5f : 0.35f;
    body->setMass(mass);
    GetComponent<rb::SphereCollider>()->setRadius(radius);
    sizes.push_back(type);
  }
  rb::Rigidbody* runBall() const override { return body; }
  bool runBallGrounded() const override { return isGround; }
  rb::Transform* runCameraRoot() const override { return _cameraRoot; }
  rb::GameObject* runLevel() const override { return level; }
  bool runLive() const override { return true; }
  void setSpawnPose(const Vec3& p, const Vec3& e) override { spawn = p; spawnEuler = e; }

 protected:
  void Update() override {
    const float dt = rb::Time::deltaTime();
    rb::RaycastHit hit;
    const float r = GetComponent<rb::SphereCollider>()->radius();
    isGround = rb::Physics::Raycast(body->position(), Vec3(0, -1, 0), r + 0.15f, hit, rb::QueryTriggers::Ignore);
    GroundTime = isGround ? 0 : GroundTime + dt;
    // The chase: the root on the ball, its yaw easing toward the ball's heading.
    _cameraRoot->setPosition(body->position());
    Vec3 v = body->velocity();
    v.y = 0;
    if (glm::length(v) > 0.5f) {
      const float want = std::atan2(v.x, v.z) * rb::math::kRad2Deg;
      const float have = _cameraRoot->eulerAngles().y;
      angle = rb::math::DeltaAngle(have, want);
      _cameraRoot->setEulerAngles(Vec3(0, have + angle * std::min(1.0f, 3 * dt), 0));
    }
    const PilotDrag d = follower.Next({body->position(), body->velocity(), isGround, _cameraRoot->rotation()});
    SteerInput in{d.x, d.y, true};
    UnifiedSteering::Apply(*this, in, true, dt);
  }
  void OnCollisionEnter(const rb::Collision& other) override {
    if (other.tag == "Collision_Win") won = true;
    if (other.tag == "Collision_DeadPanel" || other.tag == "Collision_DeadObstacle") {
      ++deaths;
      lastDeath = other.tag + " (" + other.name + ")";
      body->setVelocity(Vec3(0));
      body->setAngularVelocity(Vec3(0));
      body->transform().setPosition(spawn);
    }
  }
};

// The ball `body` at `spawn`, its camera root turned as `facing`, steering through `level`.
PlayBall* Player(rb::Rigidbody* body, rb::GameObject* level, const Vec3& spawn, const rb::Quat& facing) {
  rb::GameObject* camera = rb::GameObject::Create("CameraRoot");
  body->setMass(400);
  body->GetComponent<rb::SphereCollider>()->setRadius(0.35f);
  body->setMaxAngularVelocity(50);
  auto* ball = body->gameObject()->AddComponent<PlayBall>();
  ball->body = body;
  ball->_cameraRoot = &camera->transform();
  ball->level = level;
  ball->spawn = spawn;
  body->transform().setPosition(spawn);
  camera->transform().setRotation(facing);
  return ball;
}

// Plays until the ball is on the boat or `seconds` have gone; the frames played.
int PlayToBoat(PlayBall* ball, float seconds) {
  int frames = 0;
  for (; frames < 60 * seconds && !ball->won; ++frames) rb::World::Get().RunFrame(1.0f / 60);
  return frames;
}

TEST_F(TrackTest, TheGuideFollowerPlaysEveryVozedOvudLevelToItsBoat) {
  for (int n = 1; n <= kLevels; ++n) {
    SCOPED_TRACE("Level" + std::to_string(n) + "_Water");
    MyGamemanager::curGameMode = CurGameMode::VozedOvud;
    rb::GameObject* level = Place("VozedOvud/Prefabs/Level/Level" + std::to_string(n) + "_Water");
    ASSERT_NE(level, nullptr);
    const rb::Transform* start = level->transform().Find("PointRoot/BallPoint_Start");
    PlayBall* ball = Player(Ball(Vec3(0), true), level, start->position() + start->forward() - Vec3(0, 0.15f, 0), start->rotation());
    const rb::Transform* resets = level->transform().Find("ResetRoot");
    std::vector<Obj_UpdateBall_Water*> pickups;
    for (int i = 0; i < resets->childCount(); ++i) {
      pickups.push_back(resets->GetChild(i)->gameObject()->GetComponent<Obj_UpdateBall_Water>());
      pickups.back()->updateBall();
    }
    const rb::Transform* others = level->transform().Find("OtherRoot");
    for (int i = 0; i < others->childCount(); ++i) {
      others->GetChild(i)->gameObject()->GetComponent<Point_Resurgence_Water>()->_gameRootCtrl = ball;
    }
    const auto* guide = level->transform().Find("GuidePath")->gameObject()->GetComponent<AutopilotGuide>();
    std::vector<Vec3> route;
    for (const Vec3& p : guide->points) route.push_back(level->transform().TransformPoint(p));
    ball->follower.Follow(GuidePath(route, guide->speeds), guide->Crossings());

    const int frames = PlayToBoat(ball, 90);
    EXPECT_TRUE(ball->won) << "not on the boat after " << frames / 60 << " s";
    EXPECT_EQ(ball->deaths, 0) << ball->lastDeath;
    for (const Obj_UpdateBall_Water* pickup : pickups) EXPECT_TRUE(pickup->_isEat) << pickup->name();
    EXPECT_EQ(ball->sizes.size(), pickups.size());
    TearDown();
    SetUp();
  }
}

// A straight course with blades shuttling across it halfway: rolling on at cruise speed
// runs into them; timing the crossing gets past.
TEST_F(TrackTest, TheGuideFollowerTimesItsWayPastBladesThatAnUntimedRunHits) {
  for (bool timed : {false, true}) {
    SCOPED_TRACE(timed ? "timed" : "untimed");
    rb::GameObject* level = rb::GameObject::Create("Level");
    Floor();
    rb::GameObject* boat = rb::GameObject::Create("boat");
    boat->setTag("Collision_Win");
    boat->transform().setPosition({0, 0.5f, 30.5f});
    boat->AddComponent<rb::BoxCollider>()->setSize({8, 1, 1});
    rb::GameObject* blades = rb::GameObject::Create("Blades");
    blades->transform().setPosition({kBladesFrom, 0, 15});
    auto* shuttle = blades->AddComponent<Obstacle_Blades_Water>();
    shuttle->speed = kBladesSpeed;
    shuttle->EndPosition = {-kBladesFrom, 0, 15};
    for (int k = 0; k < 2; ++k) {
      rb::GameObject* blade = rb::GameObject::Create("Blade", &blades->transform());
      blade->setTag("Collision_DeadObstacle");
      blade->transform().setLocalPosition({0, 0.45f, 0});
      blade->transform().setLocalEulerAngles({0, 90.0f * k, 0});
      blade->AddComponent<rb::BoxCollider>()->setSize({0.12f, 0.6f, 2 * kBladesReach});
    }
    PlayBall* ball = Player(Ball(Vec3(0), true), level, Vec3(0, 0.35f, 1), rb::Quat(1, 0, 0, 0));
    const GuidePath route({Vec3(0, 0.35f, 1), Vec3(0, 0.35f, 30)}, {});
    std::vector<HazardCrossing> crossings;
    // Crossing 14 m on; the ball waits clear of the blades' reach, and goes once they
    // leave it by their reach and the ball's radius, with a margin.
    if (timed) crossings.push_back({rb::Ref<rb::GameObject>(blades), 14 - kBladesReach - 1.2f, 14, kBladesReach + 0.8f});
    ball->follower.Follow(route, crossings);

    PlayToBoat(ball, 30);
    if (timed) {
      EXPECT_TRUE(ball->won);
      EXPECT_EQ(ball->deaths, 0) << ball->lastDeath;
      EXPECT_EQ(ball->follower.hazardWaits(), 1);
    } else {
      EXPECT_GE(ball->deaths, 1) << "an untimed run rolls into the blades";
      EXPECT_EQ(ball->lastDeath, "Collision_DeadObstacle (Blade)");
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace track_test
