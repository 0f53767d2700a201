/*
 * Spins the coin and pays for it on the first touch that Take accepts. Update turns the "Coin"
 * child and lets Ride move the pickup; OnTriggerEnter picks the mode to pay, and Reward plays that
 * mode's sound, tip and particles before adding the coins.
 */
#include "gameplay/track/coin.h"

#include "gameplay/track/pickup_services.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "services/event/event_mgr.h"
#include "services/event/event_names.h"
#include "services/save/saturating.h"

RB_REGISTER_COMPONENT(Coin);
RB_REGISTER_COMPONENT(Coin_Tessel);
RB_REGISTER_COMPONENT(Prop_Coin_Water);

template <class... Modes>
void CoinOf<Modes...>::Awake() {
  body = transform().Find("Coin");
}

template <class... Modes>
void CoinOf<Modes...>::Update() {
  if (body) body->Rotate(rb::Vec3(0, speed * rb::Time::deltaTime(), 0));
  Ride();
}

// Asks the modes in order and stops at the first one being played, so one touch pays at most one
// record. FloatAway runs even when none matched.
template <class... Modes>
void CoinOf<Modes...>::OnTriggerEnter(const rb::Collision& other) {
  if (!Take(other)) return;
  // The mode being played pays, if it is one of Modes.
  (void)((PickupServices<Modes>::IsPlayed() && (Reward<Modes>(), true)) || ...);
  FloatAway();
}

template <class... Modes>
template <class M>
void CoinOf<Modes...>::Reward() {
  using P = PickupServices<M>;
  P::PlaySound(M::SoundNames::eatCoin);
  P::ShowTip(PickupTip::getCoin);
  EventMgr::Instance()->Emit(M::EventNames::playGetCoinParticle, transform().position() + rb::math::kUp);
  P::Record().Coin = SaturatingAdd(P::Record().Coin, kValue);
}

template class CoinOf<DidUdivMode, VozedOvudMode>;
template class CoinOf<TesselMode>;
template class CoinOf<VozedOvudMode>;
