// The big chest ("UI_BigBox"): a chest that fills up in percent (the saved
// BigBoxValue, then 20 more, 50 more per press of the video button) and, once full,
// bursts open with a coin flight before going back to the main screen. The flight is
// only a show: the screen credits no coins. Nothing in the game opens it yet.
//
// Screens opened: "UI_CoinTween", "UI_Main".
#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/screens/ui_ctrl.h"

namespace rb {
class Button;
class Transform;
}  // namespace rb

template <class M>
class UI_BigBox_CtrlT : public UI_ctrlT<M> {
 public:
  static constexpr int kKeyIcons = 3;
  static constexpr int kFull = 100;
  static constexpr int kStartGain = 20;
  static constexpr int kVideoGain = 50;

  rb::Ref<rb::Transform> Root_Key;  // three key icons
  rb::Ref<rb::Text> CoinNum;
  rb::Ref<rb::Transform> Light;  // the glow behind the chest, always turning
  rb::Ref<rb::Transform> BoxRoot;
  rb::Ref<rb::Image> MaskRoot;  // its fill amount is the progress
  rb::Ref<rb::Text> Text_Value;
  rb::Ref<rb::Transform> Root_GetAward;
  rb::Ref<rb::Transform> icon;  // the counter's coin, where the flight lands
  rb::Ref<rb::Button> Btn_VideoGet;
  rb::Ref<rb::Button> Btn_Close;
  // The progress tweens one after the other; kept after it completes so that later
  // gains extend it.
  rb::Sequence mScoreSequence;
  int OldValue = 0;
  int newValue = 0;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Refresh();
  void Add(int n);
  void ShowValue(float value);
  void Open();
  void On_Btn_VideoGet();
  void On_Btn_Close();

  bool opened_ = false;
};

class UI_BigBox_Ctrl final : public UI_BigBox_CtrlT<DidUdivMode> {
  RB_COMPONENT(UI_BigBox_Ctrl)
};
