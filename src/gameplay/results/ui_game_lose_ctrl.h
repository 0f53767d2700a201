// The lose screen ("UI_GameLose"), opened over the HUD when the ball dies with no
// spare ball: revive by a rewarded video (the spare balls refill and the ball
// respawns) or give up (back to the main screen, the level reloads; Tessel's main
// screen reloads it itself).
//
// Events sent: "ballDie" (revive), "gameRestarte" (give up, not Tessel). Screens
// opened: "UI_Main".
#pragma once

#include "services/screens/ui_ctrl.h"

namespace rb {
class Button;
}

template <class M>
class UI_GameLose_CtrlT : public UI_ctrlT<M> {
 public:
  // Spare balls after a revive; the respawn spends one of them at once.
  static constexpr int kReviveBalls = 5;

  rb::Ref<rb::Button> Btn_VideoGet;
  rb::Ref<rb::Button> Btn_Close;

  void ResetText() override;

 protected:
  void Awake() override;
  void OnOpen() override;

 private:
  void On_Btn_VideoGet();
  void On_Btn_Close();
  void Revive();
};

class UI_GameLose_Ctrl final : public UI_GameLose_CtrlT<DidUdivMode> {
  RB_COMPONENT(UI_GameLose_Ctrl)
};
class UI_GameLose_Ctrl_Tessel final : public UI_GameLose_CtrlT<TesselMode> {
  RB_COMPONENT(UI_GameLose_Ctrl_Tessel)
};
