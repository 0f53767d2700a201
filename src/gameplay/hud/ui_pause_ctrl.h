// The pause screen ("UI_Pause"): the HUD's pause button opens it with the game frozen
// (time scale 0). Continue opens the HUD again, whose opening resumes the run; back to
// main ends the run and reloads the level (Tessel's and VozedOvud's main screens reload
// it themselves).
//
// VozedOvud's pause has the settings screen's music, sound and vibration switches
// instead of the ball icon, and continues on "Bg/Btn_close".
//
// Events sent: "gameRestarte" (not Tessel or VozedOvud). Screens opened: "UI_Game", "UI_Main".
#pragma once

#include "services/screen_kit/ball_icon.h"
#include "services/screen_kit/sound_switches.h"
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
  // VozedOvud's switches and copies of the record's flags, true = on.
  rb::Ref<rb::Button> Btn_music;
  rb::Ref<rb::Button> Btn_sound;
  rb::Ref<rb::Button> Btn_haptic;
  bool isMusic = false;
  bool isSound = false;
  bool isShake = false;

  void ResetText() override;
  // A switch click: flips `flag`, stores it, clicks and redraws the switches.
  void Flip(SoundSwitch which, bool& flag);
  void DrawSwitches();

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
class UI_Pause_Ctrl_Water final : public UI_Pause_CtrlT<VozedOvudMode> {
  RB_COMPONENT(UI_Pause_Ctrl_Water)
};
