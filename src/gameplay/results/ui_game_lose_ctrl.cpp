/*
 * Runs the lose screen for three modes from one template, while LoseTraits supplies what differs:
 * the label images, the start log, the revive's ball count and an extra opening step. Awake binds
 * the two buttons, and OnOpen logs, lets the traits fill the panel and reports the loss. Both ways
 * out work on shared state, the save record or the mode's common state, before they close
 * anything, and only then send an event or show the next screen.
 */
#include "gameplay/results/ui_game_lose_ctrl.h"

#include "base/my_gamemanager.h"
#include "gameplay/level_root/game_root_ctrl.h"
#include "gameplay/level_root/game_root_ctrl_water.h"
#include "gameplay/results/results_traits.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/screen_kit/fit_to_width.h"
#include "services/screen_kit/label_images.h"
#include "services/screen_kit/rewarded_video.h"
#include "services/screen_kit/screen_adverts.h"
#include "sdk/ad/nx_ad_manager.h"
#include "sdk/analytics/nx_game_analytics.h"
#include "sdk/core/nx_constant.h"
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
void LoseTraits<M>::Labels(UI_GameLose_CtrlT<M>& lose) {
  SetLabelImages<M>(lose, {{"Root_Tips/Image", "GameLose/Root_Tips/Image"},
                           {"Image", "GameLose/Image"},
                           {"Btn_VideoGet/Image", "GameLose/Btn_VideoGet/Image"},
                           {"Btn_Close/Image", "GameLose/Btn_Close/Image"}});
}

// The members of a full specialization are defined without "template <>" and are ordinary
// functions, so they belong in one source file and not in the header.
void LoseTraits<VozedOvudMode>::Labels(UI_GameLose_CtrlT<VozedOvudMode>& lose) {
  // The image key is the same as in the other modes although the node is "title"; no entry is made
  // for a plain "Image" node.
  SetLabelImages<VozedOvudMode>(lose, {{"Root_Tips/title", "GameLose/Root_Tips/Image"},
                                       {"Btn_VideoGet/Image", "GameLose/Btn_VideoGet/Image"},
                                       {"Btn_Close/Image", "GameLose/Btn_Close/Image"}});
}

void LoseTraits<VozedOvudMode>::Opened(UI_GameLose_CtrlT<VozedOvudMode>& lose) {
  using M = VozedOvudMode;
  // For display only: neither button's handler credits this number.
  lose.getCoinNum = UI_GameLose_CtrlT<M>::kLevelCoins;
  lose.Text_getCoin = lose.template ViewComponent<rb::Text>("Root_Tips/Text_getCoin");
  lose.Text_getCoin->text = "x" + std::to_string(lose.getCoinNum);
  M::SoundManager::Instance()->play_sound(M::SoundNames::gameLose, false);
  FitPanelToWidth(*lose.gameObject(), *lose.View("Root_Tips"));
}

template <class M>
void UI_GameLose_CtrlT<M>::ResetText() {
  LoseTraits<M>::Labels(*this);
}

template <class M>
void UI_GameLose_CtrlT<M>::Awake() {
  UI_ctrlT<M>::Awake();
  Btn_VideoGet = this->template ViewComponent<rb::Button>("Btn_VideoGet");
  Btn_Close = this->template ViewComponent<rb::Button>("Btn_Close");
  this->add_button_listener("Btn_VideoGet", [this] { On_Btn_VideoGet(); });
  this->add_button_listener("Btn_Close", [this] { On_Btn_Close(); });
}

template <class M>
void UI_GameLose_CtrlT<M>::OnOpen() {
  Debugger::Log(LoseTraits<M>::kStartLog);
  LoseTraits<M>::Opened(*this);
  // With adverts off, neither the loss report nor the banner is sent.
  if (MyGamemanager::isOpenAd) {
    NxGameAnalytics::GameFail(M::SaveManager::Instance().OutLevel());
    ScreenAdverts<M>::Banner(NxAdLocation::Over);
  }
}

template <class M>
void UI_GameLose_CtrlT<M>::On_Btn_VideoGet() {
  GrantByRewardedVideo(*this, [this] { Revive(); });
}

template <class M>
void UI_GameLose_CtrlT<M>::Revive() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  auto& saves = M::SaveManager::Instance();
  // The refill is stored and saved before "ballDie" goes out, so a handler that reads the spare
  // balls finds the new count, 5 or 6.
  saves.setBallNum(kReviveBalls);
  saves.SaveToLocal();
  // The screen may be gone after this call, so what follows uses no member of it.
  CloseScreen(*this);
  EventMgr::Instance()->Emit(M::EventNames::ballDie);
}

template <class M>
void UI_GameLose_CtrlT<M>::On_Btn_Close() {
  // Giving up counts here just as a finished win does in the win screen's FinishFlight; a revive
  // leaves the count alone.
  M::CommonState::Instance().skinTrialNum += 1;
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  CloseAllScreens<M>();
  M::ScreenManager::Instance()->ShowUIView("UI_Main");
  // Dropped at compile time for modes whose main screen reloads the level, where the event would
  // ask for a second reload.
  if constexpr (!LevelsOf<M>::kMainScreenReloads) EventMgr::Instance()->Emit(M::EventNames::gameRestarte);
}

// The template bodies are visible only in this source file, so a new mode needs its own line here
// or its screen class will not link.
template class UI_GameLose_CtrlT<DidUdivMode>;
template class UI_GameLose_CtrlT<TesselMode>;
template class UI_GameLose_CtrlT<VozedOvudMode>;

RB_REGISTER_COMPONENT(UI_GameLose_Ctrl);
RB_REGISTER_COMPONENT(UI_GameLose_Ctrl_Tessel);
RB_REGISTER_COMPONENT(UI_GameLose_Ctrl_Water);
