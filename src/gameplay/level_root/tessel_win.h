// Tessel's win sequence: the win effect over the finish, the looped-level bookkeeping
// (no level is loaded: the main screen reloads when it shows), then the camera root
// goes to the level's camera point while the ball settles on the finish in 1.5 s, the
// camera easing back and watching it; the ball rises 7 m over 1 s, and the result
// screen opens (the key chest with 3 keys).
#pragma once

#include "gameplay/level_root/effect_instance.h"
#include "gameplay/level_root/looped_level.h"
#include "gameplay/level_root/mode_services.h"
#include "gameplay/level_root/tessel_level.h"
#include "platform/core/time.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"

struct TesselWin {
  static constexpr float kSettleSeconds = 1.5f;
  static constexpr float kRiseSeconds = 1;
  static constexpr float kRise = 7;

  template <class Root>
  static void Run(Root& root) {
    using M = typename Root::Mode;
    if (!root._endObj) return;
    const rb::Vec3 finish = root._endObj->position();
    PlayEffectAt(root.Particle_Win.get(), finish + rb::math::kUp * 2.0f);
    root.SetBallKinematic(true);
    AdvanceLoopedLevel(M::SaveManager::Instance().saveData(), M::CommonState::Instance().maxLevelNum);
    root._Camerapoint = root._curLevel ? root._curLevel->transform().Find(TesselLevel::kCameraPoint) : nullptr;
    if (!root._playerBall) return;
    if (root._Camerapoint && root.CameraRoot) {
      rb::tween::Move(*root.CameraRoot, root._Camerapoint->position(), kSettleSeconds);
    }
    Root* self = &root;
    rb::tween::Move(*root._playerBall, finish + rb::math::kUp * 0.5f, kSettleSeconds)
        .OnUpdate([self] {
          Root& r = *self;
          if (r._camera) {
            r._camera->setLocalPosition(
                rb::math::Lerp(r._camera->localPosition(), SettleCameraLocal(), 3 * rb::Time::deltaTime()));
          }
          if (!r._followBall) return;
          r._followBall->transform().setPosition(r._playerBall->position());
          if (r._camera) r._camera->LookAt(r._followBall->transform().position());
        })
        .OnComplete([self, finish] { Rise(*self, finish); });
  }

 private:
  // The camera's offset the settle eases toward (the play offset is (0, 3, -7)).
  static rb::Vec3 SettleCameraLocal() { return rb::Vec3(0, 3, -6); }

  template <class Root>
  static void Rise(Root& root, const rb::Vec3& finish) {
    using M = typename Root::Mode;
    Root* self = &root;
    auto open = [self] {
      ModeServices<M>::ShowScreen(M::SaveManager::Instance().saveData().Key < 3 ? "UI_GameWin" : "UI_OpenBox");
      self->SetBallKinematic(false);
    };
    if (!root._followBall) {
      open();
      return;
    }
    rb::tween::Move(root._followBall->transform(), finish + rb::math::kUp * kRise, kRiseSeconds).OnComplete(open);
  }
};
