/*
 * Runs the coin grant screen for three modes, with AddCoinTraits and MetaScreenTraits supplying
 * the paths, texts and effects that differ. Awake binds the views, which OnOpen then fills from
 * the save. The video button leads through GrantByRewardedVideo to GrantCoins, which starts the
 * coin flight; a callback of the flight enters CreditCoins, where the saved balance changes. The
 * flight can outlast the screen, so its callbacks reach the screen through a Ref that they test
 * first.
 */
#include "screens/coins/ui_add_coin_ctrl.h"

#include <string>

#include "base/my_gamemanager.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "screens/coins/add_coin_traits.h"
#include "services/screen_kit/coin_count_up.h"
#include "services/screen_kit/label_images.h"
#include "services/screen_kit/oppo_panel_shift.h"
#include "services/screen_kit/rewarded_video.h"
#include "services/screen_kit/screen_adverts.h"
#include "services/screen_kit/ui_coin_tween_ctrl.h"
#include "screens/meta_screen_traits.h"
#include "services/event/event_mgr.h"
#include "services/event/event_names.h"
#include "services/save/game_local_mgr.h"
#include "services/screens/screen_close.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/sound/sound_name.h"
#include "base/debugger.h"
#include "services/save/saturating.h"

namespace {

// Banner position of the coin grant (outside NxAdLocation's named set).
constexpr int kBannerLocation = 8;
constexpr float kGrowFromScale = 0.2f;
constexpr float kGrowSeconds = 0.2f;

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
void UI_AddCoin_CtrlT<M>::OnOpen() {
  using Traits = MetaScreenTraits<M>;
  if (const char* line = Traits::kCoinGrantOpenLog) Debugger::Log(line);
  CoinNum->text = std::to_string(M::SaveManager::Instance().Coin());
  addCoinNum = kCoinsPerVideo;
  getNum->text = AddCoinTraits<M>::AmountText(addCoinNum);
  if (MyGamemanager::isOpenAd) {
    ScreenAdverts<M>::Interstitial("isInterstitial_GoldCoins", Traits::kCoinGrantInterstitial);
    ScreenAdverts<M>::Banner(kBannerLocation);
  }
  rb::GameObject& panel = *this->View("Bg");
  if (AddCoinTraits<M>::kShiftsOnOppo) ShiftPanelOnOppoChannel(panel);
  if (Traits::kCoinGrantGrowsIn) {
    // The tween is given only its end scale, so the panel is first set to a fifth of its size and
    // then grows to full size in 0.2 s.
    panel.transform().setLocalScale(rb::Vec3(kGrowFromScale));
    rb::tween::Scale(panel.transform(), 1.0f, kGrowSeconds);
  }
}

template <class M>
void UI_AddCoin_CtrlT<M>::OnDestroy() {
  // The event manager may be gone before the screen is, and Closed may emit through it.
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
  // The amount is copied when the flight starts, since addCoinNum cannot be read once the screen
  // is gone.
  StartCoinFlight<M>(
      rb::Vec2(0), ScreenPoint(*icon), [screen, amount = addCoinNum] { CreditCoins(screen, amount); },
      [screen] {
        if (screen) CoinCountUp(*screen->CoinNum, screen->timeNum, screen->addCoinNum, M::SaveManager::Instance().Coin());
      });
}

// Static, because it must also work without a screen: the balance is changed and saved first, and
// only the label needs a live Ref. A balance of 1200 becomes 1700; near the top of the integer
// range the sum stops at the limit instead of wrapping.
template <class M>
void UI_AddCoin_CtrlT<M>::CreditCoins(const rb::Ref<UI_AddCoin_CtrlT>& screen, int amount) {
  rb::tween::KillAll();
  auto& saves = M::SaveManager::Instance();
  saves.setCoin(SaturatingAdd(saves.Coin(), amount));
  saves.SaveToLocal();
  if (screen) {
    screen->timeNum = 0;
    screen->CoinNum->text = std::to_string(saves.Coin());
  }
  // Closed (gone, or hidden where screens are kept): the screen beneath redrew its
  // coins when this one closed; they changed since.
  if (!screen || !screen->gameObject()->activeInHierarchy()) {
    // While the screen is open no event is needed here, because On_Btn_close sends the same one.
    EventMgr::Instance()->Emit(M::EventNames::updateProperty);
  }
}

template <class M>
void UI_AddCoin_CtrlT<M>::On_Btn_close() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  CloseScreen(*this);
  // This touches no member, so it does not depend on the screen outliving CloseScreen.
  EventMgr::Instance()->Emit(M::EventNames::updateProperty);
}

// The member templates are defined in this source file, so other translation units can link only
// the modes instantiated here. A new mode needs a line here as well as its registration.
template class UI_AddCoin_CtrlT<DidUdivMode>;
template class UI_AddCoin_CtrlT<TesselMode>;
template class UI_AddCoin_CtrlT<VozedOvudMode>;

RB_REGISTER_COMPONENT(UI_AddCoin_Ctrl);
RB_REGISTER_COMPONENT(UI_AddCoin_Ctrl_Tessel);
RB_REGISTER_COMPONENT(UI_AddCoin_Ctrl_Water);
