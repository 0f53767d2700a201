// The coin grant ("UI_AddCoin"): 500 coins for every rewarded video watched, flown
// into the coin counter. It lies on top of the main screen or the shop; closing it
// tells them to redraw their coins ("updateProperty") and, once it is gone, to show
// their banner again ("updateBanner").
#pragma once

#include "platform/ui/text.h"
#include "services/screens/ui_ctrl.h"

namespace rb {
class Button;
class Transform;
}  // namespace rb

template <class M>
class UI_AddCoin_CtrlT : public UI_ctrlT<M> {
 public:
  // Coins per video: a constant of the screen, not a table value; no daily limit.
  static constexpr int kCoinsPerVideo = 500;

  rb::Ref<rb::Text> CoinNum;
  rb::Ref<rb::Transform> icon;  // end point of the flight
  rb::Ref<rb::Text> getNum;  // the amount per video (VozedOvud: "Bg/GetCoinText")
  rb::Ref<rb::Button> Btn_videoGet;
  rb::Ref<rb::Button> Btn_close;
  int addCoinNum = kCoinsPerVideo;
  float timeNum = 0;

  void ResetText() override;

 protected:
  void Awake() override;
  void OnOpen() override;
  void OnDestroy() override;

 private:
  void On_Btn_videoGet();
  void On_Btn_close();
  void GrantCoins();
  static void CreditCoins(const rb::Ref<UI_AddCoin_CtrlT>& screen, int amount);
};

class UI_AddCoin_Ctrl final : public UI_AddCoin_CtrlT<DidUdivMode> {
  RB_COMPONENT(UI_AddCoin_Ctrl)
};
class UI_AddCoin_Ctrl_Tessel final : public UI_AddCoin_CtrlT<TesselMode> {
  RB_COMPONENT(UI_AddCoin_Ctrl_Tessel)
};
class UI_AddCoin_Ctrl_Water final : public UI_AddCoin_CtrlT<VozedOvudMode> {
  RB_COMPONENT(UI_AddCoin_Ctrl_Water)
};
