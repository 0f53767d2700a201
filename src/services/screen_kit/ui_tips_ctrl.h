// The tips screen ("UI_Tips"): a short-lived floating label over the current screen,
// shown as a sub-view by pickups and purchases. The caller sets `curType` right after
// showing it; at its start the label takes the localised sprite of that tip, flies up
// and the screen destroys itself (the plain-text tip just waits 0.5 s).
#pragma once

#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/screens/ui_ctrl.h"

template <class M>
class UI_Tips_CtrlT : public UI_ctrlT<M> {
 public:
  enum class TipsEnum { getKey = 0, getCoin = 1, getHp = 2, yesGet = 3, noCoin = 4, textTips = 5 };

  rb::Ref<rb::Text> TipsText;
  rb::Ref<rb::Image> TipsImg;
  TipsEnum curType = TipsEnum::getKey;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FlyUp(float localY, float duration);
  rb::Routine DestroyAfter(float seconds);
};

class UI_Tips_Ctrl final : public UI_Tips_CtrlT<DidUdivMode> {
  RB_COMPONENT(UI_Tips_Ctrl)
};
class UI_Tips_Ctrl_Water final : public UI_Tips_CtrlT<VozedOvudMode> {
  RB_COMPONENT(UI_Tips_Ctrl_Water)
};
class UI_Tips_Ctrl_Tessel final : public UI_Tips_CtrlT<TesselMode> {
  RB_COMPONENT(UI_Tips_Ctrl_Tessel)
};
