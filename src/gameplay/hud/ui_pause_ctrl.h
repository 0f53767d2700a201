// The pause screen ("UI_Pause"): the HUD's pause button opens it with the game frozen
// (time scale 0). Continue opens the HUD again, whose opening resumes the run; back to
// main ends the run and reloads the level (Tessel's main screen reloads it itself).
//
// Events sent: "gameRestarte" (not Tessel). Screens opened: "UI_Game", "UI_Main".
#pragma once

#include "services/screen_kit/ball_icon.h"
#include "platform/ui/image.h"
#include "services/screens/ui_ctrl.h"

namespace rb {
class Button;
}

template <class M>
class UI_Pause_CtrlT : public UI_ctrlT<M> {
 public:
  rb::Ref<rb::Image> Icon;
  BallTable<M> ballConfig;
  rb::Ref<rb::Button> Btn_returnMain;
  rb::Ref<rb::Button> Btn_continueGame;

  void ResetText() override;

 protected:
  void Awake() override;
  void OnOpen() override;

 private:
  void On_Btn_continueGame();
  void On_Btn_returnMain();
};

class UI_Pause_Ctrl final : public UI_Pause_CtrlT<DidUdivMode> {
  RB_COMPONENT(UI_Pause_Ctrl)
};
class UI_Pause_Ctrl_Tessel final : public UI_Pause_CtrlT<TesselMode> {
  RB_COMPONENT(UI_Pause_Ctrl_Tessel)
};
