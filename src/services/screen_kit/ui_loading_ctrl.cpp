/*
 * Binds the loading bar, sets the screen's localised images and, in the timed variant, advances
 * the bar from frame time. Awake runs the base's set-up first, because that builds the index the
 * bar is looked up in.
 */
#include "services/screen_kit/ui_loading_ctrl.h"

#include "platform/core/time.h"
#include "platform/scene/registry.h"
#include "services/localization/localization_mgr.h"

template <class M>
void UI_Loading_CtrlT<M>::Awake() {
  UI_ctrlT<M>::Awake();
  SliderBar = this->template ViewComponent<rb::Image>("Slider/SliderBar");
}

// First runs inside the base's Awake, before SliderBar is bound, so it must not rely on that
// field.
template <class M>
void UI_Loading_CtrlT<M>::ResetText() {
  auto* localization = M::LocalizationManager::Instance();
  rb::GameObject* logo = this->View("Logo");
  logo->SetActive(false);
  if (auto* image = logo->GetComponent<rb::Image>()) {
    image->sprite = this->updateLanguage(localization->GetValueByKey("Loading/Logo"));
  }
  if (auto* label = this->View("Slider/Image")->template GetComponent<rb::Image>()) {
    label->sprite = this->updateLanguage(localization->GetValueByKey("Loading/Slider/Image"));
  }
}

template <class M>
void TimedLoading_CtrlT<M>::Update() {
  if (loadSchedule >= 1 || isOver) return;
  // At 0.5 per second the bar fills in two seconds. The last step can pass 1, hence the >= tests.
  loadSchedule += rb::Time::deltaTime() * 0.5f;
  if (this->SliderBar) this->SliderBar->setFillAmount(loadSchedule);
  if (loadSchedule >= 1) isOver = true;
}

template class UI_Loading_CtrlT<DidUdivMode>;
template class UI_Loading_CtrlT<VozedOvudMode>;
template class UI_Loading_CtrlT<TesselMode>;
// Tessel has no timed instantiation, as its bar is set from outside.
template class TimedLoading_CtrlT<DidUdivMode>;
template class TimedLoading_CtrlT<VozedOvudMode>;

RB_REGISTER_COMPONENT(UI_Loading_Ctrl);
RB_REGISTER_COMPONENT(UI_Loading_Ctrl_Water);
RB_REGISTER_COMPONENT(UI_Loading_Ctrl_Tessel);
