// The in-game HUD ("UI_Game"): level number, progress bar, one icon per spare ball
// and the pause button. Opening it starts the run: it sets `isGame` and time scale 1.
// It leaves when the level is won or paused; Escape, the pad's Start and the window
// losing the focus pause as the button does. It listens only while it is shown: a
// kept HUD (Tessel) that is hidden answers nothing.
//
// Events heard: "updateGameProgress" (float), "gameWin", "updateResetBall".
// Screens opened: "UI_Pause".
#pragma once

#include <any>
#include <string>

#include "services/screen_kit/ball_icon.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/screens/ui_ctrl.h"

namespace rb {
class Button;
class Transform;
}  // namespace rb

template <class M>
class UI_Game_CtrlT : public UI_ctrlT<M> {
 public:
  rb::Ref<rb::Button> Btn_pause;
  rb::Ref<rb::Image> SliderBar;  // none in VozedOvud
  rb::Ref<rb::Text> Text_Level;
  // Its children are the spare-ball slots; the layout decides how many.
  rb::Ref<rb::Transform> Root_Reset;
  BallTable<M> ballConfig;

  void ResetText() override;

 protected:
  void Awake() override;
  void OnOpen() override;
  void OnHide() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using Handler = void (UI_Game_CtrlT::*)(const std::string&, const std::any&);
  void Subscribe(bool on);
  // What a showing set up goes: when hidden (Tessel) or destroyed (the other modes).
  void Leave();
  void SetUpSkipButton();
  void ShowLevelNumber();

  void updateGameProgress(const std::string& name, const std::any& payload);
  void gameWin(const std::string& name, const std::any& payload);
  void updateResetBall(const std::string& name, const std::any& payload);
  void On_Btn_pause();
  void ShowSpareBalls();
};

class UI_Game_Ctrl final : public UI_Game_CtrlT<DidUdivMode> {
  RB_COMPONENT(UI_Game_Ctrl)
};
class UI_Game_Ctrl_Tessel final : public UI_Game_CtrlT<TesselMode> {
  RB_COMPONENT(UI_Game_Ctrl_Tessel)
};
// No progress bar; the skip button goes to the VozedOvud level root.
class UI_Game_Ctrl_Water final : public UI_Game_CtrlT<VozedOvudMode> {
  RB_COMPONENT(UI_Game_Ctrl_Water)
};
