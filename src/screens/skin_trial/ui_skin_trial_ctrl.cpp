#include "screens/skin_trial/ui_skin_trial_ctrl.h"

#include <any>
#include <string>

#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "services/screen_kit/coin_count_up.h"
#include "services/screen_kit/label_images.h"
#include "services/screen_kit/rewarded_video.h"
#include "services/screen_kit/ui_coin_tween_ctrl.h"
#include "screens/meta_screen_traits.h"
#include "screens/skin_trial/trial_ball_draw.h"
#include "services/common/common.h"
#include "services/common/common_tessel.h"
#include "services/config/config_records.h"
#include "services/event/event_mgr.h"
#include "services/event/event_names.h"
#include "services/save/game_local_mgr.h"
#include "services/save/lock_flags.h"
#include "services/screens/screen_close.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/sound/sound_name.h"
#include "base/debugger.h"
#include "services/screen_kit/ui_tips_ctrl.h"
#include "services/save/saturating.h"

namespace {

constexpr float kBarSeconds = 0.5f;
// The icon rises this far and settles, then dips as far, each over kBobSeconds.
constexpr float kBobHeight = 30;
constexpr float kBobSeconds = 2;
// Applied once per Update, so the speed follows the frame rate: at 60 frames a second a full turn
// takes 6 seconds.
constexpr float kSpinDegreesPerFrame = 1;

// What follows the coins in the bar's text: "/800".
std::string OfPrice(int price) {
  std::string text = "/";
  text += std::to_string(price);
  return text;
}

}  // namespace

template <class M>
void UI_SkinTrial_CtrlT<M>::ResetText() {
  SetLabelImages<M>(*this, {{"Title", "SkinTrial/Title"},
                            {"Btn_purchaseSkin/Image", "SkinTrial/Btn_purchaseSkin"},
                            {"Btn_skinTrial/Image", "SkinTrial/Btn_skinTrial"}});
}

template <class M>
void UI_SkinTrial_CtrlT<M>::Awake() {
  UI_ctrlT<M>::Awake();
  Light = &this->View("SkinBg/Light")->transform();
  BallIcon = this->template ViewComponent<rb::Image>("SkinBg/BallIcon");
  Slider_progress = this->template ViewComponent<rb::Slider>("Slider_progress");
  TextBar = this->template ViewComponent<rb::Text>("Slider_progress/TextBar");
  EndIcon = &this->View("Slider_progress/EndIcon")->transform();
  Btn_close = this->template ViewComponent<rb::Button>("Btn_close");
  Btn_purchaseSkin = this->template ViewComponent<rb::Button>("Btn_purchaseSkin");
  Btn_skinTrial = this->template ViewComponent<rb::Button>("Btn_skinTrial");
  Btn_addCoin = this->template ViewComponent<rb::Button>("Btn_addCoin");
  iconRest_ = BallIcon->transform().localPosition();
  this->add_button_listener("Btn_close", [this] { On_Btn_close(); });
  this->add_button_listener("Btn_purchaseSkin", [this] { On_Btn_purchaseSkin(); });
  this->add_button_listener("Btn_skinTrial", [this] { On_Btn_skinTrial(); });
  this->add_button_listener("Btn_addCoin", [this] { On_Btn_addCoin(); });
}

template <class M>
void UI_SkinTrial_CtrlT<M>::OnOpen() {
  ballConfig = LoadBallTable<M>();
  ballLockList = ReadLockFlags(M::SaveManager::Instance().ballLockArr(), ballConfig.size());
  const std::optional<int> offer = DrawTrialBall<M>(ballConfig, ballLockList);
  if (!offer) {
    // The main screen offers only while such a ball exists; without one there is
    // nothing to show.
    Debugger::LogWarning("UI_SkinTrial: every coin-priced ball is owned; closing");
    Leave();
    return;
  }
  ballIndex = *offer;
  BallIcon->sprite = this->updateSprite(BallIconPath<M>(ballConfig, ballIndex));
  ShowProgress(M::SaveManager::Instance().Coin());
  StartBob();
}

template <class M>
void UI_SkinTrial_CtrlT<M>::Update() {
  BallIcon->transform().Rotate(rb::Vec3(0, 0, kSpinDegreesPerFrame));
}

template <class M>
int UI_SkinTrial_CtrlT<M>::Price() const {
  return ballConfig.at(ballIndex)->unlock_price;
}

template <class M>
void UI_SkinTrial_CtrlT<M>::ShowProgress(int coin) {
  const int price = Price();
  TextBar->text = std::to_string(coin) + OfPrice(price);
  // A free ball counts as paid for (and never divides by zero).
  const float ratio = price > 0 ? static_cast<float>(coin) / static_cast<float>(price) : 1.0f;
  rb::Ref<rb::Slider> bar = Slider_progress;
  // One fill at a time: a screen shown again before the last fill ended moves on from there.
  fill_.Kill();
  fill_ = rb::tween::To([bar] { return bar->value(); }, [bar](float v) { bar->setValue(v); }, ratio, kBarSeconds)
              .SetTarget(*bar->gameObject());
}

template <class M>
void UI_SkinTrial_CtrlT<M>::StartBob() {
  rb::Transform& icon = BallIcon->transform();
  // A kept screen bobs with one sequence, not one more per show, from where the
  // layout put the icon.
  bob_.Kill();
  icon.setLocalPosition(iconRest_);
  bob_ = rb::tween::NewSequence();
  bob_
      .Append(rb::tween::ShakePosition(icon, kBobSeconds, rb::Vec3(0, kBobHeight, 0), 0, 0, true))
      .Append(rb::tween::ShakePosition(icon, kBobSeconds, rb::Vec3(0, -kBobHeight, 0), 0, 0, true))
      .SetLoops(-1, rb::LoopType::Restart)
      .SetTarget(*this->gameObject());
}

template <class M>
void UI_SkinTrial_CtrlT<M>::Close() {
  M::SoundManager::Instance()->play_sound(M::SoundNames::uiClick, false);
  Leave();
}

template <class M>
void UI_SkinTrial_CtrlT<M>::Leave() {
  CloseScreen(*this);
  // Where the offer replaced the main screen, the main screen comes back (and runs
  // its opening work again).
  if (MetaScreenTraits<M>::kTrialReturnsToMain) M::ScreenManager::Instance()->ShowUIView("UI_Main");
}

template <class M>
void UI_SkinTrial_CtrlT<M>::On_Btn_close() {
  Close();
}

template <class M>
void UI_SkinTrial_CtrlT<M>::On_Btn_purchaseSkin() {
  auto& saves = M::SaveManager::Instance();
  // With a price of 800, 799 coins open the tip and change nothing; 800 are enough and leave 0.
  // Unlike in the shop, the tip opens just for a refusal.
  if (saves.Coin() < Price()) {
    using Tips = UI_Tips_CtrlT<M>;
    if (auto* tips = dynamic_cast<Tips*>(M::ScreenManager::Instance()->ShowSubView("UI_Tips", this->gameObject()))) {
      tips->curType = Tips::TipsEnum::noCoin;
    }
    return;
  }
  saves.setCoin(saves.Coin() - Price());
  ballLockList.at(ballIndex) = true;
  EventMgr* events = EventMgr::Instance();
  // The payload carries the row, so a listener does not need the record, which is written
  // afterwards.
  events->Emit(M::EventNames::updateBall, std::any(ballIndex));
  saves.setBallIndex(ballIndex);
  saves.setBallLockArr(WriteLockFlags(ballLockList));
  saves.SaveToLocal();
  // Sent after the record is complete, so a listener that reads it finds the new balance and ball.
  events->Emit(M::EventNames::updateProperty);
  Close();
}

template <class M>
void UI_SkinTrial_CtrlT<M>::On_Btn_skinTrial() {
  GrantByRewardedVideo(*this, [this] { GrantTrial(); });
}

template <class M>
void UI_SkinTrial_CtrlT<M>::GrantTrial() {
  // One run with the ball; nothing is saved and it stays locked. The in-game screen
  // ends the trial when that run starts.
  auto& common = M::CommonState::Instance();
  common.isSkinTrial = true;
  common.curSkinTrialIndex = ballIndex;
  EventMgr::Instance()->Emit(M::EventNames::updateBall, std::any(ballIndex));
  Close();
}

template <class M>
void UI_SkinTrial_CtrlT<M>::On_Btn_addCoin() {
  GrantByRewardedVideo(*this, [this] { GrantCoins(); });
}

template <class M>
void UI_SkinTrial_CtrlT<M>::GrantCoins() {
  // As with the coin grant, coins of a watched video arrive also when the screen was
  // closed during the flight.
  rb::Ref<UI_SkinTrial_CtrlT> screen(this);
  // Neither callback captures this; both hold the screen reference, which tests false once the
  // screen is gone. The first credits the coins and must work without a screen; the second merely
  // animates the text and gives up.
  StartCoinFlight<M>(
      rb::Vec2(0), ScreenPoint(*EndIcon), [screen] { CreditCoins(screen); },
      [screen] {
        if (!screen) return;
        CoinCountUp(*screen->TextBar, screen->timeNum, kCoinsPerVideo, M::SaveManager::Instance().Coin(),
                    OfPrice(screen->Price()));
      });
}

template <class M>
void UI_SkinTrial_CtrlT<M>::CreditCoins(const rb::Ref<UI_SkinTrial_CtrlT>& screen) {
  // Also ends the icon's bob.
  rb::tween::KillAll();
  auto& saves = M::SaveManager::Instance();
  saves.setCoin(SaturatingAdd(saves.Coin(), kCoinsPerVideo));
  saves.SaveToLocal();
  EventMgr::Instance()->Emit(M::EventNames::updateProperty);
  if (!screen) return;
  screen->timeNum = 0;
  screen->ShowProgress(saves.Coin());
}

template class UI_SkinTrial_CtrlT<DidUdivMode>;
template class UI_SkinTrial_CtrlT<TesselMode>;

RB_REGISTER_COMPONENT(UI_SkinTrial_Ctrl);
RB_REGISTER_COMPONENT(UI_SkinTrial_Ctrl_Tessel);
