#include "gameplay/hud/ui_pause_ctrl.h"

#include "base/my_gamemanager.h"
#include "gameplay/level_root/game_root_ctrl.h"
#include "platform/core/time.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "services/screen_kit/label_images.h"
#include "services/screen_kit/oppo_panel_shift.h"
#include "sdk/ad/nx_ad_manager.h"
#include "sdk/core/nx_constant.h"
#include "sdk/core/nx_utils.h"
#include "services/common/common.h"
#include "services/common/common_tessel.h"
#include "services/event/event_mgr.h"
#include "services/event/event_names.h"
#include "services/save/game_local_mgr.h"
#include "services/screens/screen_close.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/sound/sound_name.h"
#include "base/debugger.h"

template <class M>
void UI_Pause_CtrlT<M>::ResetText() {
  SetLabelImages<M>(*this, {{"Bg/Image", "Pause/Bg/Image"},
                            {"Bg/Btn_returnMain/Tips", "Pause/Btn_returnMain/Tips"},
                            {"Bg/Btn_continueGame/Tips", "Pause/Btn_continueGame/Tips"}});
}

template <class M>
void UI_Pause_CtrlT<M>::Awake() {
  UI_ctrlT<M>::Awake();
  Icon = this->template ViewComponent<rb::Image>("Bg/Icon");
  Btn_returnMain = this->template ViewComponent<rb::Button>("Bg/Btn_returnMain");
  Btn_continueGame = this->template ViewComponent<rb::Button>("Bg/Btn_continueGame");
  this->add_button_listener("Bg/Btn_returnMain", [this] { On_Btn_returnMain(); });
  this->add_button_listener("Bg/Btn_continueGame", [this] { On_Btn_continueGame(); });
}

template <class M>
void UI_Pause_CtrlT<M>::OnOpen() {
  Debugger::Log("UI_Pause_Ctrl_Start");
  ballConfig = LoadBallTable<M>();
  Icon->sprite = this->updateSprite(BallIconPath<M>(ballConfig, M::SaveManager::Instance().ballIndex()));
  if (MyGamemanager::isOpenAd) {
    if (NxUtils::getConfigBooleanValue("isInterstitial_Pause", false)) {
      NxAdManager::showIntersititialAd(NxAdLocation::Pause);
    }
    NxAdManager::hideBannerAd();
    NxAdManager::showBannerAd(NxAdLocation::Pause);
    ShiftPanelOnOppoChannel(*this->View("Bg"));
  }
}

template <class M>
void UI_Pause_CtrlT<M>::On_Btn_continueGame() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  auto* screens = M::ScreenManager::Instance();
  screens->ShowUIView("UI_Game");
  CloseScreen(*this);
}

template <class M>
void UI_Pause_CtrlT<M>::On_Btn_returnMain() {
  auto& common = M::CommonState::Instance();
  common.skinTrialNum += 1;
  rb::Time::setTimeScale(1);
  common.isGame = false;
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  CloseAllScreens<M>();
  M::ScreenManager::Instance()->ShowUIView("UI_Main");
  if constexpr (!LevelsOf<M>::kMainScreenReloads) EventMgr::Instance()->Emit(M::EventNames::gameRestarte);
}

template class UI_Pause_CtrlT<DidUdivMode>;
template class UI_Pause_CtrlT<TesselMode>;

RB_REGISTER_COMPONENT(UI_Pause_Ctrl);
RB_REGISTER_COMPONENT(UI_Pause_Ctrl_Tessel);
