/*
 * Animates a reward as coins that scatter from a start point and then converge on a counter, in
 * two phases driven by tween completions. StartCoinFlight shows the screen, resets it and hands
 * over the callbacks; coinTweenStart launches the burst, whose last finished coin starts
 * FlyToCounter, whose last landing runs the completion callback and closes the screen. Both phases
 * count in curIndex, so it must be zero when each begins. When the screen or its coins are
 * missing, the callbacks still run.
 */
#include "services/screen_kit/ui_coin_tween_ctrl.h"

#include <memory>
#include <utility>

#include "platform/core/random.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "services/screens/screen_close.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "services/sound/sound_name.h"
#include "base/debugger.h"

namespace {

// The reach applies to each axis separately, so coins scatter over a square: from start (100, 50),
// x ends between -100 and 300 and y between -150 and 250.
constexpr float kBurstReach = 200;

// The click of a landing coin; VozedOvud's coins land with its pickup sound.
template <class M>
constexpr const char* kLandingSound = M::SoundNames::addCoin;
template <>
constexpr const char* kLandingSound<VozedOvudMode> = VozedOvudMode::SoundNames::eatCoin;
// Each tween draws its own duration, so coins finish in no fixed order; the phases therefore count
// completions instead of waiting for the last child.
float FlightSeconds() { return rb::Random::Range(0.5f, 1.0f); }

}  // namespace

template <class M>
void UI_CoinTween_CtrlT<M>::Awake() {
  UI_ctrlT<M>::Awake();
  init();
}

template <class M>
void UI_CoinTween_CtrlT<M>::init() {
  CoinRoot = &this->View("CoinRoot")->transform();
  childCount = CoinRoot->childCount();
  // FlyToCounter leaves curIndex at childCount. Without this reset, a kept screen's next burst
  // would count as over at its first finished coin.
  curIndex = 0;
}

template <class M>
void UI_CoinTween_CtrlT<M>::coinTweenStart(rb::Vec2 startPos, rb::Vec2 endPos, std::function<void()> onComplete,
                                           std::function<void()> oneComplete) {
  // Every coin's burst shares the two callbacks; the last to finish hands them on.
  if (childCount == 0) {
    // Nothing to fly: the caller's count-up and credit still have to run.
    if (oneComplete) oneComplete();
    if (onComplete) onComplete();
    CloseScreen(*this);
    return;
  }
  auto finish = std::make_shared<std::function<void()>>(std::move(onComplete));
  auto burstDone = std::make_shared<std::function<void()>>(std::move(oneComplete));
  for (int i = 0; i < childCount; ++i) {
    rb::Transform& coin = *CoinRoot->GetChild(i);
    coin.setLocalPosition(rb::Vec3(startPos, 0));
    const rb::Vec2 scatter(rb::Random::Range(-kBurstReach, kBurstReach), rb::Random::Range(-kBurstReach, kBurstReach));
    rb::tween::LocalMove(coin, rb::Vec3(startPos + scatter, 0), FlightSeconds()).OnComplete([this, endPos, finish, burstDone] {
      // With 8 coins, seven completions return here and the eighth goes on to the second phase.
      if (++curIndex < childCount) return;
      // Must come before FlyToCounter, whose landings count up from zero in the same field.
      curIndex = 0;
      FlyToCounter(endPos, *finish);
      if (*burstDone) (*burstDone)();
    });
  }
}

template <class M>
void UI_CoinTween_CtrlT<M>::FlyToCounter(rb::Vec2 endPos, std::function<void()> onComplete) {
  auto finish = std::make_shared<std::function<void()>>(std::move(onComplete));
  for (int i = 0; i < childCount; ++i) {
    rb::Transform& coin = *CoinRoot->GetChild(i);
    rb::tween::LocalMove(coin, rb::Vec3(endPos, 0), FlightSeconds()).OnComplete([this, finish] {
      ++curIndex;
      M::SoundManager::Instance()->play_sound(kLandingSound<M>, false);
      if (curIndex < childCount) return;
      // The callback comes before the close, which destroys the screen in modes that do not keep
      // it.
      if (*finish) (*finish)();
      CloseScreen(*this);
    });
  }
}

template <class M>
void StartCoinFlight(rb::Vec2 startPos, rb::Vec2 endPos, std::function<void()> onComplete,
                     std::function<void()> oneComplete) {
  // The cast gives null both when no view came back and when the view has another controller type.
  auto* flight = dynamic_cast<UI_CoinTween_CtrlT<M>*>(M::ScreenManager::Instance()->ShowUIView("UI_CoinTween"));
  if (!flight) {
    // Without the animation the grant still has to happen.
    Debugger::LogError("UI_CoinTween: no coin flight screen; granting without it");
    if (oneComplete) oneComplete();
    if (onComplete) onComplete();
    return;
  }
  flight->init();
  flight->coinTweenStart(startPos, endPos, std::move(onComplete), std::move(oneComplete));
}

// A node at (10, 20) under a parent at (100, 200) gives (110, 220). Scale, rotation and higher
// ancestors are not taken into account, and a node without a parent gives its own position.
rb::Vec2 ScreenPoint(const rb::Transform& node) {
  const rb::Vec3 parent = node.parent() ? node.parent()->localPosition() : rb::Vec3(0);
  return rb::Vec2(parent + node.localPosition());
}

template class UI_CoinTween_CtrlT<DidUdivMode>;
template class UI_CoinTween_CtrlT<TesselMode>;
template class UI_CoinTween_CtrlT<VozedOvudMode>;
template void StartCoinFlight<DidUdivMode>(rb::Vec2, rb::Vec2, std::function<void()>, std::function<void()>);
template void StartCoinFlight<TesselMode>(rb::Vec2, rb::Vec2, std::function<void()>, std::function<void()>);
template void StartCoinFlight<VozedOvudMode>(rb::Vec2, rb::Vec2, std::function<void()>, std::function<void()>);

RB_REGISTER_COMPONENT(UI_CoinTween_Ctrl);
RB_REGISTER_COMPONENT(UI_CoinTween_Ctrl_Tessel);
RB_REGISTER_COMPONENT(UI_CoinTween_Ctrl_Water);
