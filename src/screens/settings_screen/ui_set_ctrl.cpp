#include "screens/settings_screen/ui_set_ctrl.h"

#include <string>

#include "base/my_gamemanager.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/screen_kit/label_images.h"
#include "services/screen_kit/oppo_panel_shift.h"
#include "screens/meta_screen_traits.h"
#include "sdk/ad/nx_ad_manager.h"
#include "sdk/core/nx_utils.h"
#include "services/event/event_mgr.h"
#include "services/event/event_names.h"
#include "services/save/game_local_mgr.h"
#include "services/screens/screen_close.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/sound/sound_name.h"
#include "base/debugger.h"

namespace {

// Banner position of the settings screen.
constexpr int kBannerLocation = 7;
constexpr float kKnobX = 70;

const char* Heard(const rb::AudioSource* channel) { return channel && !channel->mute() ? "on" : "muted"; }

}  // namespace

template <class M>
void UI_Set_CtrlT<M>::ResetText() {
  SetLabelImages<M>(*this, {{"Image_Bg/SettingTips", "Set/SettingTips"},
                            {"Image_Bg/Text_Music", "Set/Text_Music"},
                            {"Image_Bg/Text_Sound", "Set/Text_Sound"},
                            {"Image_Bg/Text_Haptic", "Set/Text_Haptic"}});
}

template <class M>
void UI_Set_CtrlT<M>::Awake() {
  UI_ctrlT<M>::Awake();
  Btn_music = this->template ViewComponent<rb::Button>("Image_Bg/Btn_music");
  Btn_sound = this->template ViewComponent<rb::Button>("Image_Bg/Btn_sound");
  Btn_haptic = this->template ViewComponent<rb::Button>("Image_Bg/Btn_haptic");
  Btn_close = this->template ViewComponent<rb::Button>("Image_Bg/Btn_close");
  this->add_button_listener("Image_Bg/Btn_music", [this] { On_Btn_music(); });
  this->add_button_listener("Image_Bg/Btn_sound", [this] { On_Btn_sound(); });
  this->add_button_listener("Image_Bg/Btn_haptic", [this] { On_Btn_haptic(); });
  this->add_button_listener("Image_Bg/Btn_close", [this] { On_Btn_close(); });
}

template <class M>
void UI_Set_CtrlT<M>::OnOpen() {
  if (MetaScreenTraits<M>::kLogsOpening) Debugger::Log("UI_Set_Ctrl_Start_1");
  updateProperty();
  showAD();
}

template <class M>
void UI_Set_CtrlT<M>::OnDestroy() {
  if (EventMgr::HasInstance()) EventMgr::Instance()->Emit(M::EventNames::updateBanner);
}

template <class M>
void UI_Set_CtrlT<M>::updateProperty() {
  auto& saves = M::SaveManager::Instance();
  isMusic = saves.isMusic();
  isSound = saves.isSound();
  isShake = saves.isShake();
  updateBtnState("Image_Bg/Btn_music", isMusic);
  updateBtnState("Image_Bg/Btn_sound", isSound);
  updateBtnState("Image_Bg/Btn_haptic", isShake);
  saves.SaveToLocal();
}

template <class M>
void UI_Set_CtrlT<M>::updateBtnState(const std::string& button, bool on) {
  rb::Transform* knob = &this->View(button + "/state")->transform();
  if (auto* image = knob->gameObject()->template GetComponent<rb::Image>()) {
    image->sprite = this->updateSprite(std::string(M::kImageFolder) + (on ? "UI_Set/SwitchOn" : "UI_Set/SwitchOff"));
  }
  knob->setLocalPosition(rb::Vec3(on ? kKnobX : -kKnobX, 0, knob->localPosition().z));
}

template <class M>
void UI_Set_CtrlT<M>::showAD() {
  if (!MyGamemanager::isOpenAd) return;
  if (NxUtils::getConfigBooleanValue("isInterstitial_Set", false)) {
    NxAdManager::showIntersititialAd(MetaScreenTraits<M>::kSettingsInterstitial);
  }
  NxAdManager::hideBannerAd();
  NxAdManager::showBannerAd(kBannerLocation);
  ShiftPanelOnOppoChannel(*this->View("Image_Bg"));
}

template <class M>
void UI_Set_CtrlT<M>::LogChannels() const {
  const auto* sound = M::SoundManager::Instance();
  Debugger::Log(std::string("UI_Set: music ") + Heard(sound->musicChannel()) + ", sound " + Heard(sound->soundChannel(0)));
}

template <class M>
void UI_Set_CtrlT<M>::On_Btn_music() {
  isMusic = !isMusic;
  M::SoundManager::Instance()->set_music_mute(isMusic);
  M::SaveManager::Instance().setIsMusic(isMusic);
  LogChannels();
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  updateProperty();
}

template <class M>
void UI_Set_CtrlT<M>::On_Btn_sound() {
  isSound = !isSound;
  M::SoundManager::Instance()->set_sound_mute(isSound);
  M::SaveManager::Instance().setIsSound(isSound);
  LogChannels();
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  updateProperty();
}

template <class M>
void UI_Set_CtrlT<M>::On_Btn_haptic() {
  isShake = !isShake;
  M::SaveManager::Instance().setIsShake(isShake);
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  updateProperty();
}

template <class M>
void UI_Set_CtrlT<M>::On_Btn_close() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  CloseScreen(*this);
}

template class UI_Set_CtrlT<DidUdivMode>;
template class UI_Set_CtrlT<TesselMode>;

RB_REGISTER_COMPONENT(UI_Set_Ctrl);
RB_REGISTER_COMPONENT(UI_Set_Ctrl_Tessel);
