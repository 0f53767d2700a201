/*
 * Checks particle effects by stepping them by hand with Simulate(), so no frame clock or drawing
 * is involved. The fixture sets up one effect with bursts of 12, a lifetime of 1 second and a
 * cycle of 0.5 seconds, and the expected counts follow from these numbers.
 */
#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace rb {
namespace {

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    auto* go = GameObject::Create("Effect");
    go->transform().setPosition({1, 2, 3});
    effect = go->AddComponent<ParticleSystem>();
    effect->count = 12;
    effect->lifetime = 1;
    effect->duration = 0.5f;
  }
  void TearDown() override { World::Get().Reset(); }
  ParticleSystem* effect = nullptr;
};

TEST_F(ParticleTest, BurstLivesItsLifetimeFromWherePlayed) {
  EXPECT_FALSE(effect->isPlaying());
  effect->Play();
  ASSERT_EQ(effect->particles().size(), 12u);
  for (const auto& p : effect->particles()) {
    EXPECT_EQ(p.position, Vec3(1, 2, 3));
    EXPECT_NEAR(glm::length(p.velocity), effect->speed, 1e-4f);
  }
  effect->transform().setPosition({50, 0, 0});  // particles already out stay in the world
  effect->Simulate(0.9f);
  EXPECT_EQ(effect->particles().size(), 12u);
  // With the emitter now at x = 50, particles that followed it would be far beyond this bound.
  EXPECT_LT(glm::distance(effect->particles().front().position, Vec3(1, 2, 3)), effect->speed * 0.9f + 1e-3f);
  // Brings the age to 1.1, past the lifetime of 1.
  effect->Simulate(0.2f);
  EXPECT_TRUE(effect->particles().empty());
  EXPECT_FALSE(effect->isPlaying());
}

TEST_F(ParticleTest, LoopBurstsEveryCycleUntilStopped) {
  effect->loop = true;
  effect->Play();
  effect->Simulate(0.6f);
  // 0.6 seconds passes the cycle's end at 0.5, so a second burst joins the first: 12 + 12.
  EXPECT_EQ(effect->particles().size(), 24u);
  effect->Stop();
  effect->Simulate(0.6f);
  EXPECT_EQ(effect->particles().size(), 12u);  // the first burst has died, no new one
  // Stop() ends the emission, not the particles: at 1.2 seconds the second burst is still alive,
  // so the effect counts as playing.
  EXPECT_TRUE(effect->isPlaying());
}

TEST_F(ParticleTest, StreamGravityAndColourOverLife) {
  effect->count = 0;
  effect->rate = 10;
  effect->speed = 0;
  effect->gravity = 10;
  effect->startColor = {1, 0, 0, 1};
  effect->endColor = {0, 0, 1, 0};
  effect->Play();
  // Each step is worth 10 * 0.05 = half a particle, so the fraction must carry over between steps;
  // 2.5 in total gives 2 whole ones.
  for (int i = 0; i < 5; ++i) effect->Simulate(0.05f);
  ASSERT_EQ(effect->particles().size(), 2u);  // 10 a second for a quarter second
  const Particle& oldest = effect->particles().front();
  EXPECT_NEAR(oldest.velocity.y, -10 * oldest.age, 1e-4f);
  // Age 0.5 of lifetime 1 is halfway: red goes from 1 to 0 and alpha from 1 to 0, so both are 0.5.
  Color c = effect->ColorOf({{}, {}, 0.5f});
  EXPECT_NEAR(c.r, 0.5f, 1e-6f);
  EXPECT_NEAR(c.a, 0.5f, 1e-6f);
}

TEST_F(ParticleTest, EffectsLeaveTheGamesRandomNumbersAlone) {
  Random::Seed(7);
  int expected = Random::Range(0, 1000000);
  Random::Seed(7);
  effect->Play();
  effect->Simulate(0.1f);
  // A single draw from Random by the effect would shift the sequence and give another number here.
  EXPECT_EQ(Random::Range(0, 1000000), expected);
}

}  // namespace
}  // namespace rb
