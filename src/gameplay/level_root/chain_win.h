// DidUdiv's win sequence: the win effect over the finish, then either the chain shifts
// by one level and ball and camera glide to the new start in 1.5 s before the result
// screen (the key chest with 3 keys), or, past the last layout, the loop restarts at a
// random level 5-9 and the win screen opens at once.
#pragma once

#include "gameplay/level_root/effect_instance.h"
#include "gameplay/level_root/level_chain.h"
#include "gameplay/level_root/level_chain_set.h"
#include "gameplay/level_root/mode_services.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "base/debugger.h"

struct ChainWin {
  static constexpr float kGlideSeconds = 1.5f;

  template <class Root>
  static void Run(Root& root) {
    using M = typename Root::Mode;
    if (root._endObj) PlayEffectAt(root.Particle_Win.get(), root._endObj->position() + rb::math::kUp * 2.0f);
    root.SetBallKinematic(true);
    auto& save = M::SaveManager::Instance().saveData();
    const ChainStep step = NextChainStep(save.OutLevel, save.CurLevel, M::CommonState::Instance().maxLevelNum);
    if (step.loopRestart) {
      LoopLevel(root);
      return;
    }
    save.CurLevel = step.curLevel;
    if (root._lastLevel) rb::Destroy(root._lastLevel.get());
    root._lastLevel = root._curLevel;
    root._curLevel = root._nextLevel;
    if (!root._curLevel) Debugger::LogError("_curLevel == null");
    root._nextLevel = root.LoadLevel(step.chainIndex + 2);
    root._Camerapoint = root._curLevel ? root._curLevel->transform().Find(LevelChain::kCameraPoint) : nullptr;
    root.updatePos();
    GlideToNextStart(root);
  }

 private:
  // The camera's offset that the glide eases back to.
  static rb::Vec3 GlideCameraLocal() { return rb::Vec3(0, 3, -6); }

  template <class Root>
  static void GlideToNextStart(Root& root) {
    using M = typename Root::Mode;
    if (!root._playerBall) return;
    if (root._Camerapoint && root.CameraRoot) {
      rb::tween::Move(*root.CameraRoot, root._Camerapoint->position(), kGlideSeconds);
    }
    Root* self = &root;
    rb::tween::Move(*root._playerBall, root._ballStartPos, kGlideSeconds)
        .OnUpdate([self] {
          Root& r = *self;
          const float dt = rb::Time::deltaTime();
          if (r.CameraRoot && r._Camerapoint) {
            const rb::Quat turned = rb::math::Slerp(r.CameraRoot->rotation(), r._Camerapoint->rotation(), 5 * dt);
            r.CameraRoot->setRotation(turned);
            if (r._followBall) r._followBall->transform().setRotation(turned);
          }
          if (r._camera) r._camera->setLocalPosition(rb::math::Lerp(r._camera->localPosition(), GlideCameraLocal(), 3 * dt));
          if (r._followBall) r._followBall->transform().setPosition(r._playerBall->position());
        })
        .OnComplete([self] {
          ModeServices<M>::ShowScreen(M::SaveManager::Instance().saveData().Key < 3 ? "UI_GameWin" : "UI_OpenBox");
          self->SetBallKinematic(false);
        });
  }

  // Past the last layout: a new chain at a random level 5-9, and the win screen.
  template <class Root>
  static void LoopLevel(Root& root) {
    using M = typename Root::Mode;
    for (auto* level : {&root._lastLevel, &root._curLevel, &root._nextLevel}) {
      if (*level) rb::Destroy(level->get());
    }
    auto& save = M::SaveManager::Instance().saveData();
    save.CurLevel = rb::Random::Range(5, 10);
    root._lastLevel = save.CurLevel > 1 ? root.LoadLevel(save.CurLevel - 1) : nullptr;
    root._curLevel = root.LoadLevel(save.CurLevel);
    Debugger::LogError(root._curLevel ? "_curLevel != null" : "_curLevel == null");
    root._nextLevel = root.LoadLevel(save.CurLevel + 1);
    root.updatePos();
    root.resetBallPos();
    root.resetCameraPos();
    root.SetBallKinematic(false);
    ModeServices<M>::ShowScreen("UI_GameWin");
  }
};
