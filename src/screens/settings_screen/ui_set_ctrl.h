// The settings screen ("UI_Set"), on top of the main screen: switches for music,
// sound effects and vibration ("haptic"). A switch is stored in the save record at
// once, and music and sound reach the sound manager at once too; vibration is only
// stored, for the places that vibrate to read. Once gone, the screen tells the main
// screen to show its banner again ("updateBanner").
#pragma once

#include "services/screens/ui_ctrl.h"

namespace rb {
class Button;
}

template <class M>
class UI_Set_CtrlT : public UI_ctrlT<M> {
 public:
  rb::Ref<rb::Button> Btn_music;
  rb::Ref<rb::Button> Btn_sound;
  rb::Ref<rb::Button> Btn_haptic;
  rb::Ref<rb::Button> Btn_close;
  // Copies of the save record's switches, true = on.
  bool isMusic = false;
  bool isSound = false;
  bool isShake = false;

  void ResetText() override;
  // Reads the switches from the record, draws them and stores the record.
  void updateProperty();

 protected:
  void Awake() override;
  // Reads and draws the switches and places the adverts (Tessel: at every show).
  void OnOpen() override;
  void OnDestroy() override;

 private:
  // The knob "state" of a switch: on sprite and right, or off sprite and left.
  // `button`: the switch's view path.
  void updateBtnState(const std::string& button, bool on);
  void showAD();

  void On_Btn_music();
  void On_Btn_sound();
  void On_Btn_haptic();
  void On_Btn_close();
};

class UI_Set_Ctrl final : public UI_Set_CtrlT<DidUdivMode> {
  RB_COMPONENT(UI_Set_Ctrl)
};
class UI_Set_Ctrl_Tessel final : public UI_Set_CtrlT<TesselMode> {
  RB_COMPONENT(UI_Set_Ctrl_Tessel)
};
// Switches drawn on the button's background; no "updateBanner" when it goes.
class UI_Set_Ctrl_Water final : public UI_Set_CtrlT<VozedOvudMode> {
  RB_COMPONENT(UI_Set_Ctrl_Water)
};
