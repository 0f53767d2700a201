// The effect templates that the level root and the ball controller instantiate, read
// from the built content: each one is there, waits to be played, plays one burst at the
// given point and then ends.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/ball/ball_controller.h"
#include "gameplay/level_root/effect_instance.h"
#include "gameplay/level_root/game_root_ctrl.h"
#include "gameplay/level_root/mode_services.h"
#include "platform/core/paths.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace {

class EffectTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    rb::World::Get().Reset();
    rb::ClearTemplates();
    rb::paths::SetContentRoot(RB_CONTENT_DIR);
  }
  void TearDown() override {
    rb::World::Get().Reset();
    rb::ClearTemplates();
    rb::paths::SetContentRoot(previous_);
  }

 private:
  std::string previous_ = rb::paths::ContentRoot();
};

TEST_F(EffectTemplates, EveryEffectOfTheGameplayCodePlaysOnceAtItsPoint) {
  using Services = ModeServices<DidUdivMode>;
  const char* const effects[] = {LevelRootTraits<DidUdivMode>::kWinEffect, BallTraits<DidUdivMode>::kCollisionEffect,
                                 BallTraits<DidUdivMode>::kCoinEffect};
  const rb::Vec3 point(3, 12, -40);
  for (const char* path : effects) {
    SCOPED_TRACE(path);
    rb::GameObject* effect = Services::InstantiateCached(path);
    ASSERT_NE(effect, nullptr);
    ASSERT_GT(effect->transform().childCount(), 0);
    auto* particles = effect->transform().GetChild(0)->gameObject()->GetComponent<rb::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // Made once at scene start: nothing shows until it is played.
    rb::World::Get().RunFrame(1.0f / 60);
    EXPECT_FALSE(particles->isPlaying());

    PlayEffectAt(effect, point);
    ASSERT_FALSE(particles->particles().empty());
    for (const rb::Particle& p : particles->particles()) EXPECT_EQ(p.position, point);
    // A one-shot: after a few seconds every particle is gone.
    for (int frame = 0; frame < 5 * 60; ++frame) rb::World::Get().RunFrame(1.0f / 60);
    EXPECT_FALSE(particles->isPlaying());
  }
}

}  // namespace
