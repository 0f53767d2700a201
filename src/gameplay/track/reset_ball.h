// The spare-ball pickup. The level root puts one on every anchor under the level's
// "ResetRoot" at run start, with a copy of the player's ball model above it (`_ball`).
// The model spins; the player ball takes it once: the respawn point moves onto the
// pickup (facing as its anchor), one spare ball more (never more than 5, the respawn
// point moves all the same), saved, "updateResetBall". The model goes, the base stays.
#pragma once

#include "gameplay/level_root/game_root_ctrl.h"
#include "platform/scene/component.h"
#include "services/mode/mode_traits.h"

template <class M, class Root>
class ResetBallOf : public rb::Behaviour {
 public:
  static constexpr int kMaxSpareBalls = 5;
  // The respawned ball's centre above the pickup.
  static constexpr float kSpawnHeight = 0.6f;

  rb::Ref<Root> _gameRootCtrl;
  rb::Ref<rb::GameObject> _ball;
  float speed = 300;  // spin of the model, degrees a second
  bool isGet = false;

  void Fields(rb::FieldVisitor& v) override;

 protected:
  void Update() override;
  void OnTriggerEnter(const rb::Collision& other) override;
};

class ResetBall final : public ResetBallOf<DidUdivMode, GameRootCtrl> {
  RB_COMPONENT(ResetBall)
};

class ResetBall_Tessel final : public ResetBallOf<TesselMode, GameRootCtrl_Tessel> {
  RB_COMPONENT(ResetBall_Tessel)
};

extern template class ResetBallOf<DidUdivMode, GameRootCtrl>;
extern template class ResetBallOf<TesselMode, GameRootCtrl_Tessel>;
