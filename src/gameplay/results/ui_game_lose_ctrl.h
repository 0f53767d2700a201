// The lose screen ("UI_GameLose"), opened over the HUD when the ball dies with no
// spare ball: revive by a rewarded video (the spare balls refill and the ball
// respawns) or give up (back to the main screen, the level reloads; Tessel's and
// VozedOvud's main screens reload it themselves).
//
// Events sent: "ballDie" (revive), "gameRestarte" (give up, not Tessel or VozedOvud).
// Screens opened: "UI_Main".
#pragma once

#include "gameplay/results/results_traits.h"
#include "services/screens/ui_ctrl.h"

namespace rb {
class Button;
class Text;
}  // namespace rb

template <class M>
class UI_GameLose_CtrlT : public UI_ctrlT<M> {
 public:
  static constexpr int kReviveBalls = LoseTraits<M>::kReviveBalls;
  // The level's coins, shown by VozedOvud's lose screen.
  static constexpr int kLevelCoins = 50;

  rb::Ref<rb::Button> Btn_VideoGet;
  rb::Ref<rb::Button> Btn_Close;
  rb::Ref<rb::Text> Text_getCoin;  // VozedOvud only
  int getCoinNum = 0;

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
// Revives with 6 spare balls; giving up leaves the level's reload to the main screen.
class UI_GameLose_Ctrl_Water final : public UI_GameLose_CtrlT<VozedOvudMode> {
  RB_COMPONENT(UI_GameLose_Ctrl_Water)
};
