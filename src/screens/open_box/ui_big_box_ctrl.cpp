/*
 * Drives a chest whose percentage is animated by one sequence of tweens. Start shows the saved
 * value and queues the first gain, and each press of the video button queues another. The tween's
 * setter both draws the progress and watches for 100, where Open takes over: it hides the buttons,
 * shakes the chest and launches the coin flight. The end of that flight runs the same handler as
 * the close button, which leads back to the main screen.
 */
#include "screens/open_box/ui_big_box_ctrl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/time.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/button.h"
#include "services/screen_kit/ui_coin_tween_ctrl.h"
#include "services/save/game_local_mgr.h"
#include "services/screens/screen_close.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/sound/sound_name.h"

namespace {

constexpr float kFillSeconds = 0.5f;
// One full turn of the glow takes 12 seconds.
constexpr float kLightDegreesPerSecond = 30;
constexpr float kShakeSeconds = 2;
const rb::Vec3 kShakeStrength(10, 10, 0);
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 180;

}  // namespace

template <class M>
void UI_BigBox_CtrlT<M>::Awake() {
  UI_ctrlT<M>::Awake();
  Root_Key = &this->View("Root_Key")->transform();
  CoinNum = this->template ViewComponent<rb::Text>("Root_Coin/CoinNum");
  Light = &this->View("Light")->transform();
  BoxRoot = &this->View("BoxRoot")->transform();
  MaskRoot = this->template ViewComponent<rb::Image>("BoxRoot/MaskRoot");
  Text_Value = this->template ViewComponent<rb::Text>("BoxRoot/Text_Value");
  Root_GetAward = &this->View("Root_GetAward")->transform();
  icon = &this->View("Root_Coin/icon")->transform();
  Btn_VideoGet = this->template ViewComponent<rb::Button>("Btn_VideoGet");
  Btn_Close = this->template ViewComponent<rb::Button>("Btn_Close");
  this->add_button_listener("Btn_VideoGet", [this] { On_Btn_VideoGet(); });
  this->add_button_listener("Btn_Close", [this] { On_Btn_Close(); });
}

template <class M>
void UI_BigBox_CtrlT<M>::Start() {
  // The bar is drawn at the saved value before any tween runs, and the award stays hidden until
  // Open shows it.
  Refresh();
  OldValue = M::SaveManager::Instance().BigBoxValue();
  ShowValue(static_cast<float>(OldValue));
  Root_GetAward->gameObject()->SetActive(false);
  mScoreSequence = rb::tween::NewSequence();
  mScoreSequence.SetAutoKill(false).SetTarget(*this->gameObject());
  Add(kStartGain);
}

template <class M>
void UI_BigBox_CtrlT<M>::Update() {
  Light->Rotate(rb::Vec3(0, 0, kLightDegreesPerSecond * rb::Time::deltaTime()));
}

// With no key saved the icons are left untouched. Otherwise the count is capped at the three
// icons, so 5 keys light all three and 2 keys light the first two.
template <class M>
void UI_BigBox_CtrlT<M>::Refresh() {
  const auto& saves = M::SaveManager::Instance();
  if (saves.Key() > 0) {
    const std::string on = this->updateSprite(std::string(M::kImageFolder) + "Public/icon_key_on");
    const std::string off = this->updateSprite(std::string(M::kImageFolder) + "Public/icon_key_off");
    const int lit = std::min(saves.Key(), kKeyIcons);
    for (int i = 0; i < kKeyIcons; ++i) {
      this->template ChildViewComponent<rb::Image>("Root_Key", i)->sprite = i < lit ? on : off;
    }
  }
  CoinNum->text = std::to_string(M::SaveManager::Instance().Coin());
}

template <class M>
void UI_BigBox_CtrlT<M>::Add(int n) {
  // The cap makes the last tween end on exactly 100, the value its setter waits for: 70 + 50 gives
  // 100, not 120.
  newValue = std::min(newValue + n, kFull);
  // The start is copied into the lambda because OldValue is overwritten below, before the tween
  // reads it.
  const float from = static_cast<float>(OldValue);
  mScoreSequence.Append(rb::tween::To([from] { return from; },
                                      [this](float v) {
                                        ShowValue(v);
                                        if (v >= kFull) Open();
                                      },
                                      static_cast<float>(newValue), kFillSeconds));
  OldValue = newValue;
}

template <class M>
void UI_BigBox_CtrlT<M>::ShowValue(float value) {
  // Rounding down keeps "100%" for a chest that is really full: 99.9 shows as 99%. The fill amount
  // runs from 0 to 1, so 45.5 fills 0.455.
  Text_Value->text = std::to_string(static_cast<int>(std::floor(value))) + "%";
  MaskRoot->setFillAmount(value * 0.01f);
}

template <class M>
void UI_BigBox_CtrlT<M>::Open() {
  // Every step at 100 % reports full; the chest opens on the first.
  if (opened_) return;
  opened_ = true;
  // With both buttons gone, no further gain or early close can come in during the shake and the
  // flight.
  Btn_VideoGet->gameObject()->SetActive(false);
  Btn_Close->gameObject()->SetActive(false);
  Text_Value->gameObject()->SetActive(false);
  rb::tween::ShakePosition(*BoxRoot, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, true)
      .OnComplete([this] {
        BoxRoot->gameObject()->SetActive(false);
        Root_GetAward->gameObject()->SetActive(true);
        StartCoinFlight<M>(
            rb::Vec2(Root_GetAward->localPosition()), ScreenPoint(*icon), [this] { On_Btn_Close(); }, nullptr);
      });
}

template <class M>
void UI_BigBox_CtrlT<M>::On_Btn_VideoGet() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  Add(kVideoGain);
}

template <class M>
void UI_BigBox_CtrlT<M>::On_Btn_Close() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  // Closing comes first, as it would take the main screen down too if that were already shown.
  CloseAllScreens<M>();
  M::ScreenManager::Instance()->ShowUIView("UI_Main");
}

template class UI_BigBox_CtrlT<DidUdivMode>;

RB_REGISTER_COMPONENT(UI_BigBox_Ctrl);
