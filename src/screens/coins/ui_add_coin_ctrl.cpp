#include "screens/coins/ui_add_coin_ctrl.h"

#include <string>

#include "base/my_gamemanager.h"
#include "platform/scene/registry.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "screens/coins/add_coin_traits.h"
#include "services/screen_kit/coin_count_up.h"
#include "services/screen_kit/label_images.h"
#include "services/screen_kit/oppo_panel_shift.h"
#include "services/screen_kit/rewarded_video.h"
#include "services/screen_kit/screen_adverts.h"
#include "services/screen_kit/ui_coin_tween_ctrl.h"
#include "sdk/ad/nx_ad_manager.h"
#include "sdk/core/nx_utils.h"
#include "services/event/event_mgr.h"
#include "services/event/event_names.h"
#include "services/save/game_local_mgr.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/sound/sound_name.h"
#include "base/debugger.h"
#include "services/save/saturating.h"

namespace {

// Advert positions of the coin grant (outside NxAdLocation's named set).
constexpr int kInterstitialLocation = 7;
constexpr int kBannerLocation = 8;

}  // namespace

template <class M>
void UI_AddCoin_CtrlT<M>::ResetText() {
  AddCoinTraits<M>::Labels(*this);
}

template <class M>
void UI_AddCoin_CtrlT<M>::Awake() {
  UI_ctrlT<M>::Awake();
  CoinNum = this->template ViewComponent<rb::Text>("Root_Coin/CoinNum");
  icon = &this->View(AddCoinTraits<M>::kFlightTo)->transform();
  getNum = this->template ViewComponent<rb::Text>(AddCoinTraits<M>::kAmountText);
  Btn_videoGet = this->template ViewComponent<rb::Button>("Bg/Btn_videoGet");
  Btn_close = this->template ViewComponent<rb::Button>("Bg/Btn_close");
  this->add_button_listener("Bg/Btn_videoGet", [this] { On_Btn_videoGet(); });
  this->add_button_listener("Bg/Btn_close", [this] { On_Btn_close(); });
  AddCoinTraits<M>::Created(*this);
}

template <class M>
void UI_AddCoin_CtrlT<M>::Start() {
  Debugger::Log(AddCoinTraits<M>::kStartLog);
  CoinNum->text = std::to_string(M::SaveManager::Instance().Coin());
  addCoinNum = kCoinsPerVideo;
  getNum->text = AddCoinTraits<M>::AmountText(addCoinNum);
  if (MyGamemanager::isOpenAd) {
    ScreenAdverts<M>::Interstitial("isInterstitial_GoldCoins", kInterstitialLocation);
    ScreenAdverts<M>::Banner(kBannerLocation);
  }
  if (AddCoinTraits<M>::kShiftsOnOppo) ShiftPanelOnOppoChannel(*this->View("Bg"));
}

template <class M>
void UI_AddCoin_CtrlT<M>::OnDestroy() {
  if (EventMgr::HasInstance()) AddCoinTraits<M>::Closed();
}

template <class M>
void UI_AddCoin_CtrlT<M>::On_Btn_videoGet() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  GrantByRewardedVideo(*this, [this] { GrantCoins(); });
}

template <class M>
void UI_AddCoin_CtrlT<M>::GrantCoins() {
  // The close button stays usable while the coins fly: a closed screen no longer
  // counts up, but the coins of a watched video still arrive.
  rb::Ref<UI_AddCoin_CtrlT> screen(this);
  StartCoinFlight<M>(
      rb::Vec2(0), ScreenPoint(*icon), [screen, amount = addCoinNum] { CreditCoins(screen, amount); },
      [screen] {
        if (screen) CoinCountUp(*screen->CoinNum, screen->timeNum, screen->addCoinNum, M::SaveManager::Instance().Coin());
      });
}

template <class M>
void UI_AddCoin_CtrlT<M>::CreditCoins(const rb::Ref<UI_AddCoin_CtrlT>& screen, int amount) {
  rb::tween::KillAll();
  auto& saves = M::SaveManager::Instance();
  saves.setCoin(SaturatingAdd(saves.Coin(), amount));
  saves.SaveToLocal();
  if (!screen) {
    // The screen beneath redrew its coins when this one closed; they changed since.
    EventMgr::Instance()->Emit(M::EventNames::updateProperty);
    return;
  }
  screen->timeNum = 0;
  screen->CoinNum->text = std::to_string(saves.Coin());
}

template <class M>
void UI_AddCoin_CtrlT<M>::On_Btn_close() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  M::ScreenManager::Instance()->RemoveUIView(this->gameObject()->name());
  EventMgr::Instance()->Emit(M::EventNames::updateProperty);
}

template class UI_AddCoin_CtrlT<DidUdivMode>;
template class UI_AddCoin_CtrlT<VozedOvudMode>;

RB_REGISTER_COMPONENT(UI_AddCoin_Ctrl);
RB_REGISTER_COMPONENT(UI_AddCoin_Ctrl_Water);
