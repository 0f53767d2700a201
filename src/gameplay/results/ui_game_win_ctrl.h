// The win screen ("UI_GameWin"): 50 coins for the level, multiplied by the cell under
// a sweeping pointer when the player watches a rewarded video. Choosing (close, or a
// granted video) advances and saves the level number, flies the coins into the
// counter while it counts up, then credits and saves them and returns to the main
// screen. A kept win screen (Tessel) starts over on every showing.
//
// VozedOvud's video doubles the 50 coins: no multiplier row, badges or ball icon.
//
// Screens opened: "UI_CoinTween", "UI_Main".
#pragma once

#include "services/screen_kit/ball_icon.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/screens/ui_ctrl.h"

template <class M>
struct WinTraits;

namespace rb {
class Button;
class Transform;
}  // namespace rb

template <class M>
class UI_GameWin_CtrlT : public UI_ctrlT<M> {
 public:
  static constexpr int kLevelCoins = 50;

  rb::Ref<rb::Text> CoinNum;
  // Four level badges, each with a text "num".
  rb::Ref<rb::Transform> Root_LevelTips;
  rb::Ref<rb::Text> Text_getCoin;
  // Five multiplier cells (an image with a text as first child), then the pointer.
  rb::Ref<rb::Transform> Root_CoinMultiple;
  rb::Ref<rb::Button> Btn_VideoGet;
  rb::Ref<rb::Button> Btn_Close;
  rb::Ref<rb::Transform> arrows;
  rb::Ref<rb::Transform> CoinIcon;  // where the coins start
  rb::Ref<rb::Transform> icon;      // the counter's coin, where they land
  rb::Ref<rb::Image> curballIcon;
  BallTable<M> ballConfig;
  int getCoinNum = kLevelCoins;
  int arrowsIndex = 2;
  int arrowsMultiple = 0;
  bool isRight = true;
  float timeNum = 0;

  void ResetText() override;

 protected:
  void Awake() override;
  void OnOpen() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  friend struct WinTraits<M>;
  void UpdateCells();
  void MovePointer();
  void FillScreen();
  void On_Btn_VideoGet();
  void On_Btn_Close();
  void FinishFlight();
};

class UI_GameWin_Ctrl final : public UI_GameWin_CtrlT<DidUdivMode> {
  RB_COMPONENT(UI_GameWin_Ctrl)
};
class UI_GameWin_Ctrl_Tessel final : public UI_GameWin_CtrlT<TesselMode> {
  RB_COMPONENT(UI_GameWin_Ctrl_Tessel)
};
class UI_GameWin_Ctrl_Water final : public UI_GameWin_CtrlT<VozedOvudMode> {
  RB_COMPONENT(UI_GameWin_Ctrl_Water)
};
