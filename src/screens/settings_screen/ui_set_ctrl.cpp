/*
 * Runs the settings screen, whose three switches mirror flags kept in the save record. A tap flips
 * the cached flag, hands the new value to ApplySwitch and ends in updateProperty, which reads the
 * flags back from the record and redraws them, so the picture follows the record and not the tap.
 * Awake must have bound the buttons before that. What differs by mode comes from SetTraits and
 * MetaScreenTraits, as constants or small static functions.
 */
#include "screens/settings_screen/ui_set_ctrl.h"

#include <string>

#include "base/my_gamemanager.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/settings_screen/set_traits.h"
#include "services/screen_kit/label_images.h"
#include "services/screen_kit/oppo_panel_shift.h"
#include "services/screen_kit/screen_adverts.h"
#include "services/screen_kit/sound_switches.h"
#include "screens/meta_screen_traits.h"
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

}  // namespace

template <class M>
void UI_Set_CtrlT<M>::ResetText() {
  SetTraits<M>::Labels(*this);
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
  // A mode whose kSettingsOpenLog is null logs nothing here.
  if (const char* line = MetaScreenTraits<M>::kSettingsOpenLog) Debugger::Log(line);
  updateProperty();
  showAD();
  // Called outside showAD, which returns early when adverts are off: VozedOvud's panel has to be
  // fitted to the width in that case too.
  SetTraits<M>::AfterAdverts(*this);
}

template <class M>
void UI_Set_CtrlT<M>::OnDestroy() {
  // The check avoids asking for an event manager that is already gone when the screen is
  // destroyed.
  if (EventMgr::HasInstance()) SetTraits<M>::Closed();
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
  // This runs at opening as well as after a tap, so a mode with the constant false writes nothing
  // just because the screen was opened.
  if (SetTraits<M>::kSavesOnRefresh) saves.SaveToLocal();
}

template <class M>
void UI_Set_CtrlT<M>::updateBtnState(const std::string& button, bool on) {
  DrawSwitch(*this, button, on);
}

template <class M>
void UI_Set_CtrlT<M>::showAD() {
  if (!MyGamemanager::isOpenAd) return;
  ScreenAdverts<M>::Interstitial("isInterstitial_Set", MetaScreenTraits<M>::kSettingsInterstitial);
  ScreenAdverts<M>::Banner(kBannerLocation);
  // Reached only with adverts on, so without them the panel keeps its place from the layout.
  if (SetTraits<M>::kShiftsOnOppo) ShiftPanelOnOppoChannel(*this->View("Image_Bg"));
}

template <class M>
void UI_Set_CtrlT<M>::On_Btn_music() {
  isMusic = !isMusic;
  ApplySwitch<M>(SoundSwitch::Music, isMusic);
  LogSoundChannels<M>("UI_Set");
  // Played after ApplySwitch, so the click is requested under the new setting.
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  updateProperty();
}

template <class M>
void UI_Set_CtrlT<M>::On_Btn_sound() {
  isSound = !isSound;
  ApplySwitch<M>(SoundSwitch::Sound, isSound);
  LogSoundChannels<M>("UI_Set");
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  updateProperty();
}

template <class M>
void UI_Set_CtrlT<M>::On_Btn_haptic() {
  isShake = !isShake;
  ApplySwitch<M>(SoundSwitch::Haptic, isShake);
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  updateProperty();
}

template <class M>
void UI_Set_CtrlT<M>::On_Btn_close() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  CloseScreen(*this);
}

// The member bodies live in this .cpp, so a further mode needs its own line here or its screen
// will not link.
template class UI_Set_CtrlT<DidUdivMode>;
template class UI_Set_CtrlT<TesselMode>;
template class UI_Set_CtrlT<VozedOvudMode>;

RB_REGISTER_COMPONENT(UI_Set_Ctrl);
RB_REGISTER_COMPONENT(UI_Set_Ctrl_Tessel);
RB_REGISTER_COMPONENT(UI_Set_Ctrl_Water);
