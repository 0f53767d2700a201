/*
 * Runs the pause screen for three modes: the shared class wires the two ways out, and PauseTraits
 * supplies the labels, widgets and content that differ. Awake binds once, while OnOpen refreshes
 * the content at each showing and then places the adverts. Continuing leaves the game frozen until
 * the HUD's opening sets the time scale and `isGame`. Going back to main opens no HUD, so that
 * path restores the time scale itself.
 */
#include "gameplay/hud/ui_pause_ctrl.h"

#include "base/my_gamemanager.h"
#include "gameplay/level_root/game_root_ctrl.h"
#include "gameplay/level_root/game_root_ctrl_water.h"
#include "gameplay/hud/hud_traits.h"
#include "platform/core/time.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "services/screen_kit/label_images.h"
#include "services/screen_kit/fit_to_width.h"
#include "services/screen_kit/oppo_panel_shift.h"
#include "services/screen_kit/screen_adverts.h"
#include "services/screen_kit/sound_switches.h"
#include "sdk/ad/nx_ad_manager.h"
#include "sdk/core/nx_constant.h"
#include "sdk/core/nx_utils.h"
#include "services/common/common.h"
#include "services/common/common_tessel.h"
#include "services/common/common_water.h"
#include "services/event/event_mgr.h"
#include "services/event/event_names.h"
#include "services/save/game_local_mgr.h"
#include "services/screens/screen_close.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/sound/sound_name.h"
#include "base/debugger.h"

template <class M>
void PauseTraits<M>::Labels(UI_Pause_CtrlT<M>& pause) {
  SetLabelImages<M>(pause, {{"Bg/Image", "Pause/Bg/Image"},
                            {"Bg/Btn_returnMain/Tips", "Pause/Btn_returnMain/Tips"},
                            {"Bg/Btn_continueGame/Tips", "Pause/Btn_continueGame/Tips"}});
}

// Only finds the widgets: the listener for continue is added by Awake, through kContinueButton, in
// each mode.
template <class M>
void PauseTraits<M>::Bind(UI_Pause_CtrlT<M>& pause) {
  pause.Icon = pause.template ViewComponent<rb::Image>("Bg/Icon");
  pause.Btn_continueGame = pause.template ViewComponent<rb::Button>(kContinueButton);
}

template <class M>
void PauseTraits<M>::Show(UI_Pause_CtrlT<M>& pause) {
  pause.ballConfig = LoadBallTable<M>();
  // The ball index is read at each opening, so the icon follows the ball selected at that moment.
  pause.Icon->sprite = pause.updateSprite(BallIconPath<M>(pause.ballConfig, M::SaveManager::Instance().ballIndex()));
}

// Members of a full specialisation are ordinary functions, hence no template line. There is no
// label for continue, which is the close button in this layout.
void PauseTraits<VozedOvudMode>::Labels(UI_Pause_CtrlT<VozedOvudMode>& pause) {
  SetLabelImages<VozedOvudMode>(pause, {{"Bg/title", "Pause/Bg/Image"},
                                        {"Bg/Btn_returnMain/Tips", "Pause/Btn_returnMain/Tips"},
                                        {"Bg/Music_Icon/Image", "Set/Text_Music"},
                                        {"Bg/Sound_Icon/Image", "Set/Text_Sound"},
                                        {"Bg/Haptic_Icon/Image", "Set/Text_Haptic"}});
}

void PauseTraits<VozedOvudMode>::Bind(UI_Pause_CtrlT<VozedOvudMode>& pause) {
  pause.Btn_continueGame = pause.template ViewComponent<rb::Button>(kContinueButton);
  pause.Btn_music = pause.template ViewComponent<rb::Button>("Bg/Btn_music");
  pause.Btn_sound = pause.template ViewComponent<rb::Button>("Bg/Btn_sound");
  pause.Btn_haptic = pause.template ViewComponent<rb::Button>("Bg/Btn_haptic");
  // Each listener holds a reference to the screen and passes its flag by reference, so Flip
  // changes the very copy that DrawSwitches shows. The listeners must not outlive the screen.
  pause.add_button_listener("Bg/Btn_music", [&pause] { pause.Flip(SoundSwitch::Music, pause.isMusic); });
  pause.add_button_listener("Bg/Btn_sound", [&pause] { pause.Flip(SoundSwitch::Sound, pause.isSound); });
  pause.add_button_listener("Bg/Btn_haptic", [&pause] { pause.Flip(SoundSwitch::Haptic, pause.isShake); });
  FitPanelToWidth(*pause.gameObject(), *pause.View("Bg"));
}

void PauseTraits<VozedOvudMode>::Show(UI_Pause_CtrlT<VozedOvudMode>& pause) {
  // The flags are copied afresh at each opening, so a change made elsewhere since the last one is
  // picked up before the switches are drawn.
  const auto& saves = VozedOvudMode::SaveManager::Instance();
  pause.isMusic = saves.isMusic();
  pause.isSound = saves.isSound();
  pause.isShake = saves.isShake();
  pause.DrawSwitches();
}

template <class M>
void UI_Pause_CtrlT<M>::ResetText() {
  PauseTraits<M>::Labels(*this);
}

template <class M>
void UI_Pause_CtrlT<M>::Awake() {
  UI_ctrlT<M>::Awake();
  PauseTraits<M>::Bind(*this);
  Btn_returnMain = this->template ViewComponent<rb::Button>("Bg/Btn_returnMain");
  this->add_button_listener("Bg/Btn_returnMain", [this] { On_Btn_returnMain(); });
  this->add_button_listener(PauseTraits<M>::kContinueButton, [this] { On_Btn_continueGame(); });
}

template <class M>
void UI_Pause_CtrlT<M>::OnOpen() {
  Debugger::Log("UI_Pause_Ctrl_Start");
  PauseTraits<M>::Show(*this);
  if (MyGamemanager::isOpenAd) {
    // The interstitial's location depends on the mode; the banner below uses Pause in all of them.
    ScreenAdverts<M>::Interstitial("isInterstitial_Pause", PauseTraits<M>::kInterstitialLocation);
    ScreenAdverts<M>::Banner(NxAdLocation::Pause);
    if (PauseTraits<M>::kShiftsOnOppo) ShiftPanelOnOppoChannel(*this->View("Bg"));
  }
}

template <class M>
void UI_Pause_CtrlT<M>::Flip(SoundSwitch which, bool& flag) {
  flag = !flag;
  // Applied before the click is played, so the click already falls under the new setting. With
  // sound on, for example, `flag` turns false and is applied, and only then is the click
  // requested.
  ApplySwitch<M>(which, flag);
  LogSoundChannels<M>("UI_Pause");
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  DrawSwitches();
}

// Called here from VozedOvud's Show and from Flip, whose listeners only VozedOvud binds. The other
// modes leave these three buttons unset.
template <class M>
void UI_Pause_CtrlT<M>::DrawSwitches() {
  DrawSwitch(*this, "Bg/Btn_music", isMusic);
  DrawSwitch(*this, "Bg/Btn_sound", isSound);
  DrawSwitch(*this, "Bg/Btn_haptic", isShake);
}

template <class M>
void UI_Pause_CtrlT<M>::On_Btn_continueGame() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  auto* screens = M::ScreenManager::Instance();
  // The time scale is still 0 and `isGame` false at this point; UI_Game's OnOpen changes both.
  screens->ShowUIView("UI_Game");
  CloseScreen(*this);
}

template <class M>
void UI_Pause_CtrlT<M>::On_Btn_returnMain() {
  auto& common = M::CommonState::Instance();
  common.skinTrialNum += 1;
  // Without this the main screen would stay frozen: its idle camera drift, for one, advances by
  // the frame's delta time.
  rb::Time::setTimeScale(1);
  common.isGame = false;
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  // Must come before the main screen is shown, or that would be closed along with the rest.
  CloseAllScreens<M>();
  M::ScreenManager::Instance()->ShowUIView("UI_Main");
  // The level root answers this event by reloading the level and resetting ball and camera. Where
  // the main screen reloads by itself, sending it too would load the level twice.
  if constexpr (!LevelsOf<M>::kMainScreenReloads) EventMgr::Instance()->Emit(M::EventNames::gameRestarte);
}

// These also instantiate the primary PauseTraits members used by the first two modes, so a new
// mode needs a line here.
template class UI_Pause_CtrlT<DidUdivMode>;
template class UI_Pause_CtrlT<TesselMode>;
template class UI_Pause_CtrlT<VozedOvudMode>;

RB_REGISTER_COMPONENT(UI_Pause_Ctrl);
RB_REGISTER_COMPONENT(UI_Pause_Ctrl_Tessel);
RB_REGISTER_COMPONENT(UI_Pause_Ctrl_Water);
