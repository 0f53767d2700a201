// The main screen ("UI_Main"), the idle screen between levels: coins, keys, the
// current level with the next ones, buttons to the coin grant, settings, lucky wheel
// and shop, and a way back to the launcher. A swipe (or, in the desktop editor, a
// click) anywhere but on a widget starts the level. It also decides whether to offer
// a skin trial.
//
// VozedOvud's has no keys and no wheel (the button stays hidden) and never offers a
// trial; it reloads the level when it starts, and a tap starts the level.
//
// Events heard: "updateProperty", "updateBanner" (not VozedOvud). Events sent: "addLevelReset",
// "updateBall" (the saved ballIndex). Screens opened: "UI_AddCoin", "UI_Set",
// "UI_Turntable", "UI_Shop", "UI_SkinTrial".
#pragma once

#include <any>
#include <string>

#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "services/screens/ui_ctrl.h"

template <class M>
struct MainTraits;

namespace rb {
class Button;
class Transform;
}  // namespace rb

template <class M>
class UI_Main_CtrlT : public UI_ctrlT<M> {
 public:
  rb::Ref<rb::Transform> Root_Key;        // three key icons
  rb::Ref<rb::Transform> Root_LevelTips;  // level strip; each tile has a text "num"
  rb::Ref<rb::Text> CoinNum;
  rb::Ref<rb::Text> Text_CurLevel;
  rb::Ref<rb::Button> Btn_addCoin;
  rb::Ref<rb::Button> Btn_Set;
  rb::Ref<rb::Button> Btn_lottery;
  rb::Ref<rb::Transform> lottery_circle;
  rb::Ref<rb::Button> Btn_skin;
  rb::Sequence _sequence;
  // Input as mouse clicks (the desktop editor) rather than touches.
  bool isEditor = true;

  void ResetText() override;
  // The skin-trial decision: offer the trial once enough levels have ended and a
  // coin-priced ball is still locked; otherwise show the player's own ball.
  void OpenSkinTrial();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend struct MainTraits<M>;
  using Handler = void (UI_Main_CtrlT::*)(const std::string&, const std::any&);
  void Subscribe(bool on);
  void BuildAttentionSequence();
  void Refresh();
  void ShowKeys(int keys);
  void ShowBanner();

  void updateProperty(const std::string& name, const std::any& payload);
  void updateBanner(const std::string& name, const std::any& payload);
  void On_Btn_addCoin();
  void On_Btn_Set();
  void On_Btn_lottery();
  void On_Btn_skin();
  void On_Btn_GoMainScene();
};

class UI_Main_Ctrl final : public UI_Main_CtrlT<DidUdivMode> {
  RB_COMPONENT(UI_Main_Ctrl)
};
// No keys, no wheel, no skin trial; a tap starts the level.
class UI_Main_Ctrl_Water final : public UI_Main_CtrlT<VozedOvudMode> {
  RB_COMPONENT(UI_Main_Ctrl_Water)
};
