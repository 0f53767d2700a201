// The skin trial ("UI_SkinTrial"), offered by the main screen every few returns to it:
// one locked coin-priced ball, spinning and bobbing, a bar of the player's coins
// against its price, and three ways on: buy it now, try it for one run by watching a
// rewarded video, or watch a video for 1000 coins towards it. In DidUdiv it lies on
// top of the main screen, and closing it leaves the main screen as it was; in Tessel
// it replaces the main screen and closing it shows the main screen again. A kept
// screen draws a new ball at every show.
//
// Events sent: "updateBall" (the offered row), "updateProperty" after coins change.
// Screens opened: "UI_Tips" (sub-view), "UI_CoinTween".
#pragma once

#include <vector>

#include "services/screen_kit/ball_icon.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/screens/ui_ctrl.h"

namespace rb {
class Button;
class Transform;
}  // namespace rb

template <class M>
class UI_SkinTrial_CtrlT : public UI_ctrlT<M> {
 public:
  // Coins per video: twice the coin grant's, towards the offered ball.
  static constexpr int kCoinsPerVideo = 1000;

  rb::Ref<rb::Transform> Light;  // glow behind the ball
  rb::Ref<rb::Image> BallIcon;
  rb::Ref<rb::Slider> Slider_progress;  // coins against the price
  rb::Ref<rb::Text> TextBar;            // "coins/price"
  rb::Ref<rb::Transform> EndIcon;       // where the video's coins fly
  rb::Ref<rb::Button> Btn_close;
  rb::Ref<rb::Button> Btn_purchaseSkin;
  rb::Ref<rb::Button> Btn_skinTrial;
  rb::Ref<rb::Button> Btn_addCoin;
  BallTable<M> ballConfig;
  std::vector<bool> ballLockList;
  // The offered row.
  int ballIndex = 0;
  // Progress of the count-up.
  float timeNum = 0;

  void ResetText() override;

 protected:
  void Awake() override;
  void OnOpen() override;
  void Update() override;

 private:
  int Price() const;
  // The text and the bar show `coin` against the price; the bar fills over 0.5 s.
  void ShowProgress(int coin);
  void StartBob();
  void Close();
  // Closes without the click.
  void Leave();
  void GrantTrial();
  void GrantCoins();
  static void CreditCoins(const rb::Ref<UI_SkinTrial_CtrlT>& screen);

  void On_Btn_close();
  void On_Btn_purchaseSkin();
  void On_Btn_skinTrial();
  void On_Btn_addCoin();

  rb::Sequence bob_;
  rb::Tween fill_;
  rb::Vec3 iconRest_{0};
};

class UI_SkinTrial_Ctrl final : public UI_SkinTrial_CtrlT<DidUdivMode> {
  RB_COMPONENT(UI_SkinTrial_Ctrl)
};
class UI_SkinTrial_Ctrl_Tessel final : public UI_SkinTrial_CtrlT<TesselMode> {
  RB_COMPONENT(UI_SkinTrial_Ctrl_Tessel)
};
