// The main screen ("UI_Main"), the idle screen between levels: coins, keys, the
// current level with the next ones, buttons to the coin grant, settings, lucky wheel
// and shop, and a way back to the launcher. A swipe (or, in the desktop editor, a
// click) anywhere but on a widget starts the level. It also decides whether to offer
// a skin trial. Each mode's class says what opening the screen does.
//
// VozedOvud's has no keys and no wheel (the button stays hidden) and never offers a
// trial; it reloads the level when it opens, and a tap starts the level.
//
// Events heard: "updateProperty", "updateBanner" (not VozedOvud). Events sent:
// "addLevelReset", "updateBall" (the saved ballIndex); Tessel also "gameRestarte"
// (behind its level fade) and "updateSkyBox" (sky switch), VozedOvud "gameRestarte"
// (when it opens). Screens opened: "UI_AddCoin", "UI_Set", "UI_Turntable", "UI_Shop",
// "UI_SkinTrial".
#pragma once

#include <any>
#include <string>

#include "platform/tween/tween.h"
#include "platform/ui/image.h"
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
  rb::Ref<rb::Button> Btn_skin;  // the shop button (Tessel: "Btn_shop")
  rb::Sequence _sequence;
  // Input as mouse clicks (the desktop editor) rather than touches.
  bool isEditor = true;

  void ResetText() override;
  // The skin-trial decision: offer the trial once enough levels have ended and a
  // coin-priced ball is still locked; otherwise show the player's own ball. True
  // when the trial is offered.
  bool OpenSkinTrial();

 protected:
  // The custom (native template) adverts of the menu.
  static constexpr int kCustomAdLocations[] = {1, 2};

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // Shows "UI_SkinTrial" (DidUdiv: on top of the main screen).
  virtual void OfferSkinTrial();
  // The looping attention animation; a new one replaces the last.
  void BuildAttentionSequence();
  void Refresh();
  void ShowBanner();
  // Mouse or touch, as the ball reads them.
  void ReadInputMode();
  void ShowCustomAdverts();
  void HideCustomAdverts();

 private:
  friend struct MainTraits<M>;
  using Handler = void (UI_Main_CtrlT::*)(const std::string&, const std::any&);
  void Subscribe(bool on);
  void ShowKeys(int keys);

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

 protected:
  // Once, at start: the attention sequence, the refresh, the skin-trial decision, the
  // idle camera and the banner.
  void OnOpen() override;
};

// Tessel's main screen stays cached: at every show it reads the input mode and the
// coins, fades the level out and in again behind "Mask" after a run ("gameRestarte"
// rebuilds it), then builds its attention sequence, refreshes, decides on the skin
// trial and shows its adverts, which it hides again when hidden. "Btn_switchSky"
// steps through the sky table, owned or not.
class UI_Main_Ctrl_Tessel final : public UI_Main_CtrlT<TesselMode> {
  RB_COMPONENT(UI_Main_Ctrl_Tessel)

 public:
  rb::Ref<rb::Image> Mask;  // the level fade
  rb::Ref<rb::Button> Btn_switchSky;
  // Set by the shop before it returns here: no level fade then.
  bool isComeFromShop = false;

 protected:
  void Awake() override;
  void OnOpen() override;
  void OnHide() override;
  void Update() override;
  // The trial replaces this screen once its show is over, not in the middle of it.
  void OfferSkinTrial() override;

 private:
  void FadeLevel();
  // The attention sequence, the refresh, the skin-trial decision and the adverts.
  void ShowMenu();
  void ShowAdverts();
  void On_Btn_switchSky();

  bool trialDue_ = false;
  rb::Sequence fade_;
};
// No keys, no wheel, no skin trial; a tap starts the level.
class UI_Main_Ctrl_Water final : public UI_Main_CtrlT<VozedOvudMode> {
  RB_COMPONENT(UI_Main_Ctrl_Water)

 protected:
  // Once, at start: the attention sequence, the refresh, the ball, the level's
  // reload, the idle camera, the input mode and the adverts.
  void OnOpen() override;
};
