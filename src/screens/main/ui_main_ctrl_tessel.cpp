#include "screens/main/ui_main_ctrl.h"

#include <string>

#include "base/my_gamemanager.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "sdk/ad/nx_ad_manager.h"
#include "sdk/ad/nx_ad_parame.h"
#include "sdk/core/nx_utils.h"
#include "services/common/common_tessel.h"
#include "services/event/event_mgr.h"
#include "services/event/event_names.h"
#include "services/save/game_local_mgr.h"
#include "services/screens/screen_close.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/sound/sound_name.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void UI_Main_Ctrl_Tessel::Awake() {
  UI_Main_CtrlT::Awake();
  Mask = ViewComponent<rb::Image>("Mask");
  Mask->gameObject()->SetActive(false);
  Btn_switchSky = ViewComponent<rb::Button>("Btn_switchSky");
  add_button_listener("Btn_switchSky", [this] { On_Btn_switchSky(); });
}

void UI_Main_Ctrl_Tessel::OnOpen() {
  ReadInputMode();
  CoinNum->text = std::to_string(GameLocalMgr_Tessel::Instance().Coin());
  auto& common = Common_Tessel::Instance();
  // Back from a run: the level is rebuilt behind the mask. The first show after
  // entering the mode, and a return from the shop, go on at once.
  if (common.isOneMain && !isComeFromShop) {
    FadeLevel();
    return;
  }
  isComeFromShop = false;
  common.isOneMain = true;
  ShowMenu();
}

void UI_Main_Ctrl_Tessel::FadeLevel() {
  rb::Ref<rb::Image> mask = Mask;
  auto fadeTo = [mask](float alpha) {
    return rb::tween::ToAlpha([mask] { return mask->color; }, [mask](rb::Color c) { mask->color = c; }, alpha,
                              kFadeSeconds);
  };
  mask->gameObject()->SetActive(true);
  fade_.Kill();
  fade_ = rb::tween::NewSequence();
  fade_.Append(fadeTo(1))
      .AppendCallback([] { EventMgr::Instance()->Emit(EventName_Tessel::gameRestarte); })
      .Append(fadeTo(0))
      .AppendCallback([this] {
        Mask->gameObject()->SetActive(false);
        ShowMenu();
      })
      .SetTarget(*gameObject());
}

void UI_Main_Ctrl_Tessel::ShowMenu() {
  BuildAttentionSequence();
  Refresh();
  // The trial takes this screen's place: its adverts stay off.
  if (OpenSkinTrial()) return;
  ShowAdverts();
}

void UI_Main_Ctrl_Tessel::ShowAdverts() {
  if (!MyGamemanager::isOpenAd) return;
  rb::GameObject* screen = gameObject();
  NxUtils::showMoreGamesWidget(NxAdParame(screen, 0, 900, -1, -1, 0.8f));
  NxAdManager::showNativeIconAd(NxAdParame(screen, 0, 650, -1, -1));
  NxUtils::showPrivacyWidget(NxAdParame(screen, -1, -1, 0, 400));
  ShowBanner();
  ShowCustomAdverts();
}

void UI_Main_Ctrl_Tessel::OnHide() {
  // Nothing of this show goes on while hidden: the next show starts its own.
  fade_.Kill();
  _sequence.Kill();
  Mask->gameObject()->SetActive(false);
  trialDue_ = false;
  if (!MyGamemanager::isOpenAd) return;
  HideCustomAdverts();
  NxUtils::hideMoreGamesWidget();
  NxAdManager::hideNativeIcon();
  NxUtils::hidePrivacyWidget();
}

void UI_Main_Ctrl_Tessel::OfferSkinTrial() { trialDue_ = true; }

void UI_Main_Ctrl_Tessel::Update() {
  if (trialDue_) {
    // Every screen goes, this one too; closing the trial shows it again.
    trialDue_ = false;
    CloseAllScreens<TesselMode>();
    UIMgr_Tessel::Instance()->ShowUIView("UI_SkinTrial");
    return;
  }
  UI_Main_CtrlT::Update();
}

void UI_Main_Ctrl_Tessel::On_Btn_switchSky() {
  SoundMgr_Tessel::Instance()->play_sound(SoundName_Tessel::uiClick, false);
  auto& saves = GameLocalMgr_Tessel::Instance();
  // Owned or not: the switch shows every sky, and wraps after the last.
  const int last = static_cast<int>(Common_Tessel::Instance().skyConfig.size()) - 1;
  saves.setSkyboxIndex(saves.skyboxIndex() >= last ? 0 : saves.skyboxIndex() + 1);
  saves.SaveToLocal();
  EventMgr::Instance()->Emit(EventName_Tessel::updateSkyBox);
}

RB_REGISTER_COMPONENT(UI_Main_Ctrl_Tessel);
