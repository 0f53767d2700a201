// The loading screen ("UI_Loading") shown while a mode's preload procedure runs. Its
// bar is the image "Slider/SliderBar" (fill amount). DidUdiv and VozedOvud fill it on
// time alone, by half the frame time per frame, and raise `isOver` when it is full;
// Tessel's preload procedure drives it through updateSlider.
#pragma once

#include "platform/ui/image.h"
#include "services/screens/ui_ctrl.h"

template <class M>
class UI_Loading_CtrlT : public UI_ctrlT<M> {
 public:
  rb::Ref<rb::Image> SliderBar;

  // The logo is hidden (its sprite is still set); the bar's label gets its sprite.
  void ResetText() override;

 protected:
  void Awake() override;
};

// The time-driven bar of DidUdiv and VozedOvud.
template <class M>
class TimedLoading_CtrlT : public UI_Loading_CtrlT<M> {
 public:
  float loadSchedule = 0;
  bool isOver = false;

 protected:
  void Update() override;
};

class UI_Loading_Ctrl final : public TimedLoading_CtrlT<DidUdivMode> {
  RB_COMPONENT(UI_Loading_Ctrl)
};
class UI_Loading_Ctrl_Water final : public TimedLoading_CtrlT<VozedOvudMode> {
  RB_COMPONENT(UI_Loading_Ctrl_Water)
};
class UI_Loading_Ctrl_Tessel final : public UI_Loading_CtrlT<TesselMode> {
  RB_COMPONENT(UI_Loading_Ctrl_Tessel)

 public:
  // The bar's fill amount, 0 to 1.
  void updateSlider(float num) {
    if (SliderBar) SliderBar->setFillAmount(num);
  }
};
