// One physics step of a level-sized world: 1 ball resting on the ground, 300 static
// shapes (nested like a loaded level: root, level, pieces), 30 kinematic movers.
// Measured through the runtime's step (transform sync, forces, Bullet, write-back,
// contact callbacks) and as raw Bullet stepping the same world with the same
// configuration. Targets: the runtime's step at most 150 microseconds and at most 1.3
// times the raw step. SideBySide alternates the two in one loop, so that the machine's
// load weighs on both alike, and reports both times and their ratio.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kMovers = 30;
constexpr int kStatics = 300;
// With 300 shapes over 20 pieces, each piece parents 15 of them.
constexpr int kPieces = 20;  // parents of the static shapes, as in a level file
const rb::Vec3 kGravity(0, -19.62f, 0);
const rb::Vec3 kBall(0, 0.5f, 0);

struct Box {
  rb::Vec3 position, size;
};

// The ground, then posts in a grid with a free lane for the ball.
Box StaticBox(int i) {
  // Sizes are full extents: a 1 high slab centred at y = -0.5 has its top at y = 0, where the ball
  // of radius 0.5 centred at y = 0.5 just touches it.
  if (i == 0) return {{0, -0.5f, 0}, {200, 1, 200}};
  // Columns run from x = -38 to 38 in steps of 4, so the two nearest the ball stand at -2 and 2;
  // being 1 wide, they leave x from -1.5 to 1.5 free. Index 0 is the ground, so the grid's first
  // slot stays empty.
  return {{-38.0f + (i % 20) * 4.0f, 1, -30.0f + (i / 20) * 4.0f}, {1, 2, 1}};
}

// A pure function of mover and step number, so both worlds follow the same paths. The movers'
// undersides stay at y = 3.75, clear of the posts, which end at y = 2.
rb::Vec3 MoverAt(int i, long n) { return {-30.0f + i * 2.0f + std::sin(0.05f * n + i), 4, 10}; }

class RuntimeWorld {
 public:
  RuntimeWorld() {
    rb::World::Get().Reset();
    rb::Physics::setGravity(kGravity);
    rb::GameObject* level = rb::GameObject::Create("Level1(Clone)", &rb::GameObject::Create("LevelRoot")->transform());
    std::vector<rb::Transform*> pieces;
    for (int p = 0; p < kPieces; ++p) pieces.push_back(&rb::GameObject::Create("Piece", &level->transform())->transform());
    for (int i = 0; i < kStatics; ++i) {
      Box box = StaticBox(i);
      // Integer division hands out consecutive runs: shapes 0 to 14 go to piece 0, 15 to 29 to
      // piece 1, and 299 to piece 19.
      rb::GameObject* go = rb::GameObject::Create("Static", pieces[i * kPieces / kStatics]);
      go->transform().setPosition(box.position);
      go->AddComponent<rb::BoxCollider>()->setSize(box.size);
    }
    for (int i = 0; i < kMovers; ++i) {
      rb::GameObject* go = rb::GameObject::Create("Mover");
      go->transform().setPosition(MoverAt(i, 0));
      go->AddComponent<rb::BoxCollider>()->setSize({1.5f, 0.5f, 1.5f});
      auto* body = go->AddComponent<rb::Rigidbody>();
      body->setIsKinematic(true);
      movers_.push_back(body);
    }
    ball_ = rb::GameObject::Create("Ball_Rg");
    ball_->transform().setPosition(kBall);
    ball_->AddComponent<rb::SphereCollider>();
    ball_->AddComponent<rb::Rigidbody>()->setMass(100);
    // 50 steps of 0.02 s are one simulated second, run before timing starts. RawWorld does the
    // same, so both step counts stand at 50 when measuring begins.
    for (int i = 0; i < 50; ++i) Step();  // settle
  }
  // The runtime world is a process-wide singleton that the constructor resets too, so two
  // RuntimeWorld objects must not be alive together.
  ~RuntimeWorld() { rb::World::Get().Reset(); }

  void Step() {
    for (int i = 0; i < kMovers; ++i) movers_[i]->MovePosition(MoverAt(i, n_));
    rb::physics::Step(kStep);
    ++n_;
  }
  rb::Vec3 ball() const { return ball_->transform().position(); }

 private:
  std::vector<rb::Rigidbody*> movers_;
  rb::GameObject* ball_ = nullptr;
  long n_ = 0;
};

class RawWorld {
 public:
  RawWorld() {
    // Bullet then refreshes the bounding boxes of active objects alone, instead of recomputing all
    // 300 static ones in every step.
    world_.setForceUpdateAllAabbs(false);
    world_.setGravity({kGravity.x, kGravity.y, kGravity.z});
    for (int i = 0; i < kStatics; ++i) {
      Box box = StaticBox(i);
      // btBoxShape takes half extents, hence the factor 0.5 on the full size.
      shapes_.push_back(std::make_unique<btBoxShape>(btVector3(box.size.x, box.size.y, box.size.z) * 0.5f));
      auto o = std::make_unique<btCollisionObject>();
      o->setCollisionShape(shapes_.back().get());
      o->setWorldTransform(At(box.position));
      o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      // Marks the shape as inactive, which is what lets the bounding box refresh skip it.
      o->forceActivationState(ISLAND_SLEEPING);
      // Static shapes collide with every group but their own, so the broadphase makes no pairs
      // among them.
      world_.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      statics_.push_back(std::move(o));
    }
    for (int i = 0; i < kMovers; ++i) {
      auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &moverShape_));
      body->setWorldTransform(At(MoverAt(i, 0)));
      // Bullet derives a kinematic body's velocity from the change since its interpolation
      // transform; left at the origin, that would give a huge velocity in the first step.
      body->setInterpolationWorldTransform(At(MoverAt(i, 0)));
      body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
      // Movers must stay active, or their bounding boxes would no longer follow them.
      body->forceActivationState(DISABLE_DEACTIVATION);
      world_.addRigidBody(body.get());
      movers_.push_back(std::move(body));
    }
    btVector3 inertia;
    ballShape_.calculateLocalInertia(100, inertia);
    ball_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(100, nullptr, &ballShape_, inertia));
    ball_->setWorldTransform(At(kBall));
    // A resting ball would otherwise fall asleep, and the steps would stop measuring its contact.
    ball_->forceActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(ball_.get());
    for (int i = 0; i < 50; ++i) Step();
  }
  ~RawWorld() {
    // Members are destroyed in reverse order, bodies before world_, so everything is taken out of
    // the world while its pointers are still valid.
    world_.removeRigidBody(ball_.get());
    for (auto& m : movers_) world_.removeRigidBody(m.get());
    for (auto& o : statics_) world_.removeCollisionObject(o.get());
  }

  void Step() {
    for (int i = 0; i < kMovers; ++i) movers_[i]->setWorldTransform(At(MoverAt(i, n_)));
    // Zero substeps makes Bullet advance once by exactly kStep, with no splitting into fixed 1/60
    // s steps and no remainder carried over.
    world_.stepSimulation(kStep, 0);
    ++n_;
  }
  btVector3 ball() const { return ball_->getWorldTransform().getOrigin(); }

 private:
  static btTransform At(const rb::Vec3& p) { return btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)); }

  // Declaration order matters: the world is built from the four members above it, and each shape
  // is declared before the bodies using it, so it outlives them.
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> statics_;
  // Half extents again, matching the runtime movers' size of 1.5 x 0.5 x 1.5.
  btBoxShape moverShape_{btVector3(0.75f, 0.25f, 0.75f)};
  std::vector<std::unique_ptr<btRigidBody>> movers_;
  btSphereShape ballShape_{0.5f};
  std::unique_ptr<btRigidBody> ball_;
  long n_ = 0;
};

void RuntimeStep(benchmark::State& state) {
  RuntimeWorld world;
  for (auto _ : state) world.Step();
  benchmark::DoNotOptimize(world.ball());
}
BENCHMARK(RuntimeStep)->Unit(benchmark::kMicrosecond);

void RawBulletStep(benchmark::State& state) {
  RawWorld world;
  for (auto _ : state) world.Step();
  benchmark::DoNotOptimize(world.ball());
}
BENCHMARK(RawBulletStep)->Unit(benchmark::kMicrosecond);

void SideBySide(benchmark::State& state) {
  RuntimeWorld runtime;
  RawWorld raw;
  using Clock = std::chrono::steady_clock;
  Clock::duration runtimeTime{}, rawTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    runtime.Step();
    auto t1 = Clock::now();
    raw.Step();
    auto t2 = Clock::now();
    // The middle time stamp ends one measurement and starts the next, so no gap goes uncounted.
    runtimeTime += t1 - t0;
    rawTime += t2 - t1;
  }
  auto us = [&](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(state.iterations());
  };
  state.counters["runtime_us"] = us(runtimeTime);
  state.counters["raw_us"] = us(rawTime);
  // A ratio of totals, not a mean of per-step ratios: averages of 120 and 100 microseconds give
  // 1.2.
  state.counters["ratio"] = us(runtimeTime) / us(rawTime);
  benchmark::DoNotOptimize(runtime.ball());
  benchmark::DoNotOptimize(raw.ball());
}
BENCHMARK(SideBySide)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
